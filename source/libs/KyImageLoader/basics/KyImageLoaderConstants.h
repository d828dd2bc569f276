#pragma once

#include "kyimageloader_export.h"

#include <QString>

class KyRegularExpression;
class QImage;
class QTransform;

// Objects that several parts of the image library share, built once on first
// use and read from any thread afterwards.
class KYIMAGELOADER_EXPORT KyImageLoaderConstants
{
public:
    KyImageLoaderConstants() = delete;

    // The quarter turns as QTransform::rotate(90) and rotate(-90) build them,
    // without translation: QImage::transformed moves the result back into view.
    static const QTransform &quarterTurnClockwise();
    static const QTransform &quarterTurnCounterClockwise();
    // A null image comes back as it is; transformed() would warn about it.
    static QImage turnedByQuarter(const QImage &image, bool clockwise);

    // Put in front of an extension to make a file-dialog pattern.
    static QString fileExtensionFilterPrefix();

    // Parts of the "creation_time" entry of video metadata.
    static const KyRegularExpression &videoDatePattern();
    static const KyRegularExpression &videoTimePattern();
    static const KyRegularExpression &videoShortTimePattern();
};
