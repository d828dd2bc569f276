#include "KyImageFileHandler.h"

#include "KyDrawable.h"
#include "KyImageLoader.h"
#include "KyMediaDescriptor.h"
#include "KyMediaFormatList.h"
#include "KyMediaLoader.h"
#include "KyMetaData.h"
#include "KyPlatformIndependent.h"
#include "KyVideoLoader.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QImage>

KyImageFileHandler::~KyImageFileHandler() = default;

QStringList KyImageFileHandler::fileExtensions(bool images, bool videos)
{
    KyMediaFormatList formats;
    if (images)
        formats.append(KyImageLoader::instance()->supportedMediaFormats());
    if (videos)
        formats.append(KyVideoLoader::instance()->supportedMediaFormats());
    return formats.fileExtensionFilters();
}

static QStringList kyImageFileListing(const QDir &folder, const QStringList &filters, bool recursive, int expected,
                                      const QAtomicInt *current)
{
    QDirIterator::IteratorFlags flags = QDirIterator::NoIteratorFlags;
    if (recursive)
        flags = QDirIterator::Subdirectories | QDirIterator::FollowSymlinks;
    return KyPlatformIndependent::getFilesInDirectory(folder.absolutePath(), filters, flags, expected, current);
}

QStringList KyImageFileHandler::getImageFilesInDirectory(const QDir &folder, bool recursive)
{
    return kyImageFileListing(folder, fileExtensions(true, false), recursive, 0, nullptr);
}

QList<QFileInfo> KyImageFileHandler::getImageFilesInDirectoryAsFileInfoList(const QDir &folder, bool recursive)
{
    QList<QFileInfo> files;
    const QStringList paths = getImageFilesInDirectory(folder, recursive);
    files.reserve(paths.size());
    for (const QString &path : paths)
        files << QFileInfo(path);
    return files;
}

QStringList KyImageFileHandler::getSupportedFilesInDirectory(const QDir &folder, bool recursive, int expected,
                                                             const QAtomicInt *current)
{
    return kyImageFileListing(folder, fileExtensions(true, true), recursive, expected, current);
}

bool KyImageFileHandler::saveQImage(const QImage &image, const QFileInfo &target, const KyMetaData &metaData,
                                    bool force8Bit)
{
    if (image.isNull())
        return false;
    if (target.suffix().toLower() == QLatin1String("png"))
        return saveQImageAsPNG(image, target);
    return saveQImageAsJPEG(image, target, metaData, force8Bit);
}

bool KyImageFileHandler::saveQImage(const QImage &image, const QFileInfo &target, bool force8Bit)
{
    return saveQImage(image, target, KyMetaData(), force8Bit);
}

bool KyImageFileHandler::saveQImageAsJPEG(const QImage &image, const QFileInfo &target, const KyMetaData &metaData,
                                          bool force8Bit)
{
    if (image.isNull())
        return false;
    const bool saved = force8Bit ? save8BitJPG(target, image, metaData)
                                 : KyMediaLoader::instance()->save(KyMediaDescriptor(target), KyDrawable(image),
                                                                   metaData);
    if (!saved) {
        qWarning().noquote() << QStringLiteral("size %1x%2 pixels saving as file=%3 failed, force8bit=%4")
                                    .arg(image.width())
                                    .arg(image.height())
                                    .arg(target.absoluteFilePath())
                                    .arg(force8Bit ? 1 : 0);
    }
    return saved;
}

bool KyImageFileHandler::saveQImageAsJPEG(const QImage &image, const QFileInfo &target, bool force8Bit)
{
    return saveQImageAsJPEG(image, target, KyMetaData(), force8Bit);
}

bool KyImageFileHandler::saveQImageAsPNG(const QImage &image, const QFileInfo &target)
{
    const bool saved = !image.isNull()
                       && KyMediaLoader::instance()->save(KyMediaDescriptor(target), KyDrawable(image));
    if (!saved) {
        qWarning().noquote() << QStringLiteral("size %1x%2 pixels saving as file=%3 failed")
                                    .arg(image.width())
                                    .arg(image.height())
                                    .arg(target.absoluteFilePath());
    }
    return saved;
}

bool KyImageFileHandler::save8BitJPG(const QFileInfo &target, const QImage &image, const KyMetaData &metaData)
{
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::AutoColor);
    if (!indexed.save(target.absoluteFilePath(), "jpg", 75))
        return false;
    return metaData.save(target);
}
