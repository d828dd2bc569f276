#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QSizeF>
#include <QString>

// The look the attribution notice and the scale bar share, so that the two
// boxes in the bottom corners of a map match.
struct KyMapOverlayLook
{
    static QString fontFamily() { return QStringLiteral("Arial"); }
    // Text is measured at this size and drawn at it times the scale.
    static constexpr double pointSize = 24.0;
    static constexpr double paddingWidth = 20.0;
    static constexpr double paddingHeight = 5.0;
    static constexpr double margin = 10.0;
    // Below this scale text would be unreadable: a placeholder is drawn.
    static constexpr double smallestScaleWithText = 0.1;
    static QColor backgroundColor() { return QColor(225, 225, 225, 180); }
    static QColor textColor() { return QColor(0, 0, 0, 180); }

    static QFont font(double scale)
    {
        QFont font(fontFamily());
        font.setPointSizeF(pointSize * scale);
        return font;
    }
    // The padded box of one line of text: measured at scale 1, then scaled,
    // so that its proportions do not depend on font hinting at small sizes.
    static QSizeF boxSize(const QString &text, double scale)
    {
        const QSizeF size = QFontMetricsF(font(1.0)).size(Qt::TextSingleLine, text);
        return (size + QSizeF(paddingWidth, paddingHeight)) * scale;
    }
};
