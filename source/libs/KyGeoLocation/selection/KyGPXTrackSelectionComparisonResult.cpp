#include "KyGPXTrackSelectionComparisonResult.h"

KyGPXTrackSelectionComparisonResult::KyGPXTrackSelectionComparisonResult() = default;
KyGPXTrackSelectionComparisonResult::KyGPXTrackSelectionComparisonResult(
    const KyGPXTrackSelectionComparisonResult &other) = default;
KyGPXTrackSelectionComparisonResult::KyGPXTrackSelectionComparisonResult(
    KyGPXTrackSelectionComparisonResult &&other) noexcept = default;
KyGPXTrackSelectionComparisonResult &KyGPXTrackSelectionComparisonResult::operator=(
    const KyGPXTrackSelectionComparisonResult &other) = default;
KyGPXTrackSelectionComparisonResult &KyGPXTrackSelectionComparisonResult::operator=(
    KyGPXTrackSelectionComparisonResult &&other) noexcept = default;
KyGPXTrackSelectionComparisonResult::~KyGPXTrackSelectionComparisonResult() = default;

void KyGPXTrackSelectionComparisonResult::addChangingTrack(int index)
{
    m_changingTracks.append(index);
}

void KyGPXTrackSelectionComparisonResult::addChangingAspects(KyGPXTrackAspect aspects)
{
    m_changingAspects |= aspects;
}

KyGPXTrackSelectionComparisonResult &KyGPXTrackSelectionComparisonResult::operator+=(
    const KyGPXTrackSelectionComparisonResult &other)
{
    // Copied first: adding a result to itself must not read the list while
    // it grows.
    const QList<int> otherTracks = other.m_changingTracks;
    m_changingTracks.append(otherTracks);
    m_changingAspects |= other.m_changingAspects;
    m_trackCountChanges = m_trackCountChanges || other.m_trackCountChanges;
    return *this;
}

KyGPXTrackSelectionComparisonResult KyGPXTrackSelectionComparisonResult::operator+(
    const KyGPXTrackSelectionComparisonResult &other) const
{
    KyGPXTrackSelectionComparisonResult sum(*this);
    sum += other;
    return sum;
}

bool KyGPXTrackSelectionComparisonResult::isMergeCompatible(
    const KyGPXTrackSelectionComparisonResult &other) const
{
    return m_changingAspects == other.m_changingAspects && m_changingTracks == other.m_changingTracks
        && !m_trackCountChanges;
}
