#include "KyFaceRectEntry.h"

KyFaceRectEntry::KyFaceRectEntry(const KyFaceId &faceId, const QRect &faceRect, const KyClusterId &clusterId,
                                 const QString &clusterName)
    : m_faceId(faceId), m_faceRect(faceRect), m_clusterId(clusterId), m_clusterName(clusterName)
{
}

bool KyFaceRectEntry::operator<(const KyFaceRectEntry &other) const
{
    if (m_faceId != other.m_faceId)
        return m_faceId < other.m_faceId;
    if (m_faceRect.x() != other.m_faceRect.x())
        return m_faceRect.x() < other.m_faceRect.x();
    return m_faceRect.y() < other.m_faceRect.y();
}
