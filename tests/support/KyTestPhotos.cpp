#include "KyTestPhotos.h"

#include "KyMetaData.h"
#include "KyMetaDataField.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray testPhotosEncode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format, 90))
        return QByteArray();
    return bytes;
}

} // namespace

KyTestPhotos::Camera KyTestPhotos::fullCamera()
{
    Camera camera;
    camera.orientation = IMAGE_ORIENTATION_TURNED_90;
    camera.taken = QDateTime(QDate(2021, 6, 5), QTime(14, 30, 15));
    camera.position = KyGeoPosition(48.137154, 11.576124);
    camera.rating = 4;
    camera.title = QStringLiteral("Am Marienplatz");
    camera.make = QStringLiteral("Kyocera Testwerk");
    camera.model = QStringLiteral("TW-100");
    camera.copyright = QStringLiteral("Testfotograf 2021");
    camera.thumbnail = true;
    return camera;
}

QImage KyTestPhotos::quadrants(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    QPainter painter(&image);
    painter.fillRect(0, 0, halfWidth, halfHeight, Qt::red);
    painter.fillRect(halfWidth, 0, size.width() - halfWidth, halfHeight, Qt::green);
    painter.fillRect(0, halfHeight, halfWidth, size.height() - halfHeight, Qt::blue);
    painter.fillRect(halfWidth, halfHeight, size.width() - halfWidth, size.height() - halfHeight, Qt::white);
    return image;
}

QByteArray KyTestPhotos::cameraJpegBytes(const Camera &camera)
{
    // The metadata layer writes files, so the photo passes through one.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        ADD_FAILURE() << "no temporary folder for a test photo";
        return QByteArray();
    }
    const QString path = dir.filePath(QStringLiteral("camera.jpg"));
    if (!writeCameraJpeg(path, camera))
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read back " << path.toStdString();
        return QByteArray();
    }
    return file.readAll();
}

bool KyTestPhotos::writeCameraJpeg(const QString &path, const Camera &camera)
{
    const QImage picture = quadrants(camera.size);
    if (!writeBytes(path, testPhotosEncode(picture, "JPEG")))
        return false;
    KyMetaData metaData{QFileInfo(path)};
    if (camera.orientation != IMAGE_ORIENTATION_NONE)
        metaData.setImageOrientation(camera.orientation);
    if (camera.taken.isValid())
        metaData.setPictureTaken(camera.taken);
    if (camera.position.isValid())
        metaData.setGeoPosition(camera.position);
    if (camera.rating != 0)
        metaData.setAdobeRating(camera.rating);
    if (camera.vemoRating != 0)
        metaData.setVemoRating(camera.vemoRating);
    const std::pair<KyMetaDataFieldEnum, QString> texts[] = {
        {META_DATA_FIELD_ORIGINAL_FILENAME, camera.title}, {META_DATA_FIELD_EXIF_MAKE, camera.make},
        {META_DATA_FIELD_EXIF_MODEL, camera.model},        {META_DATA_FIELD_EXIF_SOFTWARE, camera.software},
        {META_DATA_FIELD_COPYRIGHT, camera.copyright}};
    for (const auto &text : texts) {
        if (!text.second.isEmpty())
            metaData.write(text.first, text.second);
    }
    if (camera.flash)
        metaData.setFlashUsed(true);
    if (camera.thumbnail)
        metaData.setThumbnail(picture.scaled(160, 160, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (!metaData.save(QFileInfo(path))) {
        ADD_FAILURE() << "cannot write the metadata of " << path.toStdString();
        return false;
    }
    return true;
}

bool KyTestPhotos::writeBareJpeg(const QString &path, const QSize &size)
{
    return writeBytes(path, testPhotosEncode(quadrants(size), "JPEG"));
}

bool KyTestPhotos::writePngWithAlpha(const QString &path, const QSize &size)
{
    QImage image = quadrants(size).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = image.width() / 2; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
    return writeBytes(path, testPhotosEncode(image, "PNG"));
}

bool KyTestPhotos::writeTruncatedJpeg(const QString &path, const Camera &camera)
{
    const QByteArray whole = cameraJpegBytes(camera);
    // The last start of scan: the thumbnail is a JPEG of its own inside the
    // metadata and has one too.
    const int scan = whole.lastIndexOf(QByteArray("\xFF\xDA", 2));
    if (scan < 0) {
        ADD_FAILURE() << "the camera photo has no picture data";
        return false;
    }
    return writeBytes(path, whole.left(scan + (whole.size() - scan) / 2));
}

bool KyTestPhotos::writeBytes(const QString &path, const QByteArray &bytes)
{
    if (bytes.isEmpty()) {
        ADD_FAILURE() << "nothing to write to " << path.toStdString();
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        ADD_FAILURE() << "cannot write " << path.toStdString();
        return false;
    }
    return true;
}
