#include "KyGPXTrackFileRegistryKey.h"

KyGPXTrackFileRegistryKey::KyGPXTrackFileRegistryKey() = default;

KyGPXTrackFileRegistryKey::KyGPXTrackFileRegistryKey(const KyGPXTrack &track, const QDir &dir)
    : m_track(track)
    , m_dir(dir)
{
}

KyGPXTrackFileRegistryKey::KyGPXTrackFileRegistryKey(const KyGPXTrackFileRegistryKey &other) = default;
KyGPXTrackFileRegistryKey::KyGPXTrackFileRegistryKey(KyGPXTrackFileRegistryKey &&other) noexcept = default;
KyGPXTrackFileRegistryKey &KyGPXTrackFileRegistryKey::operator=(const KyGPXTrackFileRegistryKey &other) = default;
KyGPXTrackFileRegistryKey &KyGPXTrackFileRegistryKey::operator=(KyGPXTrackFileRegistryKey &&other) noexcept =
    default;
KyGPXTrackFileRegistryKey::~KyGPXTrackFileRegistryKey() = default;

bool KyGPXTrackFileRegistryKey::operator==(const KyGPXTrackFileRegistryKey &other) const
{
    return m_track == other.m_track && m_dir == other.m_dir;
}

uint KyGPXTrackFileRegistryKey::hash() const
{
    return uint(m_track.countPoints());
}

bool KyGPXTrackFileRegistryKey::isValid() const
{
    return m_dir != QDir() && m_track.isValid();
}
