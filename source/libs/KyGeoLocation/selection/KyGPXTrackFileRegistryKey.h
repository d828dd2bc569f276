#pragma once

#include "KyGPXTrack.h"
#include "kygeolocation_export.h"

#include <QDir>

// A track as kept in a given folder. The key holds its own copy of the
// track, so later changes to the caller's track make a different key.
class KYGEOLOCATION_EXPORT KyGPXTrackFileRegistryKey
{
public:
    // A default track in the default folder.
    KyGPXTrackFileRegistryKey();
    KyGPXTrackFileRegistryKey(const KyGPXTrack &track, const QDir &dir);
    KyGPXTrackFileRegistryKey(const KyGPXTrackFileRegistryKey &other);
    KyGPXTrackFileRegistryKey(KyGPXTrackFileRegistryKey &&other) noexcept;
    KyGPXTrackFileRegistryKey &operator=(const KyGPXTrackFileRegistryKey &other);
    KyGPXTrackFileRegistryKey &operator=(KyGPXTrackFileRegistryKey &&other) noexcept;
    virtual ~KyGPXTrackFileRegistryKey();

    bool operator==(const KyGPXTrackFileRegistryKey &other) const;
    bool operator!=(const KyGPXTrackFileRegistryKey &other) const { return !(*this == other); }

    // The track's number of positions: cheap to compare, and equal tracks
    // always have equal counts.
    uint hash() const;

    KyGPXTrack track() const { return m_track; }
    QDir dir() const { return m_dir; }

    // A folder other than the default one and a valid track.
    bool isValid() const;

private:
    KyGPXTrack m_track;
    QDir m_dir;
};

inline uint qHash(const KyGPXTrackFileRegistryKey &key, uint seed = 0)
{
    return key.hash() ^ seed;
}
