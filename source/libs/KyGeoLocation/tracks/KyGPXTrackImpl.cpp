#include "KyGPXTrackImpl.h"

KyGPXTrackImpl::KyGPXTrackImpl() = default;

KyGPXTrackImpl::KyGPXTrackImpl(const QString &name, const QString &description,
                               const QList<KyGPXTrackSegment> &segments, const KyGPXTrackShape &shape)
    : m_name(name)
    , m_description(description)
    , m_shape(shape == TRACK_SHAPE_AUTO ? autoDetectShape(segments) : shape)
    , m_segments(segments)
{
}

KyGPXTrackImpl::KyGPXTrackImpl(const KyGPXTrackImpl &other)
    : KyGPXTrackElement(other)
    , QSharedData(other)
    , m_name(other.m_name)
    , m_description(other.m_description)
    , m_shape(other.m_shape)
    , m_segments(other.m_segments)
    , m_enclaves(other.m_enclaves)
{
}

KyGPXTrackImpl::~KyGPXTrackImpl() = default;

void KyGPXTrackImpl::addSegment(const KyGPXTrackSegment &segment)
{
    if (segment.isValid())
        m_segments.append(segment);
}

KyGPXTrackShape KyGPXTrackImpl::autoDetectShape(const QList<KyGPXTrackSegment> &segments)
{
    if (segments.isEmpty())
        return KyGPXTrackShape(TRACK_SHAPE_UNKNOWN);
    if (segments.size() == 1 && segments.first().isSinglePoint())
        return KyGPXTrackShape(TRACK_SHAPE_POINT);
    // An empty segment gives unset positions at both ends, which compare
    // equal: such a track counts as a closed ring.
    if (segments.first().firstPoint() == segments.last().lastPoint())
        return KyGPXTrackShape(TRACK_SHAPE_POLYGON);
    return KyGPXTrackShape(TRACK_SHAPE_LINESTRING);
}

bool KyGPXTrackImpl::operator==(const KyGPXTrackImpl &other) const
{
    return m_name == other.m_name && m_description == other.m_description && m_shape == other.m_shape
        && m_segments == other.m_segments && m_enclaves == other.m_enclaves;
}

KyGeoPositionList KyGPXTrackImpl::allPoints() const
{
    int total = 0;
    for (const KyGPXTrackSegment &segment : m_segments)
        total += segment.count();
    KyGeoPositionList positions;
    positions.reserve(total);
    for (const KyGPXTrackSegment &segment : m_segments)
        positions.append(segment.allPoints());
    return positions;
}

QList<KyGeoPositionList> KyGPXTrackImpl::chunkedPoints() const
{
    QList<KyGeoPositionList> chunks;
    for (const KyGPXTrackSegment &segment : m_segments)
        chunks.append(segment.chunkedPoints());
    return chunks;
}

bool KyGPXTrackImpl::isSinglePoint() const
{
    return m_segments.size() == 1 && m_segments.first().isSinglePoint();
}

KyGeoPosition KyGPXTrackImpl::firstPoint() const
{
    return m_segments.isEmpty() ? KyGeoPosition() : m_segments.first().firstPoint();
}

KyGeoPosition KyGPXTrackImpl::lastPoint() const
{
    return m_segments.isEmpty() ? KyGeoPosition() : m_segments.last().lastPoint();
}

QList<QDateTime> KyGPXTrackImpl::allTimeStamps() const
{
    QList<QDateTime> stamps;
    for (const KyGPXTrackSegment &segment : m_segments)
        stamps.append(segment.allTimeStamps());
    return stamps;
}

KyGPXTrackImpl KyGPXTrackImpl::decodeKml(const QString &name, const QString &description,
                                         const QString &coordinates, const KyGPXTrackShape &shape)
{
    const KyGPXTrackSegment segment = KyGPXTrackSegment::decodeKml(coordinates.trimmed());
    QList<KyGPXTrackSegment> segments;
    if (segment.isValid())
        segments.append(segment);
    return KyGPXTrackImpl(name, description, segments, shape);
}
