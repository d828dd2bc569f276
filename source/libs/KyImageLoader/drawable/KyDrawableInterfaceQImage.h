#pragma once

#include "KyDrawableInterface.h"

// A bitmap picture. Clones share the pixels through Qt's implicit sharing
// until one side changes them.
class KYIMAGELOADER_EXPORT KyDrawableInterfaceQImage : public KyDrawableInterface
{
public:
    explicit KyDrawableInterfaceQImage(const QImage &image);
    ~KyDrawableInterfaceQImage() override;

    KyDrawableInterface *clone() const override;
    KyDrawableInterface *scaled(const QSize &size) const override;
    QImage imageScaledToHeight(int height) const override;
    QImage image() const override;
    QByteArray svg() const override;
    using KyDrawableInterface::draw;
    bool draw(QPainter *painter, const QRectF &source, const QRectF &target,
              const KyScalingOption &option) const override;
    QRectF rectF() const override;
    bool isNull() const override;
    bool hasAlphaChannel() const override;
    bool hasAlpha() const override;
    int numBytes() const override;
    void optimizeForDrawing() override;

    // The library's own resamplers, to exactly the given size. The bilinear
    // one takes a QImage::Format_ARGB32 source; both return that format, and
    // a null image for a null source or an empty size.
    static QImage scaledBilinear(const QImage &argb32, const QSize &size);
    static QImage scaledBicubic(const QImage &source, const QSize &size);

private:
    QImage m_image;
};
