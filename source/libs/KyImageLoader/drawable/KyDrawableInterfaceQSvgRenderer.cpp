#include "KyDrawableInterfaceQSvgRenderer.h"

#include "KyDrawable.h"
#include "KyScalingOption.h"
#include "KySvgData.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <limits>

namespace {

std::unique_ptr<QSvgRenderer> makeSvgRenderer(const QByteArray &svgData)
{
    auto renderer = std::make_unique<QSvgRenderer>();
    // An animated document would otherwise start a timer in the thread that
    // decodes it, which a drawable handed to another thread cannot stop.
    renderer->setFramesPerSecond(0);
    renderer->load(KySvgData::rendererInput(svgData));
    return renderer;
}

} // namespace

KyDrawableInterfaceQSvgRenderer::KyDrawableInterfaceQSvgRenderer(const QByteArray &svgData)
    : m_svgData(svgData)
    , m_renderer(makeSvgRenderer(svgData))
    , m_rect(QPointF(0, 0), m_renderer->viewBoxF().size())
{
}

KyDrawableInterfaceQSvgRenderer::KyDrawableInterfaceQSvgRenderer(const QByteArray &svgData, const QRectF &rect)
    : m_svgData(svgData)
    , m_renderer(makeSvgRenderer(svgData))
    , m_rect(rect)
{
}

KyDrawableInterfaceQSvgRenderer::~KyDrawableInterfaceQSvgRenderer() = default;

KyDrawableInterface *KyDrawableInterfaceQSvgRenderer::clone() const
{
    return new KyDrawableInterfaceQSvgRenderer(m_svgData, m_rect);
}

KyDrawableInterface *KyDrawableInterfaceQSvgRenderer::scaled(const QSize &size) const
{
    if (!size.isValid() || m_rect.width() <= 0 || m_rect.height() <= 0)
        return clone();
    const QSizeF fitted = m_rect.size().scaled(QSizeF(size), Qt::KeepAspectRatio);
    const double fx = fitted.width() / m_rect.width();
    const double fy = fitted.height() / m_rect.height();
    const QRectF rect(m_rect.left() * fx, m_rect.top() * fy, m_rect.width() * fx, m_rect.height() * fy);
    return new KyDrawableInterfaceQSvgRenderer(m_svgData, rect);
}

QImage KyDrawableInterfaceQSvgRenderer::imageScaledToHeight(int height) const
{
    if (height <= 0 || m_rect.height() <= 0)
        return QImage();
    return render(QSizeF(m_rect.width() * height / m_rect.height(), height));
}

QImage KyDrawableInterfaceQSvgRenderer::image() const
{
    return render(m_rect.size());
}

QByteArray KyDrawableInterfaceQSvgRenderer::svg() const
{
    return m_svgData;
}

QImage KyDrawableInterfaceQSvgRenderer::render(const QSizeF &size) const
{
    const double limit = double(std::numeric_limits<int>::max());
    if (!(size.width() > 0 && size.height() > 0) || size.width() > limit || size.height() > limit)
        return QImage();
    // A document may name any extent; what is rasterised stays within the
    // pixel limit of decoded pictures.
    const QSize pixels = KyDrawable::cappedToPixelLimit(size.toSize());
    if (pixels.isEmpty())
        return QImage();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(0);
    QPainter painter(&image);
    draw(&painter, m_rect, QRectF(image.rect()), KyScalingOption(SCALING_OPTION_SMOOTH));
    painter.end();
    return image;
}

bool KyDrawableInterfaceQSvgRenderer::draw(QPainter *painter, const QRectF &source, const QRectF &target,
                                           const KyScalingOption &) const
{
    QMutexLocker locker(&m_rendering);
    if (!painter || !m_renderer->isValid())
        return false;
    if (m_rect.width() <= 0 || m_rect.height() <= 0)
        return false;
    const QRectF viewBox = m_renderer->viewBoxF();
    const double toViewX = viewBox.width() / m_rect.width();
    const double toViewY = viewBox.height() / m_rect.height();
    const QRectF s = QRectF(QPointF(source.left() * toViewX, source.top() * toViewY),
                            QPointF(source.right() * toViewX, source.bottom() * toViewY))
                         .translated(viewBox.topLeft());
    if (s.width() == 0 || s.height() == 0)
        return false;
    const double kx = target.width() / s.width();
    const double ky = target.height() / s.height();
    // The renderer maps its whole view box onto the rectangle it is given, so
    // that rectangle is the view box in target units; the clip keeps what
    // lies outside the source off the target.
    const QRectF output(target.left() - kx * (s.left() - viewBox.left()),
                        target.top() - ky * (s.top() - viewBox.top()),
                        kx * viewBox.width(), ky * viewBox.height());
    painter->save();
    painter->setClipRect(target, Qt::ReplaceClip);
    m_renderer->render(painter, output);
    painter->restore();
    return true;
}

QRectF KyDrawableInterfaceQSvgRenderer::rectF() const
{
    return m_rect;
}

bool KyDrawableInterfaceQSvgRenderer::isNull() const
{
    QMutexLocker locker(&m_rendering);
    return !m_renderer->isValid();
}

bool KyDrawableInterfaceQSvgRenderer::isVector() const
{
    return true;
}

bool KyDrawableInterfaceQSvgRenderer::hasAlphaChannel() const
{
    return true;
}

bool KyDrawableInterfaceQSvgRenderer::hasAlpha() const
{
    return true;
}

int KyDrawableInterfaceQSvgRenderer::numBytes() const
{
    return m_svgData.size();
}

void KyDrawableInterfaceQSvgRenderer::optimizeForDrawing()
{
}
