#include "KyGPXBeelineCreator.h"

#include "KyGPXTrackSegment.h"
#include "KyGPXTrackShape.h"
#include "KyLatitude.h"
#include "KyLongitudeRange.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {
// Shorter legs are drawn straight.
constexpr double kStraightBelowKilometres = 200.0;
constexpr double kLatitudeLimit = 80.0;
constexpr int kBisections = 20;
} // namespace

KyGPXBeelineCreator::KyGPXBeelineCreator(const KyGeoPosition &start, const KyGeoPosition &end)
    : m_start(start)
    , m_end(end)
{
}

KyGPXBeelineCreator::KyGPXBeelineCreator(const KyGPXBeelineCreator &other) = default;
KyGPXBeelineCreator::KyGPXBeelineCreator(KyGPXBeelineCreator &&other) noexcept = default;
KyGPXBeelineCreator &KyGPXBeelineCreator::operator=(const KyGPXBeelineCreator &other) = default;
KyGPXBeelineCreator &KyGPXBeelineCreator::operator=(KyGPXBeelineCreator &&other) noexcept = default;
KyGPXBeelineCreator::~KyGPXBeelineCreator() = default;

QString KyGPXBeelineCreator::tr(const char *sourceText, const char *disambiguation, int n)
{
    return QCoreApplication::translate("KyGPXBeelineCreator", sourceText, disambiguation, n);
}

KyGPXTrack KyGPXBeelineCreator::createBeeline(const QString &name) const
{
    const QList<KyGPXTrackSegment> segments{KyGPXTrackSegment(positions2trackPoints(createPoints()))};
    return KyGPXTrack(name, tr("Fluglinie"), segments, KyGPXTrackShape(TRACK_SHAPE_LINESTRING));
}

KyGeoPositionList KyGPXBeelineCreator::createPoints() const
{
    KyGeoPositionList points;
    points.append(m_start);
    points.append(createIntermediatePoints());
    points.append(m_end);
    return points;
}

KyGeoPositionList KyGPXBeelineCreator::createIntermediatePoints() const
{
    // An invalid end reports the no-distance value, which never falls below
    // the limit, and its longitude need never meet the other: the halving
    // would not end.
    if (!m_start.isValid() || !m_end.isValid())
        return KyGeoPositionList();
    if (m_start.distance(m_end) < kStraightBelowKilometres || m_start.longitude() == m_end.longitude())
        return KyGeoPositionList();

    const KyGeoPosition middle = estimateOptimalLatitude(findLogicalCenterLongitude());
    KyGeoPositionList points = KyGPXBeelineCreator(m_start, middle).createIntermediatePoints();
    points.append(middle);
    points.append(KyGPXBeelineCreator(middle, m_end).createIntermediatePoints());
    return points;
}

KyGeoPosition KyGPXBeelineCreator::estimateOptimalLatitude(const KyLongitude &longitude) const
{
    // Bisects the meridian for the point with the shortest way from the start
    // over it to the end; that point lies on the great circle.
    KyGeoPosition north(KyLatitude(kLatitudeLimit), longitude);
    KyGeoPosition south(KyLatitude(-kLatitudeLimit), longitude);
    for (int i = 0; i < kBisections; ++i) {
        const double viaNorth = m_start.distance(north) + m_end.distance(north);
        const double viaSouth = m_start.distance(south) + m_end.distance(south);
        const KyGeoPosition center = (north + south) / 2.0;
        if (viaNorth < viaSouth)
            south = center;
        else
            north = center;
    }
    return (north + south) / 2.0;
}

KyLongitude KyGPXBeelineCreator::findLogicalCenterLongitude() const
{
    return KyLongitudeRange::spawn(m_start.longitude(), m_end.longitude()).center();
}

QList<KyGPXTrackPoint> KyGPXBeelineCreator::positions2trackPoints(const KyGeoPositionList &positions)
{
    QList<KyGPXTrackPoint> points;
    points.reserve(positions.size());
    for (const KyGeoPosition &position : positions)
        points.append(KyGPXTrackPoint(position, 0, QDateTime::currentDateTime(), QString()));
    return points;
}
