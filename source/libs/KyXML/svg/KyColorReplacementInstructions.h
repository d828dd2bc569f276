#pragma once

#include "kyxml_export.h"

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QRgb>

class QDebug;

// Which colour of an SVG drawing is painted in which other colour: source
// ARGB value to its replacement, in ascending source order.
class KYXML_EXPORT KyColorReplacementInstructions : public QMap<QRgb, QColor>
{
public:
    using QMap<QRgb, QColor>::QMap;

    // The "color" children of the element's "colors" child, or of the element
    // itself when it has none; pairs with an invalid colour are skipped.
    static KyColorReplacementInstructions fromXML(const QDomElement &element);
    // With wrap, the "color" elements go into a new "colors" child.
    void toXML(QDomElement &element, bool wrap) const;
    // Every fill, stroke and gradient-stop colour of the drawing, each
    // replaced by itself.
    static KyColorReplacementInstructions extract(const QDomDocument &svg);

    // At least one entry paints its source in another colour.
    bool containsReplacements() const;
    // Equal, or one side empty while the other replaces nothing.
    bool matches(const KyColorReplacementInstructions &other) const;
};

KYXML_EXPORT QDebug operator<<(QDebug debug, const KyColorReplacementInstructions &instructions);
