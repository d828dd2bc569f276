#pragma once

#include "kyfoto_export.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QList>
#include <QStringList>

class KyMetaData;
class QDir;
class QImage;

// Two small file services of the photo model: the image (and video) files
// of a folder, by the formats the loaders read, and saving a picture as a
// JPEG with its metadata or as a PNG.
class KYFOTO_EXPORT KyImageFileHandler
{
public:
    KyImageFileHandler() = default;
    KyImageFileHandler(const KyImageFileHandler &) = default;
    KyImageFileHandler &operator=(const KyImageFileHandler &) = default;
    virtual ~KyImageFileHandler();

    // Absolute paths, sorted; with recursive the sub-folders at any depth
    // too, links to folders followed, each folder entered once so that link
    // cycles end. Images only.
    static QStringList getImageFilesInDirectory(const QDir &folder, bool recursive);
    static QList<QFileInfo> getImageFilesInDirectoryAsFileInfoList(const QDir &folder, bool recursive);
    // Images and videos. While current is not null and differs from expected
    // the listing stops and gives an empty list.
    static QStringList getSupportedFilesInDirectory(const QDir &folder, bool recursive, int expected = 0,
                                                    const QAtomicInt *current = nullptr);

    // A PNG when the target's suffix says so (in any case; without the
    // metadata), else a JPEG with the metadata. False for a null picture.
    static bool saveQImage(const QImage &image, const QFileInfo &target, const KyMetaData &metaData,
                           bool force8Bit);
    static bool saveQImage(const QImage &image, const QFileInfo &target, bool force8Bit);
    // force8Bit first reduces the picture to at most 256 colours.
    static bool saveQImageAsJPEG(const QImage &image, const QFileInfo &target, const KyMetaData &metaData,
                                 bool force8Bit);
    static bool saveQImageAsJPEG(const QImage &image, const QFileInfo &target, bool force8Bit);
    static bool saveQImageAsPNG(const QImage &image, const QFileInfo &target);

protected:
    static QStringList fileExtensions(bool images, bool videos);
    static bool save8BitJPG(const QFileInfo &target, const QImage &image, const KyMetaData &metaData);
};
