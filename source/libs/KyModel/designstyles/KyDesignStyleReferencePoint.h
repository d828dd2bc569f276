#pragma once

#include "KyCoverType.h"
#include "kymodel_export.h"

// Where a design style finds one page of a document: the cluster, the double
// page (spread) and the page it addresses, the cover type the indices count
// with, and the spread to fall back to.
class KYMODEL_EXPORT KyDesignStyleReferencePoint
{
public:
    KyDesignStyleReferencePoint() = default;
    KyDesignStyleReferencePoint(int cluster, int scene, int page, const KyCoverType &coverType,
                                int alternativeSceneIndex);

    int cluster() const { return m_cluster; }
    int scene() const { return m_scene; }
    int page() const { return m_page; }
    KyCoverType coverType() const { return m_coverType; }
    int alternativeSceneIndex() const { return m_alternativeSceneIndex; }

    bool operator==(const KyDesignStyleReferencePoint &other) const;
    bool operator!=(const KyDesignStyleReferencePoint &other) const { return !operator==(other); }

private:
    int m_cluster = 0;
    int m_scene = 0;
    int m_page = 0;
    KyCoverType m_coverType;
    int m_alternativeSceneIndex = 0;
};
