#include "KyTextFormatParserSVG.h"

#include "KyMath.h"

#include <QDomElement>

#include <cmath>
#include <limits>

namespace {

// A number that overflows or is no number ("1e999", "nan") reads like a
// text without a number; one beyond the int range is cut to it.
int boundedInt(double value)
{
    if (!std::isfinite(value))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return int(qBound(lowest, value, highest));
}

// Font sizes end up as whole points: one that overflows, is no number or
// would not fit reads like a text without a number.
double sizeOrZero(double value)
{
    return std::isfinite(value) && std::abs(value) <= std::numeric_limits<int>::max() ? value : 0.0;
}

// Reads one argument of a CSS colour function: "50%" as a share of 255, a
// fraction such as the alpha "0.5" as a share of 255 too, else an integer.
// An alpha without a dot is a byte value, so "1" stays 1: stored templates
// were made with that reading.
int colorComponent(const QString &field, bool mayBeFraction)
{
    if (field.endsWith(QLatin1Char('%')))
        return boundedInt(field.chopped(1).toInt() * 255.0 / 100);
    if (mayBeFraction && field.contains(QLatin1Char('.')))
        return boundedInt(double(field.toFloat()) * 255);
    return field.toInt();
}

} // namespace

KyTextFormatParserSVG::KyTextFormatParserSVG()
    : m_horizontal {{QStringLiteral("left"), Qt::AlignLeft},     {QStringLiteral("right"), Qt::AlignRight},
                    {QStringLiteral("center"), Qt::AlignHCenter}, {QStringLiteral("justify"), Qt::AlignJustify},
                    {QStringLiteral("start"), Qt::AlignLeft},     {QStringLiteral("middle"), Qt::AlignHCenter},
                    {QStringLiteral("end"), Qt::AlignRight}}
    , m_vertical {{QStringLiteral("top"), Qt::AlignTop},
                  {QStringLiteral("middle"), Qt::AlignVCenter},
                  {QStringLiteral("bottom"), Qt::AlignBottom}}
{
}

KyTextFormatChange KyTextFormatParserSVG::parse(const QDomElement &element, double resolution) const
{
    return parseTextStyle(element.attribute(QStringLiteral("style")), resolution);
}

KyTextFormatChange KyTextFormatParserSVG::parseTextStyle(const QString &style, double resolution) const
{
    const QHash<QString, QString> items = decodeItems(style);
    KyTextFormat format;
    KyTextFormatMask mask;

    const QString fontStyle = items.value(QStringLiteral("font-style"));
    if (!fontStyle.isEmpty()) {
        mask |= TEXT_FORMAT_CHANGE_ITALIC;
        format.setFontItalic(fontStyle.contains(QLatin1String("italic")));
    }
    const QString weight = items.value(QStringLiteral("font-weight"));
    if (!weight.isEmpty()) {
        mask |= TEXT_FORMAT_CHANGE_BOLD;
        format.setFontBold(decodeBoldness(weight));
    }
    const QString family = items.value(QStringLiteral("font-family"));
    if (!family.isEmpty()) {
        mask |= TEXT_FORMAT_CHANGE_FONT_FAMILY;
        format.setFontFamily(family);
    }
    const QString fill = items.value(QStringLiteral("fill"));
    if (!fill.isEmpty()) {
        mask |= TEXT_FORMAT_CHANGE_FOREGROUND_COLOR;
        format.setFGColor(decodeColor(fill));
    }
    const QString size = items.value(QStringLiteral("font-size"));
    if (!size.isEmpty()) {
        mask |= TEXT_FORMAT_CHANGE_FONT_POINT_SIZE;
        format.setFontPointSize(int(decodeFontSize(size, resolution)));
    }
    QString anchor = items.value(QStringLiteral("text-align"));
    if (anchor.isEmpty())
        anchor = items.value(QStringLiteral("text-anchor"));
    if (!anchor.isEmpty()) {
        mask |= TEXT_FORMAT_CHANGE_HORIZONTAL_ALIGNMENT;
        format.setAlignment(decodeHAlignment(anchor));
    }
    const QString verticalAlign = items.value(QStringLiteral("vertical-align"));
    if (!verticalAlign.isEmpty()) {
        mask |= TEXT_FORMAT_CHANGE_VERTICAL_ALIGNMENT;
        format.setAlignment(format.alignment() | decodeVAlignment(verticalAlign));
    }
    const QString spacing = items.value(QStringLiteral("letter-spacing"));
    if (!spacing.isEmpty()) {
        mask |= TEXT_FORMAT_CHANGE_LETTER_SPACING;
        format.setLetterSpacing(KyDistance(decodeFontSize(spacing, resolution), KyDistanceUnitPoint));
    }
    mask |= TEXT_FORMAT_CHANGE_H_INDENT;
    format.setIndentMargin(KyDistance());
    return KyTextFormatChange(format, mask);
}

QHash<QString, QString> KyTextFormatParserSVG::decodeItems(const QString &style) const
{
    QHash<QString, QString> items;
    for (const QString &declaration : style.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList fields = declaration.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        if (fields.size() != 2)
            continue;
        QString value = fields.at(1);
        value.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
        items.insert(fields.at(0).trimmed(), value.trimmed());
    }
    return items;
}

double KyTextFormatParserSVG::decodeFontSize(const QString &text, double resolution) const
{
    QString number = text;
    if (text.endsWith(QLatin1String("px"), Qt::CaseInsensitive)) {
        number.remove(QLatin1String("px"), Qt::CaseInsensitive);
        return sizeOrZero(KyMath::pixelToPoint(double(number.toFloat()), resolution));
    }
    number.remove(QLatin1String("pt"), Qt::CaseInsensitive);
    return sizeOrZero(double(number.toFloat()));
}

QColor KyTextFormatParserSVG::decodeColor(const QString &text) const
{
    const QColor named(text);
    return named.isValid() ? named : parseCssColor(text);
}

QColor KyTextFormatParserSVG::parseCssColor(const QString &text) const
{
    const int open = text.indexOf(QLatin1Char('('));
    const int close = text.indexOf(QLatin1Char(')'));
    const QStringList fields = text.mid(open + 1, close - open - 1).split(QLatin1Char(','), Qt::KeepEmptyParts);

    int components[4] = {0, 0, 0, 255};
    for (int i = 0; i < 4 && i < fields.size(); ++i)
        components[i] = colorComponent(fields.at(i).trimmed(), i == 3);

    QColor color;
    if (text.startsWith(QLatin1String("rgb")))
        color.setRgb(components[0], components[1], components[2], components[3]);
    else if (text.startsWith(QLatin1String("hsl")))
        color.setHsl(components[0], components[1], components[2], components[3]);
    return color;
}

bool KyTextFormatParserSVG::decodeBoldness(const QString &text) const
{
    bool isNumber = false;
    const int weight = text.toInt(&isNumber);
    // Kept as stored templates expect it: 300, a light weight, already
    // counts as bold.
    if (isNumber)
        return weight >= 300;
    return text == QLatin1String("bold");
}

Qt::Alignment KyTextFormatParserSVG::decodeHAlignment(const QString &text) const
{
    return m_horizontal.value(text, Qt::AlignLeft);
}

Qt::Alignment KyTextFormatParserSVG::decodeVAlignment(const QString &text) const
{
    return m_vertical.value(text, Qt::AlignTop);
}
