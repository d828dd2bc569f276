#include "KyFoto.h"
#include "KyFotoAccess.h"
#include "KyMediaFormat.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoRelationshipNature.h"
#include "KyTestSupport.h"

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

namespace {

// Photos of one test, by name; the registry is shared by the whole process,
// so every test keeps to photos of its own.
class RelationshipsFixture : public ::testing::Test
{
protected:
    KyFoto foto(const char *name) const
    {
        const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
        return KyFoto(QFileInfo(QStringLiteral("/relationships/%1/%2/%3.jpg")
                                    .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()),
                                         QLatin1String(name))));
    }
    static KyFotoParentChildRelationshipRegistry *registry() { return KyFotoParentChildRelationshipRegistry::instance(); }
    static KyFotoRelationshipNature nature(KyFotoRelationshipNatureEnum value) { return KyFotoRelationshipNature(value); }
    // Names of the photos of a list, in order.
    QStringList names(const KyFotoList &fotos) const
    {
        QStringList result;
        for (const KyFoto &f : fotos)
            result << f.localFileInfo().completeBaseName();
        return result;
    }
};

// Containers only compared by address.
const KyFotoSafeContainer *const containerK = reinterpret_cast<const KyFotoSafeContainer *>(0x1000);
const KyFotoSafeContainer *const containerL = reinterpret_cast<const KyFotoSafeContainer *>(0x2000);

struct RefusedLink
{
    const char *name;
    const char *parent;   // "" is the null photo
    const char *child;
    KyFotoRelationshipNatureEnum nature;
    const KyFotoSafeContainer *container;
    const char *warning;  // the start of the logged warning
};

class RefusedLinks : public RelationshipsFixture, public ::testing::WithParamInterface<RefusedLink>
{
};

// Fixture: a -> b -> c, all one-to-one copies without a container.
TEST_P(RefusedLinks, AreLoggedAnsweredFalseAndChangeNothing)
{
    const RefusedLink row = GetParam();
    const auto named = [this](const char *name) { return *name ? foto(name) : KyFoto(); };
    ASSERT_TRUE(registry()->addRelationship(foto("a"), foto("b"), nature(RELATIONSHIP_ONE_TO_ONE_COPY)));
    ASSERT_TRUE(registry()->addRelationship(foto("b"), foto("c"), nature(RELATIONSHIP_ONE_TO_ONE_COPY)));

    KyTest::MessageCapture log;
    EXPECT_FALSE(registry()->addRelationship(named(row.parent), named(row.child), nature(row.nature), row.container));
    ASSERT_FALSE(log.warnings().isEmpty());
    EXPECT_TRUE(log.warnings().first().startsWith(QString::fromUtf8(row.warning))) << log.warnings().first().toStdString();

    EXPECT_EQ(names(registry()->allDescendants(foto("a"), nullptr, nature(RELATIONSHIP_ANY))),
              (QStringList{"b", "c"}));
    EXPECT_FALSE(registry()->parent(foto("a"), nature(RELATIONSHIP_ANY)).isValid());
    EXPECT_EQ(registry()->parent(named(row.child), nature(RELATIONSHIP_ANY)),
              QString::fromLatin1(row.child) == "b" ? foto("a")
              : QString::fromLatin1(row.child) == "c" ? foto("b")
                                                      : KyFoto());
}

const char invalidWarning[] = "Es wurde versucht, eine ungültige Relationship einzufügen:";
const char loopWarning[] = "would create infinite loop for ";

INSTANTIATE_TEST_SUITE_P(
    Registry, RefusedLinks,
    ::testing::Values(
        RefusedLink{"ParentIsChild", "x", "x", RELATIONSHIP_MODIFIED_COPY, nullptr, invalidWarning},
        RefusedLink{"UnknownNature", "x", "y", RELATIONSHIP_UNKNOWN, nullptr, invalidWarning},
        RefusedLink{"NullParent", "", "y", RELATIONSHIP_ONE_TO_ONE_COPY, nullptr, invalidWarning},
        RefusedLink{"NullChild", "x", "", RELATIONSHIP_ONE_TO_ONE_COPY, nullptr, invalidWarning},
        RefusedLink{"ChildBackToParent", "b", "a", RELATIONSHIP_MODIFIED_COPY, nullptr, loopWarning},
        RefusedLink{"GrandchildBackToRootInAContainer", "c", "a", RELATIONSHIP_IS_FRAME_OF, containerK, loopWarning},
        RefusedLink{"SelfInAContainer", "c", "c", RELATIONSHIP_ONE_TO_ONE_COPY, containerL, invalidWarning}),
    [](const ::testing::TestParamInfo<RefusedLink> &info) { return std::string(info.param.name); });

TEST_F(RelationshipsFixture, ASecondParentCountsOnlyInAnotherContainer)
{
    const KyFotoRelationshipNature oneToOne = nature(RELATIONSHIP_ONE_TO_ONE_COPY);
    const KyFotoRelationshipNature any = nature(RELATIONSHIP_ANY);
    ASSERT_TRUE(registry()->addRelationship(foto("p1"), foto("c"), oneToOne, containerK));
    {
        KyTest::MessageCapture log;
        EXPECT_TRUE(registry()->addRelationship(foto("p1"), foto("c"), oneToOne, containerK));
        EXPECT_TRUE(registry()->addRelationship(foto("p2"), foto("c"), oneToOne, containerK));
        ASSERT_EQ(log.warnings().size(), 2);
        EXPECT_TRUE(log.warnings().at(0).contains(QLatin1String("preventing double entry")));
        EXPECT_TRUE(log.warnings().at(1).contains(QLatin1String("re-parenting is not possible, cancelled")));
    }
    EXPECT_EQ(registry()->directChildren(foto("p1"), nullptr, any), KyFotoList{foto("c")});
    EXPECT_TRUE(registry()->directChildren(foto("p2"), nullptr, any).isEmpty());
    EXPECT_EQ(registry()->parent(foto("c"), any), foto("p1"));

    ASSERT_TRUE(registry()->addRelationship(foto("p2"), foto("c"), nature(RELATIONSHIP_MODIFIED_COPY), containerL));
    EXPECT_EQ(registry()->parent(foto("c"), any), foto("p2"));
    EXPECT_EQ(registry()->directChildren(foto("p1"), nullptr, any), KyFotoList{foto("c")});
    // Asked within a container, a parent lists only the children linked there.
    EXPECT_EQ(registry()->directChildren(foto("p1"), containerK, any), KyFotoList{foto("c")});
    EXPECT_TRUE(registry()->directChildren(foto("p1"), containerL, any).isEmpty());
    EXPECT_EQ(registry()->directChildren(foto("p2"), containerL, any), KyFotoList{foto("c")});
}

// root -> a (copy), root -> b (modified), a -> a1 (copy), a -> a2 (frame),
// b -> b1 (copy), a1 -> a11 (copy); added in this order.
TEST_F(RelationshipsFixture, FamilyQueriesWalkTheTreeInTheirOrders)
{
    const KyFotoRelationshipNature oneToOne = nature(RELATIONSHIP_ONE_TO_ONE_COPY);
    const KyFotoRelationshipNature modified = nature(RELATIONSHIP_MODIFIED_COPY);
    const KyFotoRelationshipNature any = nature(RELATIONSHIP_ANY);
    ASSERT_TRUE(registry()->addRelationship(foto("root"), foto("a"), oneToOne));
    ASSERT_TRUE(registry()->addRelationship(foto("root"), foto("b"), modified));
    ASSERT_TRUE(registry()->addRelationship(foto("a"), foto("a1"), oneToOne));
    ASSERT_TRUE(registry()->addRelationship(foto("a"), foto("a2"), nature(RELATIONSHIP_IS_FRAME_OF)));
    ASSERT_TRUE(registry()->addRelationship(foto("b"), foto("b1"), oneToOne));
    ASSERT_TRUE(registry()->addRelationship(foto("a1"), foto("a11"), oneToOne));

    // Newest first; the children of one parent, then each child's subtree.
    EXPECT_EQ(names(registry()->directChildren(foto("root"), nullptr, any)), (QStringList{"b", "a"}));
    EXPECT_EQ(names(registry()->allDescendants(foto("root"), nullptr, any)),
              (QStringList{"b", "a", "b1", "a2", "a1", "a11"}));
    EXPECT_EQ(names(registry()->allDescendants(foto("root"), nullptr, oneToOne)), (QStringList{"a", "a1", "a11"}));
    EXPECT_EQ(names(registry()->family(foto("a11"), nullptr, oneToOne)), (QStringList{"a", "a1", "a11", "root"}));
    EXPECT_EQ(names(registry()->family(foto("b1"), nullptr, oneToOne)), (QStringList{"b1", "b"}));
    EXPECT_EQ(names(registry()->bloodLine(foto("a1"), nullptr)), (QStringList{"root", "a", "a11"}));
    EXPECT_EQ(names(registry()->bloodLine(foto("b1"), nullptr)), QStringList{"b"});
    EXPECT_EQ(names(registry()->bloodLine(foto("b"), nullptr)), QStringList{"b1"});

    EXPECT_EQ(registry()->source(foto("b1"), any), foto("root"));
    EXPECT_EQ(registry()->source(foto("b1"), oneToOne), foto("b"));
    EXPECT_EQ(registry()->source(foto("lonely"), any), foto("lonely"));
    EXPECT_TRUE(registry()->areRelated(foto("a11"), foto("b1"), any));
    EXPECT_FALSE(registry()->areRelated(foto("a11"), foto("b1"), oneToOne));
    EXPECT_TRUE(registry()->areRelated(foto("lonely"), foto("lonely"), oneToOne));
    EXPECT_FALSE(registry()->areRelated(foto("lonely"), foto("root"), any));

    EXPECT_EQ(registry()->directRelationship(foto("a2"), foto("a")),
              KyFotoParentChildRelationship(foto("a"), foto("a2"), nature(RELATIONSHIP_IS_FRAME_OF), nullptr));
    EXPECT_EQ(registry()->directRelationship(foto("a"), foto("a2")), registry()->directRelationship(foto("a2"), foto("a")));
    EXPECT_EQ(registry()->relationshipNature(foto("root"), foto("b")).value(), RELATIONSHIP_MODIFIED_COPY);
    EXPECT_FALSE(registry()->directRelationship(foto("root"), foto("a1")).isValid());
    const KyFotoList parents = registry()->allParents();
    for (const char *name : {"root", "a", "b", "a1"})
        EXPECT_TRUE(parents.contains(foto(name))) << name;
    EXPECT_FALSE(parents.contains(foto("a11")));
}

// A video v, its frame f, a one-to-one copy f2 of f and a modified copy fm
// of f; the video itself is a one-to-one copy of an original video v0.
TEST_F(RelationshipsFixture, SourceVideoFollowsFramesThroughOneToOneCopiesOnly)
{
    const KyFoto v0(QFileInfo(QStringLiteral("/relationships/sourceVideo/original.mp4")));
    const KyFoto v(QFileInfo(QStringLiteral("/relationships/sourceVideo/copy.mp4")));
    ASSERT_TRUE(v.mediaFormat().isVideo());
    ASSERT_TRUE(registry()->addRelationship(v0, v, nature(RELATIONSHIP_ONE_TO_ONE_COPY)));
    ASSERT_TRUE(registry()->addRelationship(v, foto("f"), nature(RELATIONSHIP_IS_FRAME_OF)));
    ASSERT_TRUE(registry()->addRelationship(foto("f"), foto("f2"), nature(RELATIONSHIP_ONE_TO_ONE_COPY)));
    ASSERT_TRUE(registry()->addRelationship(foto("f"), foto("fm"), nature(RELATIONSHIP_MODIFIED_COPY)));

    EXPECT_EQ(registry()->sourceVideo(foto("f")), v0);
    EXPECT_EQ(registry()->sourceVideo(foto("f2")), v0);
    EXPECT_EQ(registry()->sourceVideo(v), v0);
    EXPECT_FALSE(registry()->sourceVideo(foto("fm")).isValid());
    EXPECT_FALSE(registry()->sourceVideo(foto("still")).isValid());
}

TEST_F(RelationshipsFixture, ChangingAndRemovingLinksKeepsBothIndicesInStep)
{
    const KyFotoRelationshipNature oneToOne = nature(RELATIONSHIP_ONE_TO_ONE_COPY);
    const KyFotoRelationshipNature modified = nature(RELATIONSHIP_MODIFIED_COPY);
    const KyFotoRelationshipNature any = nature(RELATIONSHIP_ANY);
    ASSERT_TRUE(registry()->addRelationship(foto("p"), foto("c1"), oneToOne, containerK));
    ASSERT_TRUE(registry()->addRelationship(foto("p"), foto("c2"), oneToOne, containerK));
    ASSERT_TRUE(registry()->addRelationship(foto("p"), foto("f"), nature(RELATIONSHIP_IS_FRAME_OF), containerK));

    registry()->changeRelationship(foto("p"), oneToOne, modified);
    for (const char *name : {"c1", "c2"}) {
        EXPECT_FALSE(registry()->parent(foto(name), oneToOne).isValid()) << name;
        EXPECT_EQ(registry()->parent(foto(name), modified), foto("p")) << name;
    }
    EXPECT_TRUE(registry()->directChildren(foto("p"), nullptr, oneToOne).isEmpty());
    EXPECT_EQ(names(registry()->directChildren(foto("p"), nullptr, modified)), (QStringList{"c2", "c1"}));
    EXPECT_EQ(registry()->parent(foto("f"), nature(RELATIONSHIP_IS_FRAME_OF)), foto("p"));

    // The nature "any" takes the link away whatever its nature; the other
    // children stay.
    registry()->removeRelationship(KyFotoParentChildRelationship(foto("p"), foto("c1"), any, containerK));
    EXPECT_FALSE(registry()->parent(foto("c1"), any).isValid());
    EXPECT_EQ(names(registry()->directChildren(foto("p"), nullptr, any)), (QStringList{"f", "c2"}));
    // A link of another container is no equal entry: the parent keeps it, the
    // child's own entry goes in any case.
    registry()->removeRelationship(KyFotoParentChildRelationship(foto("p"), foto("c2"), modified, containerL));
    EXPECT_FALSE(registry()->parent(foto("c2"), any).isValid());
    EXPECT_EQ(names(registry()->directChildren(foto("p"), nullptr, any)), (QStringList{"f", "c2"}));
    registry()->removeRelationship(
        QList<KyFotoParentChildRelationship>{KyFotoParentChildRelationship(foto("p"), foto("c2"), modified, containerK),
                                             KyFotoParentChildRelationship(foto("p"), foto("f"),
                                                                           nature(RELATIONSHIP_IS_FRAME_OF), containerK)});
    EXPECT_TRUE(registry()->directChildren(foto("p"), nullptr, any).isEmpty());
    EXPECT_FALSE(registry()->allParents().contains(foto("p")));
}

// A child re-parented in another container stays listed under its former
// parent; a link back from it to that parent passes the cycle test, and the
// children's side then loops: a -> b (K), c -> b (L), b -> a.
TEST_F(RelationshipsFixture, WalksEndOnLoopsAmongChildren)
{
    const KyFotoRelationshipNature oneToOne = nature(RELATIONSHIP_ONE_TO_ONE_COPY);
    const KyFotoRelationshipNature any = nature(RELATIONSHIP_ANY);
    ASSERT_TRUE(registry()->addRelationship(foto("a"), foto("b"), oneToOne, containerK));
    ASSERT_TRUE(registry()->addRelationship(foto("c"), foto("b"), oneToOne, containerL));
    ASSERT_TRUE(registry()->addRelationship(foto("b"), foto("a"), oneToOne, nullptr));

    EXPECT_EQ(names(registry()->allDescendants(foto("a"), nullptr, any)), (QStringList{"b"}));
    EXPECT_EQ(names(registry()->allDescendants(foto("b"), nullptr, any)), (QStringList{"a"}));
    EXPECT_EQ(names(registry()->allDescendants(foto("c"), nullptr, any)), (QStringList{"b", "a"}));
    EXPECT_EQ(names(registry()->family(foto("a"), nullptr, any)), (QStringList{"b", "a", "c"}));
    EXPECT_EQ(names(registry()->bloodLine(foto("a"), nullptr)), (QStringList{"c", "b"}));
    EXPECT_EQ(registry()->source(foto("a"), any), foto("c"));
    EXPECT_TRUE(registry()->areRelated(foto("a"), foto("c"), oneToOne));
}

TEST(KyFotoParentChildRelationship, EqualityCoversEveryFieldAndSettersDetach)
{
    const KyFoto p(QFileInfo(QStringLiteral("/relationship-value/p.jpg")));
    const KyFoto c(QFileInfo(QStringLiteral("/relationship-value/c.jpg")));
    const KyFotoParentChildRelationship base(p, c, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY), containerK);
    EXPECT_TRUE(base.isValid());
    EXPECT_FALSE(KyFotoParentChildRelationship().isValid());
    EXPECT_EQ(base, KyFotoParentChildRelationship(p, c, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY), containerK));
    EXPECT_NE(base, KyFotoParentChildRelationship(c, p, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY), containerK));
    EXPECT_NE(base, KyFotoParentChildRelationship(p, c, KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY), containerK));
    EXPECT_NE(base, KyFotoParentChildRelationship(p, c, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY), containerL));

    KyFotoParentChildRelationship framed = base;
    framed.setFrames({3, 7});
    EXPECT_NE(framed, base);
    EXPECT_TRUE(base.frames().isEmpty());
    KyFotoParentChildRelationship changed = base;
    changed.setNature(KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY));
    EXPECT_TRUE(changed.natureIs(KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY)));
    EXPECT_TRUE(base.natureIs(KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY)));
    // An exact test, not a mask.
    EXPECT_FALSE(base.natureIs(KyFotoRelationshipNature(RELATIONSHIP_ANY)));
}

} // namespace
