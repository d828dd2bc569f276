#include "KyCopyrightRenderer.h"

#include "KyMapOverlayLook_p.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLine>
#include <QPainter>

using Look = KyMapOverlayLook;

KyCopyrightRenderer::~KyCopyrightRenderer() = default;

QString KyCopyrightRenderer::copyrightText() const
{
    return QStringLiteral("\u00A9 openstreetmap.org");
}

QFont KyCopyrightRenderer::copyrightFont(double scale) const
{
    return Look::font(scale);
}

QSizeF KyCopyrightRenderer::copyrightTextSize(double scale) const
{
    return Look::boxSize(copyrightText(), scale);
}

QRectF KyCopyrightRenderer::copyrightRect(const QRect &imageRect, double scale) const
{
    QRectF rect(QPointF(0, 0), copyrightTextSize(scale));
    rect.moveBottomRight(QPointF(imageRect.x() + imageRect.width() - 1, imageRect.y() + imageRect.height() - 1));
    return rect.translated(-Look::margin * scale, -Look::margin * scale);
}

void KyCopyrightRenderer::renderCopyRight(QImage *image, double scale) const
{
    const QRectF rect = copyrightRect(image->rect(), scale);
    QPainter painter(image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setFont(copyrightFont(scale));
    if (scale < Look::smallestScaleWithText) {
        painter.fillRect(rect, Look::backgroundColor());
        painter.setPen(QPen(Look::textColor(), 1, Qt::DashDotLine));
        const QPointF center = rect.center();
        painter.drawLine(QLine(int(center.x()), int(center.y()), int(rect.right()), int(center.y())));
    } else {
        painter.setBrush(Look::backgroundColor());
        painter.setPen(Look::backgroundColor());
        painter.drawRoundedRect(rect, rect.height() / 2, rect.height() / 2, Qt::AbsoluteSize);
        painter.setPen(Look::textColor());
        painter.drawText(rect, Qt::AlignCenter, copyrightText());
    }
    painter.end();
}
