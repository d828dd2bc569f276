#pragma once

#include "KyGPXConfiguredTrack.h"
#include "KyGPXConfiguredTrackList.h"
#include "KyGPXTrack.h"
#include "KyGPXTrackConfiguration.h"
#include "KyGPXTrackElement.h"
#include "KyGPXTrackSelectionComparisonResult.h"
#include "KyGeoPosition.h"
#include "KyGeoPositionList.h"
#include "kygeolocation_export.h"

#include <QDateTime>
#include <QDir>
#include <QDomElement>
#include <QList>
#include <QString>

// The tracks one map area shows, in drawing order, with the opacity the map
// keeps outside the tracks' areas (255: no cropping). As a track element it
// answers for all its tracks together.
class KYGEOLOCATION_EXPORT KyGPXTrackSelection : public KyGPXTrackElement
{
public:
    KyGPXTrackSelection();
    explicit KyGPXTrackSelection(const KyGPXConfiguredTrackList &tracks);
    // The map area's element; prefix is "vemo:" in SVG templates and empty
    // elsewhere. Track files named by the tracks are looked for in dir.
    KyGPXTrackSelection(const QDomElement &element, const QDir &dir, const QString &prefix);
    KyGPXTrackSelection(const KyGPXTrackSelection &other);
    KyGPXTrackSelection(KyGPXTrackSelection &&other) noexcept;
    KyGPXTrackSelection &operator=(const KyGPXTrackSelection &other);
    KyGPXTrackSelection &operator=(KyGPXTrackSelection &&other) noexcept;
    ~KyGPXTrackSelection() override;

    bool operator==(const KyGPXTrackSelection &other) const;
    bool operator!=(const KyGPXTrackSelection &other) const { return !(*this == other); }

    KyGeoPositionList allPoints() const override;
    QList<KyGeoPositionList> chunkedPoints() const override;
    // Exactly one track, and that one is a single point.
    bool isSinglePoint() const override;
    // The first track's first point, valid or not.
    KyGeoPosition firstPoint() const override;
    // The last valid last point, looking from the last track backwards.
    KyGeoPosition lastPoint() const override;
    QList<QDateTime> allTimeStamps() const override;

    KyGPXConfiguredTrackList tracks() const { return m_tracks; }
    void setTracks(const KyGPXConfiguredTrackList &tracks) { m_tracks = tracks; }
    // A default configured track outside the list.
    KyGPXConfiguredTrack value(int index) const;

    void addTrack(const KyGPXConfiguredTrack &track);
    // With the user's default look.
    void addTrack(const KyGPXTrack &track);
    void addTracks(const KyGPXConfiguredTrackList &tracks);
    // The other's tracks; its cropping opacity is not taken over.
    void addSelection(const KyGPXTrackSelection &other);
    // Indexes outside the list do nothing.
    void removeAt(int index);
    void moveTrack(int from, int to);

    int count() const { return m_tracks.size(); }
    bool isEmpty() const { return m_tracks.isEmpty(); }
    bool isValid() const { return !m_tracks.isEmpty(); }
    bool containsAnyMarking() const { return isValid(); }
    bool isValidRow(int index) const { return checkRange(index); }

    KyGPXTrackConfiguration configuration(int index) const;
    // Every track whose configuration differs; true when any changed.
    bool setConfiguration(const KyGPXTrackConfiguration &configuration);
    bool setConfiguration(int index, const KyGPXTrackConfiguration &configuration);

    int nominalCroppingOpacity() const { return m_croppingOpacity; }
    // No tracks, nothing to crop to.
    int effectiveCroppingOpacity() const { return isEmpty() ? 255 : m_croppingOpacity; }
    bool setCroppingOpacity(int opacity);

    // Blinking: factor 128 keeps the colours, lower darkens, higher
    // brightens; the line never gets thinner.
    void overrideColorOfTrack(int index, int factor);
    // Only that track, for rendering it alone; a copy of all outside the list.
    KyGPXTrackSelection reduceToTrackNumber(int index) const;

    bool wouldChangeHaloToVisibleAgainst(const KyGPXTrackSelection &other) const;
    KyGPXTrackSelectionComparisonResult compare(const KyGPXTrackSelection &other) const;

    // The attribute "croppingOpacity" and a child "gpxtrack" with one
    // "configuredTrack" per track; never with a prefix.
    void toXml(QDomElement &element, const QDir &dir) const;

protected:
    bool checkRange(int index) const { return m_tracks.checkRange(index); }

private:
    KyGPXConfiguredTrackList m_tracks;
    int m_croppingOpacity = 255;
};
