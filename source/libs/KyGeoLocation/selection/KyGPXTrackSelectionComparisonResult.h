#pragma once

#include "KyGPXTrackAspect.h"
#include "kygeolocation_export.h"

#include <QList>

// How two track lists differ, track by track. The map area's undo command
// merges two successive track edits when their results are merge compatible.
class KYGEOLOCATION_EXPORT KyGPXTrackSelectionComparisonResult
{
public:
    KyGPXTrackSelectionComparisonResult();
    KyGPXTrackSelectionComparisonResult(const KyGPXTrackSelectionComparisonResult &other);
    KyGPXTrackSelectionComparisonResult(KyGPXTrackSelectionComparisonResult &&other) noexcept;
    KyGPXTrackSelectionComparisonResult &operator=(const KyGPXTrackSelectionComparisonResult &other);
    KyGPXTrackSelectionComparisonResult &operator=(KyGPXTrackSelectionComparisonResult &&other) noexcept;
    virtual ~KyGPXTrackSelectionComparisonResult();

    QList<int> changingTracks() const { return m_changingTracks; }
    KyGPXTrackAspect changingAspects() const { return m_changingAspects; }
    bool trackCountChanges() const { return m_trackCountChanges; }
    void setChangingTracks(const QList<int> &tracks) { m_changingTracks = tracks; }
    void setChangingAspects(KyGPXTrackAspect aspects) { m_changingAspects = aspects; }
    void setTrackCountChanges(bool changes) { m_trackCountChanges = changes; }

    void addChangingTrack(int index);
    void addChangingAspects(KyGPXTrackAspect aspects);

    // Appends the other's indexes (duplicates stay) and ORs aspects and
    // count flags.
    KyGPXTrackSelectionComparisonResult &operator+=(const KyGPXTrackSelectionComparisonResult &other);
    KyGPXTrackSelectionComparisonResult operator+(const KyGPXTrackSelectionComparisonResult &other) const;

    // Same aspects and the same indexes in the same order; a result that
    // changes the track count never merges with what follows it.
    bool isMergeCompatible(const KyGPXTrackSelectionComparisonResult &other) const;

private:
    QList<int> m_changingTracks;
    KyGPXTrackAspect m_changingAspects = TRACK_ASPECT_NONE;
    bool m_trackCountChanges = false;
};
