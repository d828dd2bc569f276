#pragma once

#include "KyGeoPosition.h"
#include "KyGeoPositionList.h"
#include "KyGeoPositionRect.h"
#include "KyRange.h"
#include "kygeolocation_export.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Everything that is drawn as a track: a point, a segment, a track, a
// configured track, a selection of tracks. The renderer and the map area ask
// all of them the same questions through this interface.
class KYGEOLOCATION_EXPORT KyGPXTrackElement
{
public:
    KyGPXTrackElement() = default;
    KyGPXTrackElement(const KyGPXTrackElement &) = default;
    KyGPXTrackElement(KyGPXTrackElement &&) = default;
    KyGPXTrackElement &operator=(const KyGPXTrackElement &) = default;
    KyGPXTrackElement &operator=(KyGPXTrackElement &&) = default;
    virtual ~KyGPXTrackElement();

    // Every position, in order.
    virtual KyGeoPositionList allPoints() const = 0;
    // The same positions cut into consecutive runs that can be processed in
    // parallel. May be empty, and a chunk may be empty.
    virtual QList<KyGeoPositionList> chunkedPoints() const = 0;
    // Has a body: exactly one entry in allPoints().
    virtual bool isSinglePoint() const = 0;
    virtual KyGeoPosition firstPoint() const = 0;
    virtual KyGeoPosition lastPoint() const = 0;
    // One stamp per position, invalid ones included.
    virtual QList<QDateTime> allTimeStamps() const = 0;

    // The rectangle around every valid position.
    KyGeoPositionRect boundingBox() const;
    // Earliest and latest time stamp; both ends null while no valid stamp
    // came first.
    KyRange<QDateTime> timeFrame() const;

protected:
    // Coordinates of tuples: at most seven decimals are read, which is finer
    // than a GPS fix; the C locale. No number, or a malformed one, gives 0.
    static double safeDouble(const QString &text);
    // A coordinate read from a file: beyond the range of a valid arc (360
    // degrees either way), or not finite, it is malformed and the reader's
    // default stands instead.
    static double coordinate(double degrees, double defaultValue);
};
