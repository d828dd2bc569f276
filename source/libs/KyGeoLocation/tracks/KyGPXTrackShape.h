#pragma once

#include "KyEnumWrapper.h"
#include "KyGPXMarkerShape.h"
#include "KyGPXTrackDisplayOptions.h"
#include "kygeolocation_export.h"

#include <QDomElement>
#include <QList>
#include <QString>

// What a track is drawn as. One value, never combined; "auto" stands for the
// shape detected from the track's points.
enum KyGPXTrackShapeEnum : qint32 {
    TRACK_SHAPE_UNKNOWN = 0,
    TRACK_SHAPE_POINT = 1,
    TRACK_SHAPE_HOP = 2,
    TRACK_SHAPE_LINESTRING = 4,
    TRACK_SHAPE_POLYGON = 8,
    TRACK_SHAPE_AUTO = 256,
};

extern template class KYGEOLOCATION_EXPORT KyEnumWrapper<KyGPXTrackShapeEnum>;

class KYGEOLOCATION_EXPORT KyGPXTrackShape : public KyEnumWrapper<KyGPXTrackShapeEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyGPXTrackShape, KyGPXTrackShapeEnum)

    // The child "trackShape"; "auto" when it is missing. "unknown" is
    // written as an empty text.
    static KyGPXTrackShape fromXml(const QDomElement &element);
    void toXml(QDomElement &element) const;

    // The geometry a KML placemark holds directly, else its "shape" text,
    // else "auto".
    static KyGPXTrackShape decodeKml(const QDomElement &placemark);

    // Translated names for the shape chooser; a line with an arrow head is
    // named differently from a plain line.
    QString humanReadable(const KyGPXMarkerShape &markerShape) const;
    QString toolTip() const;

    // The shapes a track of this shape may be drawn as, and the markers
    // offered for a track drawn as this shape.
    QList<KyGPXTrackShape> possibleShapes() const;
    QList<KyGPXMarkerShape> createMarkerShapes() const;

    KyGPXTrackDisplayOptions availableDisplayOptions() const;
    KyGPXTrackDisplayOptions defaultDisplayOptions() const;

    static QString tr(const char *sourceText, const char *disambiguation = nullptr, int n = -1);

protected:
    void fillTable(Table *table) const override;
};
