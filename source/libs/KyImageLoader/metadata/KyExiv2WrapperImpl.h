#pragma once

#include "KyExiv2ExifData.h"
#include "KyExiv2IccData.h"
#include "KyExiv2IptcData.h"
#include "KyExiv2XmpData.h"
#include "KyMetaDataField.h"

#include <QMutex>
#include <QReadWriteLock>
#include <QSharedData>
#include <QSize>

class QBuffer;
class QFileInfo;

// The shared record behind KyExiv2Wrapper. Its recursive lock guards every
// field: readers hold it for reading, changes and saves for writing. The
// lock order is always record lock, then the TIFF mutex.
class KyExiv2WrapperImpl : public QSharedData
{
public:
    KyExiv2WrapperImpl();
    KyExiv2WrapperImpl(const KyExiv2WrapperImpl &other);
    KyExiv2WrapperImpl &operator=(const KyExiv2WrapperImpl &) = delete;
    virtual ~KyExiv2WrapperImpl();

    static void initializeExiv2();

    void openFile(const QString &path);
    void openData(const QByteArray &data);

    QString read(const KyMetaDataField &field) const;
    void write(const KyMetaDataField &field, const QString &value);

    bool save(const QFileInfo &file) const;
    bool save(QBuffer *buffer) const;

    KyExiv2ExifData exif;
    KyExiv2IptcData iptc;
    KyExiv2XmpData xmp;
    KyExiv2IccData icc;
    QSize size = QSize(-1, -1);
    mutable QReadWriteLock lock{QReadWriteLock::Recursive};

    static QMutex ourTiffMutex;

protected:
    // True when exiv2 opened the data as a BMFF file (HEIC, AVIF).
    bool readFromExiv2(const Exiv2::Image::AutoPtr &image);
    // exiv2 0.27 finds the boxes of HEIC files but not the Exif and XMP items
    // that libheif writes; libheif hands them out, with the primary image's
    // size, which exiv2 takes from the first tile of a grid image.
    void readHeifMetadata(const QByteArray &bytes);
    // Merges the record into the opened image and writes it there (into
    // memory: files are replaced by the caller).
    bool writeIntoImage(Exiv2::Image::AutoPtr &image) const;
    void correctWeirdImageSizes(const QString &path, const QByteArray &data);
    static void describeError(const QString &context, const Exiv2::AnyError &error);
};
