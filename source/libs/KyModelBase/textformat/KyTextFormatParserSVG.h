#pragma once

#include "KySingleton.h"
#include "KyTextFormatChange.h"
#include "kymodelbase_export.h"

#include <QColor>
#include <QHash>
#include <QString>

class QDomElement;

// Turns the CSS style of an SVG text element into a text format change
// whose mask names exactly the properties the style sets, plus the
// horizontal padding, which SVG text never has.
class KYMODELBASE_EXPORT KyTextFormatParserSVG : public KySingleton<KyTextFormatParserSVG>
{
    friend class KySingleton<KyTextFormatParserSVG>;

public:
    // resolution: the SVG document's dots per inch, for sizes in pixels.
    KyTextFormatChange parse(const QDomElement &element, double resolution) const;

protected:
    KyTextFormatParserSVG();

    KyTextFormatChange parseTextStyle(const QString &style, double resolution) const;
    QHash<QString, QString> decodeItems(const QString &style) const;
    // In points; 0 for a text that is no number, and for a size that
    // overflows or lies outside the int range.
    double decodeFontSize(const QString &text, double resolution) const;
    QColor decodeColor(const QString &text) const;
    // rgb(), rgba(), hsl() and hsla() with numbers or percentages.
    QColor parseCssColor(const QString &text) const;
    bool decodeBoldness(const QString &text) const;
    Qt::Alignment decodeHAlignment(const QString &text) const;
    Qt::Alignment decodeVAlignment(const QString &text) const;

private:
    QHash<QString, Qt::Alignment> m_horizontal;
    QHash<QString, Qt::Alignment> m_vertical;
};
