#include "KyVideoStripPainter.h"

#include "KyVideo.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <cmath>
#include <limits>

namespace {

// Nearest integer, halves away from zero; -1 for what no image could hold,
// so that a strip of absurd frame counts is refused instead of overflowing.
int stripExtent(double value)
{
    if (!(value >= 0.0) || value > double(std::numeric_limits<int>::max() / 4))
        return -1;
    return int(std::lround(value));
}

} // namespace

KyVideoStripPainter::KyVideoStripPainter(const QList<QImage> &images, const KyVideoStripPainterConfig &config)
    : m_images(images)
    , m_config(config)
{
}

KyVideoStripPainter::KyVideoStripPainter(const KyVideo &video, const KyVideoStripPainterConfig &config)
    : m_images(config.frameImages(video))
    , m_config(config)
{
}

KyVideoStripPainter::KyVideoStripPainter(const QImage &image, const KyVideoStripPainterConfig &config)
    : m_images({image})
    , m_config(config)
{
}

KyVideoStripPainter::~KyVideoStripPainter() = default;

double KyVideoStripPainter::effectiveRelativeGapBetweenFotos() const
{
    return showStrip() ? 0.05 : 0.0;
}

double KyVideoStripPainter::effectiveRelativeLateralPerforationWidth() const
{
    return showStrip() ? 0.1 : 0.0;
}

int KyVideoStripPainter::fotoCount() const
{
    return m_images.size();
}

bool KyVideoStripPainter::showStrip() const
{
    return m_config.showVideoStrip();
}

bool KyVideoStripPainter::stripIsHorizontal() const
{
    return m_config.layoutIsHorizontal();
}

QSize KyVideoStripPainter::sizeOfOneFrame() const
{
    return m_images.isEmpty() ? QSize() : m_images.first().size();
}

void KyVideoStripPainter::setSelectionFrameIndex(int index)
{
    m_selectionFrameIndex = index;
}

int KyVideoStripPainter::slectionFrameIndex() const
{
    return m_selectionFrameIndex;
}

QSize KyVideoStripPainter::totalSize() const
{
    const QSize frame = sizeOfOneFrame();
    if (frame.isEmpty())
        return QSize(0, 0);
    const double w = frame.width();
    const double h = frame.height();
    const double n = fotoCount();
    const double g = effectiveRelativeGapBetweenFotos();
    const double b = effectiveRelativeLateralPerforationWidth();
    const QSize size = stripIsHorizontal() ? QSize(stripExtent(w * n * (1 + g)), stripExtent(h * (1 + 2 * b)))
                                           : QSize(stripExtent(w * (1 + 2 * b)), stripExtent(h * n * (1 + g)));
    return size.isValid() ? size : QSize(0, 0);
}

QImage KyVideoStripPainter::paint() const
{
    const QSize size = totalSize();
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return QImage();
    image.fill(Qt::transparent);
    const QColor stripColor = m_config.stripColor();
    image.fill(stripColor.isValid() ? stripColor : QColor(Qt::black));

    QPainter painter(&image);
    double x = 0.0;
    double y = 0.0;
    if (stripIsHorizontal())
        drawHorizontal(painter, x, y);
    else
        drawVertical(painter, x, y);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    drawSelectionFrame(x, y, &painter);
    painter.end();
    return image;
}

void KyVideoStripPainter::punchHoles(QPainter &painter, const QList<QRectF> &holes, const QColor &outline) const
{
    QPainterPath path;
    for (const QRectF &hole : holes)
        path.addRect(hole);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(path, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(outline));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

void KyVideoStripPainter::drawHorizontal(QPainter &painter, double &x, double &y) const
{
    x = 0.0;
    y = 0.0;
    const QSize frame = sizeOfOneFrame();
    const double w = frame.width();
    const double h = frame.height();
    const double g = effectiveRelativeGapBetweenFotos();
    const double s = effectiveRelativeLateralPerforationWidth() * h;
    const int n = fotoCount();
    for (int i = 0; i < n; ++i) {
        const QPointF corner(i * w + g * w * (i + 0.5), s);
        painter.drawImage(corner, m_images.at(i));
        if (i == m_selectionFrameIndex) {
            x = corner.x();
            y = corner.y();
        }
    }
    if (!showStrip() || n == 0)
        return;
    const QSize total = totalSize();
    const double width = total.width();
    const double height = total.height();
    const double c = 0.5 * s;
    if (!(c > 0.0))
        return;
    const double d = width / n / (2 * c);
    const int k = int(std::floor(d));
    QList<QRectF> holes;
    // Too short a frame for one hole still gets the first pair.
    const double pitch = k > 0 ? 2 * c * d / k : width + c;
    for (double hx = -0.5 * c; hx < width; hx += pitch) {
        holes.append(QRectF(hx, 0.25 * s, c, c));
        holes.append(QRectF(hx, height - 0.75 * s, c, c));
    }
    punchHoles(painter, holes, QColor(255, 255, 255, 255));
}

void KyVideoStripPainter::drawVertical(QPainter &painter, double &x, double &y) const
{
    x = 0.0;
    y = 0.0;
    const QSize frame = sizeOfOneFrame();
    const double w = frame.width();
    const double h = frame.height();
    const double g = effectiveRelativeGapBetweenFotos();
    const double s = effectiveRelativeLateralPerforationWidth() * w;
    const int n = fotoCount();
    for (int i = 0; i < n; ++i) {
        const QPointF corner(s, i * h + g * h * (i + 0.5));
        painter.drawImage(corner, m_images.at(i));
        if (i == m_selectionFrameIndex) {
            x = corner.x();
            y = corner.y();
        }
    }
    if (!showStrip() || n == 0)
        return;
    const QSize total = totalSize();
    const double width = total.width();
    const double height = total.height();
    const double c = 0.5 * s;
    if (!(c > 0.0))
        return;
    const double d = height / n / (2 * c);
    const int k = int(std::floor(d));
    QList<QRectF> holes;
    const double pitch = k > 0 ? 2 * c * d / k : height + c;
    for (double hy = -0.5 * c; hy < height; hy += pitch) {
        holes.append(QRectF(0.25 * s, hy, c, c));
        holes.append(QRectF(width - 0.75 * s, hy, c, c));
    }
    punchHoles(painter, holes, QColor(225, 255, 255, 255));
}

void KyVideoStripPainter::drawSelectionFrame(double x, double y, QPainter *painter) const
{
    if (!painter || fotoCount() < 2 || m_selectionFrameIndex < 0 || m_selectionFrameIndex >= fotoCount())
        return;
    const QRectF ring(QPointF(x, y), QSizeF(m_images.at(m_selectionFrameIndex).size()));
    const double r = m_images.first().width() / 1500.0 * 50.0;
    QPainterPath path;
    path.addRoundedRect(ring, r, r);
    path.addRoundedRect(ring.adjusted(r, r, -r, -r), 0.7 * r, 0.7 * r);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->fillPath(path, QGuiApplication::palette().color(QPalette::Highlight));
    painter->restore();
}
