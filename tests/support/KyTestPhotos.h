#pragma once

#include "KyGeoPosition.h"
#include "KyImageOrientation.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

// Photos made at test time, their metadata written through the suite's own
// metadata layer (KyMetaData over exiv2), so that no photo of unknown
// origin is checked in. Every writer fails the running test and returns
// false when it cannot write.
class KyTestPhotos
{
public:
    // What a camera photo carries. Empty or invalid fields are not written.
    struct Camera
    {
        // The stored pixels, before the orientation turns them.
        QSize size = QSize(64, 48);
        KyImageOrientation orientation = IMAGE_ORIENTATION_NONE;
        QDateTime taken;
        KyGeoPosition position;
        int rating = 0;
        int vemoRating = 0;
        QString title;
        QString make;
        QString model;
        QString software;
        QString copyright;
        bool flash = false;
        // An embedded Exif thumbnail of the picture, at most 160 pixels a side.
        bool thumbnail = false;
    };

    // Upright orientation 6 (stored 64 x 48, shown 48 x 64), taken
    // 2021-06-05 14:30:15 local time, at 48.137154 N 11.576124 E, four
    // stars, a title, camera make and model, a copyright and a thumbnail.
    static Camera fullCamera();

    // The picture every writer stores: four quadrants, red top left, green
    // top right, blue bottom left, white bottom right, so that turns and
    // mirrors show.
    static QImage quadrants(const QSize &size);

    static bool writeCameraJpeg(const QString &path, const Camera &camera = fullCamera());
    // A JPEG with no metadata at all.
    static bool writeBareJpeg(const QString &path, const QSize &size = QSize(64, 48));
    // A PNG whose right half is fully transparent.
    static bool writePngWithAlpha(const QString &path, const QSize &size = QSize(40, 30));
    // A camera photo cut half-way through its compressed picture data: the
    // metadata is whole, the picture is not.
    static bool writeTruncatedJpeg(const QString &path, const Camera &camera = fullCamera());
    // The first bytes of a camera photo, for cuts anywhere.
    static QByteArray cameraJpegBytes(const Camera &camera = fullCamera());

private:
    static bool writeBytes(const QString &path, const QByteArray &bytes);
};
