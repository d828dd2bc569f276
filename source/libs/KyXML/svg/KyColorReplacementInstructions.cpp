#include "KyColorReplacementInstructions.h"

#include "KyXMLBuilder.h"

#include <QDebug>
#include <QStringList>

namespace {

const QString colorsTag = QStringLiteral("colors");
const QString colorTag = QStringLiteral("color");
const QString sourceAttribute = QStringLiteral("source");
const QString targetAttribute = QStringLiteral("target");
const QStringList paintProperties = {QStringLiteral("fill"), QStringLiteral("stroke"), QStringLiteral("stop-color")};

void addColor(KyColorReplacementInstructions &instructions, const QString &text)
{
    const QColor color(text.trimmed());
    if (color.isValid())
        instructions.insert(color.rgba(), color);
}

void collect(const QDomElement &element, KyColorReplacementInstructions &instructions)
{
    for (const QString &property : paintProperties) {
        if (element.hasAttribute(property))
            addColor(instructions, element.attribute(property));
    }
    const QStringList declarations = element.attribute(QStringLiteral("style")).split(QLatin1Char(';'));
    for (const QString &declaration : declarations) {
        const int colon = declaration.indexOf(QLatin1Char(':'));
        if (colon > 0 && paintProperties.contains(declaration.left(colon).trimmed()))
            addColor(instructions, declaration.mid(colon + 1));
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        collect(child, instructions);
}

} // namespace

KyColorReplacementInstructions KyColorReplacementInstructions::fromXML(const QDomElement &element)
{
    KyColorReplacementInstructions instructions;
    const QDomElement colors = element.firstChildElement(colorsTag);
    const QDomElement holder = colors.isNull() ? element : colors;
    for (QDomElement color = holder.firstChildElement(colorTag); !color.isNull();
         color = color.nextSiblingElement(colorTag)) {
        // Only the "#" and name forms are colours here; anything else is a
        // broken pair, not black.
        const QColor source(color.attribute(sourceAttribute).trimmed());
        const QColor target(color.attribute(targetAttribute).trimmed());
        if (source.isValid() && target.isValid())
            instructions.insert(source.rgba(), target);
    }
    return instructions;
}

void KyColorReplacementInstructions::toXML(QDomElement &element, bool wrap) const
{
    QDomElement holder = wrap ? KyXMLBuilder::buildDomElement(element, colorsTag) : element;
    for (auto it = cbegin(); it != cend(); ++it) {
        QDomElement color = KyXMLBuilder::buildDomElement(holder, colorTag);
        KyXMLBuilder::addAttribute(color, sourceAttribute, QColor::fromRgba(it.key()));
        KyXMLBuilder::addAttribute(color, targetAttribute, it.value());
    }
}

KyColorReplacementInstructions KyColorReplacementInstructions::extract(const QDomDocument &svg)
{
    KyColorReplacementInstructions instructions;
    collect(svg.documentElement(), instructions);
    return instructions;
}

bool KyColorReplacementInstructions::containsReplacements() const
{
    for (auto it = cbegin(); it != cend(); ++it) {
        if (it.value().rgba() != it.key())
            return true;
    }
    return false;
}

bool KyColorReplacementInstructions::matches(const KyColorReplacementInstructions &other) const
{
    if (*this == other)
        return true;
    return (isEmpty() && !other.containsReplacements()) || (other.isEmpty() && !containsReplacements());
}

QDebug operator<<(QDebug debug, const KyColorReplacementInstructions &instructions)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    for (auto it = instructions.cbegin(); it != instructions.cend(); ++it)
        debug << "\n  " << QColor::fromRgba(it.key()).name(QColor::HexArgb) << " -> " << it.value().name(QColor::HexArgb);
    return debug;
}
