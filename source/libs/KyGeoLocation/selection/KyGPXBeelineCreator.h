#pragma once

#include "KyGPXTrack.h"
#include "KyGPXTrackPoint.h"
#include "KyGeoPosition.h"
#include "KyGeoPositionList.h"
#include "KyLongitude.h"
#include "kygeolocation_export.h"

#include <QList>
#include <QString>

// The track of a flight between two places: a line of points along the
// great circle, about one point per 100 to 200 km, never beyond 80° north or
// south (the map ends there).
class KYGEOLOCATION_EXPORT KyGPXBeelineCreator
{
public:
    KyGPXBeelineCreator(const KyGeoPosition &start, const KyGeoPosition &end);
    KyGPXBeelineCreator(const KyGPXBeelineCreator &other);
    KyGPXBeelineCreator(KyGPXBeelineCreator &&other) noexcept;
    KyGPXBeelineCreator &operator=(const KyGPXBeelineCreator &other);
    KyGPXBeelineCreator &operator=(KyGPXBeelineCreator &&other) noexcept;
    virtual ~KyGPXBeelineCreator();

    // One line-string segment described as a flight line.
    KyGPXTrack createBeeline(const QString &name) const;
    // The start, the points in between, the end. With an invalid start or
    // end there is no great circle to follow: just the two ends.
    KyGeoPositionList createPoints() const;

    static QString tr(const char *sourceText, const char *disambiguation = nullptr, int n = -1);

protected:
    KyGeoPositionList createIntermediatePoints() const;
    KyGeoPosition estimateOptimalLatitude(const KyLongitude &longitude) const;
    KyLongitude findLogicalCenterLongitude() const;
    static QList<KyGPXTrackPoint> positions2trackPoints(const KyGeoPositionList &positions);

private:
    KyGeoPosition m_start;
    KyGeoPosition m_end;
};
