#include "KyGPXTrackShape.h"

#include "KyXMLBuilder.h"

#include <QCoreApplication>

template class KyEnumWrapper<KyGPXTrackShapeEnum>;

namespace {
const QString trackShapeChildName = QStringLiteral("trackShape");

// The point and hop shapes carry a third bit that no reader interprets yet.
constexpr qint32 pointDisplayOptions = 7;
constexpr qint32 hopDisplayOptions = 5;
} // namespace

KyGPXTrackShape KyGPXTrackShape::fromXml(const QDomElement &element)
{
    const QDomElement child = element.firstChildElement(trackShapeChildName);
    if (child.isNull())
        return KyGPXTrackShape(TRACK_SHAPE_AUTO);
    return KyGPXTrackShape(child.text());
}

void KyGPXTrackShape::toXml(QDomElement &element) const
{
    KyXMLBuilder::buildDomElement(element, trackShapeChildName, encodeCSV());
}

KyGPXTrackShape KyGPXTrackShape::decodeKml(const QDomElement &placemark)
{
    if (!placemark.firstChildElement(QStringLiteral("Polygon")).isNull())
        return KyGPXTrackShape(TRACK_SHAPE_POLYGON);
    if (!placemark.firstChildElement(QStringLiteral("LineString")).isNull())
        return KyGPXTrackShape(TRACK_SHAPE_LINESTRING);
    if (!placemark.firstChildElement(QStringLiteral("Point")).isNull())
        return KyGPXTrackShape(TRACK_SHAPE_POINT);
    const QDomElement shape = placemark.firstChildElement(QStringLiteral("shape"));
    if (!shape.isNull())
        return KyGPXTrackShape(shape.text());
    return KyGPXTrackShape(TRACK_SHAPE_AUTO);
}

QString KyGPXTrackShape::humanReadable(const KyGPXMarkerShape &markerShape) const
{
    switch (value()) {
    case TRACK_SHAPE_POINT:
        return tr("Punkt");
    case TRACK_SHAPE_LINESTRING:
        return markerShape.matches(MARKER_SHAPE_ARROW) ? tr("Pfeil") : tr("Strecke");
    case TRACK_SHAPE_POLYGON:
        return tr("Fläche");
    case TRACK_SHAPE_HOP:
        return tr("Fluglinie");
    case TRACK_SHAPE_AUTO:
        return tr("Automatisch erkannt");
    case TRACK_SHAPE_UNKNOWN:
        return tr("unbekannt");
    }
    return QString();
}

QString KyGPXTrackShape::toolTip() const
{
    switch (value()) {
    case TRACK_SHAPE_POINT:
        return tr("Ein Punkt kann als verschiedene vorgefertigte Formen gezeichnet werden.");
    case TRACK_SHAPE_LINESTRING:
        return tr("Alle Punkte werden zu einer Strecke verbunden.");
    case TRACK_SHAPE_POLYGON:
        return tr("Alle Punkte werden als Außenlinie einer Fläche betrachtet.");
    case TRACK_SHAPE_HOP:
        return tr("Die beiden Punkt werden als Fluglinie betrachtet.");
    case TRACK_SHAPE_AUTO:
        return tr("Die Form wird automatisch erkannt.");
    case TRACK_SHAPE_UNKNOWN:
        return tr("Wir wissen die Form nicht.");
    }
    return QString();
}

QList<KyGPXTrackShape> KyGPXTrackShape::possibleShapes() const
{
    switch (value()) {
    case TRACK_SHAPE_POINT:
        return {TRACK_SHAPE_POINT};
    case TRACK_SHAPE_HOP:
        return {TRACK_SHAPE_HOP};
    case TRACK_SHAPE_LINESTRING:
        return {TRACK_SHAPE_POLYGON, TRACK_SHAPE_LINESTRING};
    case TRACK_SHAPE_POLYGON:
        return {TRACK_SHAPE_POINT, TRACK_SHAPE_POLYGON};
    default:
        return {};
    }
}

QList<KyGPXMarkerShape> KyGPXTrackShape::createMarkerShapes() const
{
    switch (value()) {
    case TRACK_SHAPE_POINT:
        return KyGPXMarkerShape::allPointShapes();
    case TRACK_SHAPE_LINESTRING:
        return KyGPXMarkerShape::allLineStringShapes();
    default:
        return {KyGPXMarkerShape(MARKER_SHAPE_NONE)};
    }
}

KyGPXTrackDisplayOptions KyGPXTrackShape::availableDisplayOptions() const
{
    switch (value()) {
    case TRACK_SHAPE_POINT:
        return KyGPXTrackDisplayOptions(static_cast<KyGPXTrackDisplayOptionsEnum>(pointDisplayOptions));
    case TRACK_SHAPE_HOP:
        return KyGPXTrackDisplayOptions(static_cast<KyGPXTrackDisplayOptionsEnum>(hopDisplayOptions));
    case TRACK_SHAPE_LINESTRING:
        return KyGPXTrackDisplayOptions(TRACK_DISPLAY_STROKE);
    case TRACK_SHAPE_POLYGON:
        return KyGPXTrackDisplayOptions(
            static_cast<KyGPXTrackDisplayOptionsEnum>(TRACK_DISPLAY_STROKE | TRACK_DISPLAY_FILL));
    default:
        return KyGPXTrackDisplayOptions(TRACK_DISPLAY_NONE);
    }
}

KyGPXTrackDisplayOptions KyGPXTrackShape::defaultDisplayOptions() const
{
    return KyGPXTrackDisplayOptions(TRACK_DISPLAY_STROKE);
}

QString KyGPXTrackShape::tr(const char *sourceText, const char *disambiguation, int n)
{
    return QCoreApplication::translate("KyGPXTrackShape", sourceText, disambiguation, n);
}

void KyGPXTrackShape::fillTable(Table *table) const
{
    table->insert(QStringLiteral("point"), TRACK_SHAPE_POINT);
    table->insert(QStringLiteral("linestring"), TRACK_SHAPE_LINESTRING);
    table->insert(QStringLiteral("polygon"), TRACK_SHAPE_POLYGON);
    table->insert(QStringLiteral("hop"), TRACK_SHAPE_HOP);
    table->insert(QStringLiteral("auto"), TRACK_SHAPE_AUTO);
    table->insert(QStringLiteral("unknown"), TRACK_SHAPE_UNKNOWN);
}
