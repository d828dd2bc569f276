#include "KyGPXConfiguredTrack.h"

#include "KyGeoLocationSettings.h"
#include "KyGeoPositionRect.h"
#include "KyXMLBuilder.h"

#include <QtGlobal>

KyGPXConfiguredTrack::KyGPXConfiguredTrack()
    : m_configuration(KyGeoLocationSettings::instance()->defaultTrackConfiguration())
{
}

KyGPXConfiguredTrack::KyGPXConfiguredTrack(const KyGPXTrack &track, const KyGPXTrackConfiguration &configuration)
    : m_track(track)
    , m_configuration(configuration)
{
    autoConfigureTrackShape();
}

KyGPXConfiguredTrack::KyGPXConfiguredTrack(const KyGPXTrackPoint &point,
                                           const KyGPXTrackConfiguration &configuration)
    : m_track(point)
    , m_configuration(configuration)
{
    autoConfigureTrackShape();
}

KyGPXConfiguredTrack::KyGPXConfiguredTrack(const QDomElement &element, const QDir &dir)
    : m_track(element.firstChildElement(QStringLiteral("trk")), dir)
    , m_configuration(KyGPXTrackConfiguration::fromXml(element))
{
}

KyGPXConfiguredTrack::KyGPXConfiguredTrack(const KyGPXConfiguredTrack &other) = default;
KyGPXConfiguredTrack::KyGPXConfiguredTrack(KyGPXConfiguredTrack &&other) noexcept = default;
KyGPXConfiguredTrack &KyGPXConfiguredTrack::operator=(const KyGPXConfiguredTrack &other) = default;
KyGPXConfiguredTrack &KyGPXConfiguredTrack::operator=(KyGPXConfiguredTrack &&other) noexcept = default;
KyGPXConfiguredTrack::~KyGPXConfiguredTrack() = default;

bool KyGPXConfiguredTrack::operator==(const KyGPXConfiguredTrack &other) const
{
    return m_track == other.m_track && m_configuration == other.m_configuration;
}

KyGeoPositionList KyGPXConfiguredTrack::allPoints() const
{
    return m_track.allPoints();
}

QList<KyGeoPositionList> KyGPXConfiguredTrack::chunkedPoints() const
{
    return m_track.chunkedPoints();
}

bool KyGPXConfiguredTrack::isSinglePoint() const
{
    return m_track.isSinglePoint();
}

KyGeoPosition KyGPXConfiguredTrack::firstPoint() const
{
    return m_track.firstPoint();
}

KyGeoPosition KyGPXConfiguredTrack::lastPoint() const
{
    return m_track.lastPoint();
}

QList<QDateTime> KyGPXConfiguredTrack::allTimeStamps() const
{
    return m_track.allTimeStamps();
}

void KyGPXConfiguredTrack::setConfiguration(const KyGPXTrackConfiguration &configuration)
{
    KyGPXTrackConfiguration merged(configuration);
    if (m_track.naturalShape() == TRACK_SHAPE_POINT) {
        merged.setTrackShape(KyGPXTrackShape(TRACK_SHAPE_POINT));
        if (merged.markerShape().isNull()) {
            const KyGPXMarkerShape current = m_configuration.markerShape();
            merged.setMarkerShape(current.isNull() ? KyGPXMarkerShape(MARKER_SHAPE_CIRCLE) : current);
        }
    } else if (configuration.trackShape() == TRACK_SHAPE_UNKNOWN) {
        merged.setTrackShape(m_configuration.trackShape());
    }
    m_configuration = merged;
}

KyGPXTrackShape KyGPXConfiguredTrack::effectiveShape() const
{
    if (m_track.naturalShape() == TRACK_SHAPE_POINT)
        return KyGPXTrackShape(TRACK_SHAPE_POINT);
    if (m_configuration.trackShape() == TRACK_SHAPE_AUTO)
        return m_track.shape();
    return m_configuration.trackShape();
}

KyGeoPositionList KyGPXConfiguredTrack::drawingPoints() const
{
    const KyGPXTrackShape effective = effectiveShape();
    const KyGPXTrackShape natural = m_track.naturalShape();
    if (effective != natural && effective == TRACK_SHAPE_POINT) {
        if (natural == TRACK_SHAPE_POLYGON)
            return KyGeoPositionList{m_track.allPoints().center()};
        return KyGeoPositionList{positionRelativeFromStart(0.5)};
    }
    return m_track.allPoints();
}

KyGeoPosition KyGPXConfiguredTrack::positionRelativeFromStart(double fraction) const
{
    const KyGeoPositionList points = m_track.allPoints();
    const KyGPXTrackShape effective = effectiveShape();
    if (effective == TRACK_SHAPE_HOP || effective == TRACK_SHAPE_POLYGON)
        return points.boundingBox().center();
    const int index = qRound((points.size() - 1) * fraction);
    if (index < 0 || index >= points.size())
        return KyGeoPosition();
    return points.at(index);
}

KyGPXTrackAspect KyGPXConfiguredTrack::differentAspects(const KyGPXConfiguredTrack &other) const
{
    KyGPXTrackAspect aspects = TRACK_ASPECT_NONE;
    if (lineWidth() != other.lineWidth())
        aspects |= TRACK_ASPECT_LINE_WIDTH;
    if (lineColor() != other.lineColor())
        aspects |= TRACK_ASPECT_LINE_COLOR;
    if (m_track != other.m_track)
        aspects |= TRACK_ASPECT_TRACK;
    return aspects;
}

bool KyGPXConfiguredTrack::wouldChangeHaloToVisibleAgainst(const KyGPXConfiguredTrack &other) const
{
    return m_configuration.wouldChangeHaloToVisibleAgainst(other.m_configuration);
}

void KyGPXConfiguredTrack::toXml(QDomElement &parent, const QString &tagName, const QDir &dir) const
{
    QDomElement element = KyXMLBuilder::buildDomElement(parent, tagName);
    m_track.toXml(element, dir);
    m_configuration.toXml(element);
}

void KyGPXConfiguredTrack::autoConfigureTrackShape()
{
    const KyGPXTrackShape shape = m_configuration.trackShape();
    if (shape == TRACK_SHAPE_UNKNOWN || shape.matches(TRACK_SHAPE_AUTO))
        m_configuration.setTrackShape(m_track.naturalShape());
}
