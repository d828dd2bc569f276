#pragma once

#include "KyClusterId.h"
#include "KyFaceId.h"
#include "kyimageloader_export.h"

#include <QRect>
#include <QString>

// One face as the face database stores it: pixels of the stored image.
class KYIMAGELOADER_EXPORT KyFaceRectEntry
{
public:
    KyFaceRectEntry() = default;
    KyFaceRectEntry(const KyFaceId &faceId, const QRect &faceRect, const KyClusterId &clusterId,
                    const QString &clusterName);

    KyFaceId faceId() const { return m_faceId; }
    QRect faceRect() const { return m_faceRect; }
    KyClusterId clusterId() const { return m_clusterId; }
    QString clusterName() const { return m_clusterName; }
    void setFaceId(const KyFaceId &faceId) { m_faceId = faceId; }
    void setFaceRect(const QRect &faceRect) { m_faceRect = faceRect; }
    void setClusterId(const KyClusterId &clusterId) { m_clusterId = clusterId; }
    void setClusterName(const QString &clusterName) { m_clusterName = clusterName; }

    bool isValid() const { return m_faceId.isValid() && m_faceRect.isValid(); }
    // By face id, then left edge, then top edge: a stable order for faces
    // loaded from the database in any order.
    bool operator<(const KyFaceRectEntry &other) const;

private:
    KyFaceId m_faceId;
    QRect m_faceRect;
    KyClusterId m_clusterId;
    QString m_clusterName;
};
