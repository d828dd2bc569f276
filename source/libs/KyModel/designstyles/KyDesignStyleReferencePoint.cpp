#include "KyDesignStyleReferencePoint.h"

KyDesignStyleReferencePoint::KyDesignStyleReferencePoint(int cluster, int scene, int page,
                                                         const KyCoverType &coverType, int alternativeSceneIndex)
    : m_cluster(cluster)
    , m_scene(scene)
    , m_page(page)
    , m_coverType(coverType)
    , m_alternativeSceneIndex(alternativeSceneIndex)
{
}

bool KyDesignStyleReferencePoint::operator==(const KyDesignStyleReferencePoint &other) const
{
    return m_cluster == other.m_cluster && m_scene == other.m_scene && m_page == other.m_page
        && m_coverType == other.m_coverType && m_alternativeSceneIndex == other.m_alternativeSceneIndex;
}
