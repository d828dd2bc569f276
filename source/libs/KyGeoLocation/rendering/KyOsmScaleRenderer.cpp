#include "KyOsmScaleRenderer.h"

#include "KyMapOverlayLook_p.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLine>
#include <QPainter>

#include <cmath>

using Look = KyMapOverlayLook;

KyOsmScaleRenderer::KyOsmScaleRenderer(const KyDistance &kilometer, const QSize &imageSize)
    : m_kilometer(kilometer)
    , m_imageSize(imageSize)
{
}

KyOsmScaleRenderer::KyOsmScaleRenderer(const KyOsmScaleRenderer &other) = default;
KyOsmScaleRenderer::KyOsmScaleRenderer(KyOsmScaleRenderer &&other) noexcept = default;
KyOsmScaleRenderer &KyOsmScaleRenderer::operator=(const KyOsmScaleRenderer &other) = default;
KyOsmScaleRenderer &KyOsmScaleRenderer::operator=(KyOsmScaleRenderer &&other) noexcept = default;
KyOsmScaleRenderer::~KyOsmScaleRenderer() = default;

KyDistance KyOsmScaleRenderer::longestBar(int imageWidth)
{
    return qMin(KyDistance(300), KyDistance(2 * imageWidth / 3));
}

double KyOsmScaleRenderer::maximumPaintFactor() const
{
    const KyDistanceUnit unit = m_kilometer.unit();
    // A kilometre of no page length cannot be shown; the shortest bar is.
    if (!(m_kilometer.value(unit) > 0))
        return 0;
    return longestBar(m_imageSize.width()).value(unit) / m_kilometer.value(unit);
}

double KyOsmScaleRenderer::shownKilometers() const
{
    const double maximum = maximumPaintFactor();
    for (double decade = 0.01; decade < 1000000; decade *= 10) {
        if (0.25 * decade >= maximum)
            return 0.1 * decade;
        if (0.5 * decade >= maximum)
            return 0.25 * decade;
        if (decade >= maximum)
            return 0.5 * decade;
    }
    return maximum;
}

QString KyOsmScaleRenderer::scaleText() const
{
    const double kilometers = shownKilometers();
    if (kilometers < 1)
        return QCoreApplication::translate("KyOsmScaleRenderer", "%1 m").arg(std::lround(kilometers * 1000));
    return QCoreApplication::translate("KyOsmScaleRenderer", "%1 km").arg(kilometers, 0, 'g', -1);
}

double KyOsmScaleRenderer::strokeLength(double scale) const
{
    const KyDistance bar = m_kilometer * shownKilometers();
    return bar.value(bar.unit()) * scale;
}

QRectF KyOsmScaleRenderer::strokeRect(const QRectF &imageRect, double scale) const
{
    QRectF rect(0, 0, int(strokeLength(scale)), int(20 * scale));
    rect.moveBottomLeft(imageRect.bottomLeft());
    return rect.translated(Look::margin * scale, -Look::margin * scale);
}

QFont KyOsmScaleRenderer::textFont(double scale) const
{
    return Look::font(scale);
}

QSizeF KyOsmScaleRenderer::textSize(double scale) const
{
    return Look::boxSize(scaleText(), scale);
}

QRectF KyOsmScaleRenderer::textRect(const QRect &imageRect, double scale) const
{
    QRectF rect(QPointF(0, 0), textSize(scale));
    rect.moveBottomLeft(QPointF(imageRect.x(), imageRect.y() + imageRect.height() - 1));
    rect.translate(Look::margin * scale, -Look::margin * scale);
    return rect.translated(int(strokeLength(scale)), 0);
}

void KyOsmScaleRenderer::renderScale(QImage *image, double scale) const
{
    QRectF text = textRect(image->rect(), scale);
    QRectF bar = strokeRect(QRectF(image->rect()), scale);
    QRectF box = text.united(bar);
    box.setLeft(0);
    // A wide scale would run into the attribution notice on the right: it
    // moves up out of the bottom strip instead.
    if (box.right() > image->width() / 3) {
        const double up = -1.5 * box.height();
        text.translate(0, up);
        bar.translate(0, up);
        box.translate(0, up);
    }

    QPainter painter(image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setFont(textFont(scale));
    if (scale < Look::smallestScaleWithText) {
        painter.fillRect(box, Look::backgroundColor());
        painter.setPen(QPen(Look::textColor(), 1, Qt::DashDotLine));
        const int y = int(text.center().y());
        painter.drawLine(QLine(int(box.center().x()), y, int(box.right()), y));
    } else {
        painter.setBrush(Look::backgroundColor());
        painter.setPen(Look::backgroundColor());
        painter.drawRoundedRect(box, text.height() / 2, text.height() / 2, Qt::AbsoluteSize);
        painter.setPen(Look::textColor());
        painter.drawText(text, Qt::AlignCenter, scaleText());
        const double h = bar.height() / 3;
        const double base = bar.bottom() - h;
        painter.drawLine(QLineF(bar.left(), base, bar.left(), bar.top()));
        painter.drawLine(QLineF(bar.left(), base, bar.right(), base));
        painter.drawLine(QLineF(bar.right(), bar.top(), bar.right(), base));
    }
    painter.end();
}
