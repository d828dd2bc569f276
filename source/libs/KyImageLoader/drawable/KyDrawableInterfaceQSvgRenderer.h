#pragma once

#include "KyDrawableInterface.h"

#include <QMutex>

#include <memory>

class QSvgRenderer;

// A vector picture: the SVG document as received and a renderer over it.
// Scaling changes only the extent; pixels are made when the picture is
// drawn or asked for as an image.
class KYIMAGELOADER_EXPORT KyDrawableInterfaceQSvgRenderer : public KyDrawableInterface
{
public:
    explicit KyDrawableInterfaceQSvgRenderer(const QByteArray &svgData);
    ~KyDrawableInterfaceQSvgRenderer() override;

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
    bool isVector() const override;
    bool hasAlphaChannel() const override;
    bool hasAlpha() const override;
    int numBytes() const override;
    void optimizeForDrawing() override;

private:
    KyDrawableInterfaceQSvgRenderer(const QByteArray &svgData, const QRectF &rect);
    QImage render(const QSizeF &size) const;

    QByteArray m_svgData;
    std::unique_ptr<QSvgRenderer> m_renderer;
    QRectF m_rect;
    // A renderer keeps drawing state of its own while it renders, and
    // handles that share this picture may draw from several threads.
    mutable QMutex m_rendering;
};
