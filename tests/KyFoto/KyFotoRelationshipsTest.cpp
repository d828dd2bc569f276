#include "KyFoto.h"
#include "KyFotoAccess.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoRelationshipNature.h"

#include <gtest/gtest.h>

namespace {

KyFoto familyFoto(const char *name)
{
    return KyFoto(QFileInfo(QStringLiteral("/relationships/%1.jpg").arg(QLatin1String(name))));
}

TEST(KyFotoParentChildRelationshipRegistry, ParentsBySharedNatureBitsAndSourcesAtTheTop)
{
    auto *registry = KyFotoParentChildRelationshipRegistry::instance();
    const KyFoto video = familyFoto("video");
    const KyFoto frame = familyFoto("frame");
    const KyFoto copy = familyFoto("copyOfFrame");
    ASSERT_TRUE(registry->addRelationship(video, frame, KyFotoRelationshipNature(RELATIONSHIP_IS_FRAME_OF)));
    ASSERT_TRUE(registry->addRelationship(frame, copy, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY)));

    EXPECT_EQ(registry->parent(copy, KyFotoRelationshipNature(RELATIONSHIP_ANY)), frame);
    EXPECT_FALSE(registry->parent(copy, KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY)).isValid());
    EXPECT_EQ(registry->source(copy, KyFotoRelationshipNature(RELATIONSHIP_ANY)), video);
    EXPECT_EQ(KyFotoAccess::source(copy, KyFotoRelationshipNature(RELATIONSHIP_ANY)), video);
    // The walk stops where the mask no longer matches.
    EXPECT_EQ(registry->source(copy, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY)), frame);
    EXPECT_EQ(registry->source(video, KyFotoRelationshipNature(RELATIONSHIP_ANY)), video);

    const KyFoto other = familyFoto("other");
    // Re-parenting within one container is answered as done but changes nothing.
    EXPECT_TRUE(registry->addRelationship(other, copy, KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY)));
    EXPECT_FALSE(registry->addRelationship(copy, video, KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY)));
    EXPECT_FALSE(registry->addRelationship(other, other, KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY)));
    EXPECT_FALSE(registry->addRelationship(KyFoto(), other, KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY)));
    EXPECT_FALSE(registry->addRelationship(video, other, KyFotoRelationshipNature(RELATIONSHIP_UNKNOWN)));
    EXPECT_EQ(registry->parent(copy, KyFotoRelationshipNature(RELATIONSHIP_ANY)), frame);
}

} // namespace
