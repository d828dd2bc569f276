#include "KyGPXTrackSelection.h"

#include "KyGeoLocationSettings.h"
#include "KyXMLBuilder.h"
#include "KyXMLParser.h"

#include <QColor>

#include <algorithm>

namespace {
const QString kCroppingOpacity = QStringLiteral("croppingOpacity");
const QString kGpxTrack = QStringLiteral("gpxtrack");
const QString kConfiguredTrack = QStringLiteral("configuredTrack");
const QString kLocationTrack = QStringLiteral("locationTrack");

QColor scaled(const QColor &color, int factor)
{
    const auto channel = [factor](int component) { return std::clamp(factor * component / 128, 0, 255); };
    return QColor(channel(color.red()), channel(color.green()), channel(color.blue()), color.alpha());
}
} // namespace

KyGPXTrackSelection::KyGPXTrackSelection() = default;

KyGPXTrackSelection::KyGPXTrackSelection(const KyGPXConfiguredTrackList &tracks)
    : m_tracks(tracks)
{
}

KyGPXTrackSelection::KyGPXTrackSelection(const QDomElement &element, const QDir &dir, const QString &prefix)
    : m_croppingOpacity(KyXMLParser::intAttribute(element, prefix + kCroppingOpacity, 255))
{
    const QDomElement gpxTrack = element.firstChildElement(prefix + kGpxTrack);
    if (gpxTrack.isNull())
        return;
    m_tracks = KyGPXConfiguredTrackList(gpxTrack, prefix + kLocationTrack, dir);
    m_tracks.append(KyGPXConfiguredTrackList(gpxTrack, prefix + kConfiguredTrack, dir));
}

KyGPXTrackSelection::KyGPXTrackSelection(const KyGPXTrackSelection &other) = default;
KyGPXTrackSelection::KyGPXTrackSelection(KyGPXTrackSelection &&other) noexcept = default;
KyGPXTrackSelection &KyGPXTrackSelection::operator=(const KyGPXTrackSelection &other) = default;
KyGPXTrackSelection &KyGPXTrackSelection::operator=(KyGPXTrackSelection &&other) noexcept = default;
KyGPXTrackSelection::~KyGPXTrackSelection() = default;

bool KyGPXTrackSelection::operator==(const KyGPXTrackSelection &other) const
{
    return m_tracks == other.m_tracks && m_croppingOpacity == other.m_croppingOpacity;
}

KyGeoPositionList KyGPXTrackSelection::allPoints() const
{
    KyGeoPositionList points;
    for (const KyGPXConfiguredTrack &track : m_tracks)
        points.append(track.allPoints());
    return points;
}

QList<KyGeoPositionList> KyGPXTrackSelection::chunkedPoints() const
{
    QList<KyGeoPositionList> chunks;
    for (const KyGPXConfiguredTrack &track : m_tracks)
        chunks.append(track.chunkedPoints());
    return chunks;
}

bool KyGPXTrackSelection::isSinglePoint() const
{
    return m_tracks.size() == 1 && m_tracks.first().isSinglePoint();
}

KyGeoPosition KyGPXTrackSelection::firstPoint() const
{
    return m_tracks.isEmpty() ? KyGeoPosition() : m_tracks.first().firstPoint();
}

KyGeoPosition KyGPXTrackSelection::lastPoint() const
{
    for (int i = m_tracks.size() - 1; i >= 0; --i) {
        const KyGeoPosition last = m_tracks.at(i).lastPoint();
        if (last.isValid())
            return last;
    }
    return KyGeoPosition();
}

QList<QDateTime> KyGPXTrackSelection::allTimeStamps() const
{
    QList<QDateTime> stamps;
    for (const KyGPXConfiguredTrack &track : m_tracks)
        stamps.append(track.allTimeStamps());
    return stamps;
}

KyGPXConfiguredTrack KyGPXTrackSelection::value(int index) const
{
    return checkRange(index) ? m_tracks.at(index) : KyGPXConfiguredTrack();
}

void KyGPXTrackSelection::addTrack(const KyGPXConfiguredTrack &track)
{
    m_tracks.append(track);
}

void KyGPXTrackSelection::addTrack(const KyGPXTrack &track)
{
    m_tracks.append(KyGPXConfiguredTrack(track, KyGeoLocationSettings::instance()->defaultTrackConfiguration()));
}

void KyGPXTrackSelection::addTracks(const KyGPXConfiguredTrackList &tracks)
{
    m_tracks.append(tracks);
}

void KyGPXTrackSelection::addSelection(const KyGPXTrackSelection &other)
{
    m_tracks.append(other.m_tracks);
}

void KyGPXTrackSelection::removeAt(int index)
{
    if (checkRange(index))
        m_tracks.removeAt(index);
}

void KyGPXTrackSelection::moveTrack(int from, int to)
{
    m_tracks.moveTrack(from, to);
}

KyGPXTrackConfiguration KyGPXTrackSelection::configuration(int index) const
{
    return m_tracks.configuration(index);
}

bool KyGPXTrackSelection::setConfiguration(const KyGPXTrackConfiguration &configuration)
{
    bool changed = false;
    for (int i = 0; i < m_tracks.size(); ++i)
        changed = setConfiguration(i, configuration) || changed;
    return changed;
}

bool KyGPXTrackSelection::setConfiguration(int index, const KyGPXTrackConfiguration &configuration)
{
    return m_tracks.setConfiguration(index, configuration);
}

bool KyGPXTrackSelection::setCroppingOpacity(int opacity)
{
    if (opacity == m_croppingOpacity)
        return false;
    m_croppingOpacity = opacity;
    return true;
}

void KyGPXTrackSelection::overrideColorOfTrack(int index, int factor)
{
    if (!checkRange(index))
        return;
    KyGPXConfiguredTrack &track = m_tracks[index];
    track.setFillColor(scaled(track.fillColor(), factor));
    track.setLineColor(scaled(track.lineColor(), factor));
    const KyDistance width = track.lineWidth();
    const KyDistance widened = width * (factor + 128) / 85.0;
    track.setLineWidth(std::max(width, widened));
}

KyGPXTrackSelection KyGPXTrackSelection::reduceToTrackNumber(int index) const
{
    if (!checkRange(index))
        return *this;
    KyGPXTrackSelection reduced(KyGPXConfiguredTrackList(m_tracks.at(index)));
    reduced.m_croppingOpacity = m_croppingOpacity;
    return reduced;
}

bool KyGPXTrackSelection::wouldChangeHaloToVisibleAgainst(const KyGPXTrackSelection &other) const
{
    return m_tracks.wouldChangeHaloToVisibleAgainst(other.m_tracks);
}

KyGPXTrackSelectionComparisonResult KyGPXTrackSelection::compare(const KyGPXTrackSelection &other) const
{
    // Each changing index is listed once; the merge test compares results
    // that were all built here, so they agree on that.
    KyGPXTrackSelectionComparisonResult result;
    result.setTrackCountChanges(count() != other.count());
    result += m_tracks.compare(other.m_tracks);
    return result;
}

void KyGPXTrackSelection::toXml(QDomElement &element, const QDir &dir) const
{
    element.setAttribute(kCroppingOpacity, m_croppingOpacity);
    QDomElement gpxTrack = KyXMLBuilder::buildDomElement(element, kGpxTrack);
    m_tracks.toXml(gpxTrack, kConfiguredTrack, dir);
}
