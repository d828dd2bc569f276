#pragma once

#include "kyimageloader_export.h"
#include "KyDrawableImpl.h"
#include "KySharedRecord.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;
class QPixmap;
class KyMediaFormat;
class KyScalingOption;

// The decoded picture every part of the suite passes around: a bitmap or an
// SVG document behind one small handle. Copies share the picture; the
// operations that change it copy it first when another handle shares it.
// Handles may be copied and destroyed on any thread; one handle must not be
// changed from two threads at once.
class KYIMAGELOADER_EXPORT KyDrawable
{
public:
    // Pictures above this many pixels are refused before decoding, and
    // vector documents are never rasterised beyond it: a small compressed
    // file may name a picture of gigabytes. 2^27 pixels lie above the largest
    // camera sensors and stitched panoramas, and fill 512 MiB at 32 bits.
    static constexpr qint64 MaximumPixelCount = qint64(1) << 27;

    // A null bitmap.
    KyDrawable();
    explicit KyDrawable(const QImage &image);
    // SVG bytes; bytes that do not parse give a null drawable.
    explicit KyDrawable(const QByteArray &svgData);
    // A null pointer gives a null bitmap. Otherwise the pointed-to handle is
    // first given a record of its own, which the new handle then shares.
    explicit KyDrawable(KyDrawable *other);
    KyDrawable(const KyDrawable &other);
    KyDrawable(KyDrawable &&other) noexcept;
    KyDrawable &operator=(const KyDrawable &other);
    KyDrawable &operator=(KyDrawable &&other) noexcept;
    virtual ~KyDrawable();

    // Same record, equal records, or both null.
    bool operator==(const KyDrawable &other) const;
    bool operator!=(const KyDrawable &other) const { return !operator==(other); }

    bool isNull() const;
    bool isVector() const;
    bool isBitmap() const;
    // Substitutes the caches show while loading or for broken photos.
    bool isPlaceholder() const;
    void setIsPlaceholder(bool placeholder);

    QRectF rectF() const;
    QSize size() const;
    int width() const;
    int height() const;
    QSizeF sizeF() const;
    double widthF() const;
    double heightF() const;

    // Whether the pixel format can hold alpha, and whether some pixel is not
    // fully opaque; both are true for vectors.
    bool hasAlphaChannel() const;
    bool hasAlpha() const;
    // The bytes the picture holds, the cost the caches count.
    int numBytes() const;

    QImage image() const;
    QImage imageScaledToHeight(int height) const;
    QPixmap pixmap() const;
    QByteArray svg() const;
    // Fitted into the size with the aspect ratio kept (enlarging included);
    // an invalid size gives an unscaled copy. The placeholder flag is kept.
    KyDrawable scaled(const QSize &size) const;
    // False when nothing was drawn.
    bool draw(QPainter *painter, const QRectF &source, const QRectF &target, const KyScalingOption &option) const;
    // Holds bitmaps in the format QPainter draws fastest.
    void optimizeForDrawing();
    // SVG for a vector, PNG for a bitmap that uses transparency, else JPEG.
    KyMediaFormat bestImageFileFormat() const;

    // Shorter side above 7 pixels and an aspect ratio below 64.
    static bool isAcceptableSize(const QSize &size);
    // A valid size of at most MaximumPixelCount pixels.
    static bool isWithinPixelLimit(const QSize &size);
    // The size itself when within the limit, else the largest size of its
    // aspect ratio within it.
    static QSize cappedToPixelLimit(const QSize &size);

    // The chain of operations a bitmap went through, kept inside the image.
    static void trackImageChange(const QImage &before, QImage &after, const QString &operation);
    static void imageChange(const QImage &image);

protected:
    explicit KyDrawable(KyDrawableImpl *record);

private:
    const KyDrawableInterface &picture() const;

    KyExplicitlySharedRecord<KyDrawableImpl> d;
};
