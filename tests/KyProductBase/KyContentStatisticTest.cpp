#include "KyCatalogueCodes.h"
#include "KyContentStatistic.h"
#include "KyModelAddOnStatistic.h"

#include <gtest/gtest.h>

namespace {

KyPriceClass pc(const char *code)
{
    return KyPriceClass::create(QString::fromLatin1(code));
}

} // namespace

TEST(KyContentStatisticTest, ConstructionAndCounts)
{
    const KyContentStatistic empty;
    EXPECT_EQ(empty.countGeoMapAreas(), 0);
    EXPECT_EQ(empty.countVideoAreas(), 0);
    EXPECT_TRUE(empty.boughtAdditionalContent().isEmpty());

    const KyContentStatistic filled(2, 3, {{pc("A1"), 4}});
    EXPECT_EQ(filled.countGeoMapAreas(), 2);
    EXPECT_EQ(filled.countVideoAreas(), 3);
    EXPECT_EQ(filled.count(pc("A1")), 4);
    EXPECT_EQ(filled.count(pc("B1")), 0);
}

TEST(KyContentStatisticTest, AddSetsAndRemoveTolerantlyDrops)
{
    KyContentStatistic statistic;
    statistic.addAddOn(pc("A1"), 2);
    statistic.addAddOn(pc("A1"), 3);
    EXPECT_EQ(statistic.count(pc("A1")), 3);
    statistic.removeAddOn(pc("B1"));
    EXPECT_EQ(statistic.boughtAdditionalContent().size(), 1);
    statistic.removeAddOn(pc("A1"));
    EXPECT_TRUE(statistic.boughtAdditionalContent().isEmpty());
}

TEST(KyContentStatisticTest, ReplaceAddOn)
{
    struct Case {
        const char *name;
        QMap<KyPriceClass, int> before;
        KyPriceClass oldClass;
        KyPriceClass newClass;
        QMap<KyPriceClass, int> after;
    };
    const Case cases[] = {
        {"moves a positive count over the new one", {{pc("A"), 3}, {pc("B"), 7}}, pc("A"), pc("B"), {{pc("B"), 3}}},
        {"moves to an absent class", {{pc("A"), 3}}, pc("A"), pc("C"), {{pc("C"), 3}}},
        {"zero count is only removed", {{pc("A"), 0}, {pc("B"), 7}}, pc("A"), pc("B"), {{pc("B"), 7}}},
        {"absent old changes nothing", {{pc("B"), 7}}, pc("A"), pc("B"), {{pc("B"), 7}}},
        {"absent old adds nothing", {}, pc("A"), pc("B"), {}},
        {"replacing by itself keeps the count", {{pc("A"), 3}}, pc("A"), pc("A"), {{pc("A"), 3}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KyContentStatistic statistic(1, 1, c.before);
        statistic.replaceAddOn(c.oldClass, c.newClass);
        EXPECT_EQ(statistic.boughtAdditionalContent(), c.after);
    }
}

TEST(KyContentStatisticTest, AddOnAppliedFromASet)
{
    const KyPriceClassSet maps = KyPriceClassSet::maps();
    EXPECT_FALSE(KyContentStatistic().isPriceClassAddOnApplied(maps));
    EXPECT_FALSE(KyContentStatistic().isPriceClassAddOnApplied(KyPriceClassSet()));

    KyContentStatistic statistic;
    statistic.addAddOn(pc("NOT_A_MAP"), 1);
    EXPECT_FALSE(statistic.isPriceClassAddOnApplied(maps));
    statistic.addAddOn(*maps.cbegin(), 0);
    EXPECT_TRUE(statistic.isPriceClassAddOnApplied(maps));
}

TEST(KyContentStatisticTest, AdaptFromOrToVario)
{
    struct Case {
        bool fromVario;
        bool toVario;
        int expected;
    };
    const Case cases[] = {{false, true, 10}, {true, false, 1}, {false, false, 3}, {true, true, 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromVario << " -> " << c.toVario);
        KyContentStatistic statistic(2, 5, {{pc("A"), 3}, {pc("B"), 3}});
        statistic.adaptFromOrToVario(c.fromVario, c.toVario);
        EXPECT_EQ(statistic.boughtAdditionalContent(), (QMap<KyPriceClass, int>{{pc("A"), c.expected}, {pc("B"), c.expected}}));
        EXPECT_EQ(statistic.countGeoMapAreas(), 2);
        EXPECT_EQ(statistic.countVideoAreas(), 5);
    }
}

TEST(KyModelAddOnStatisticTest, DefaultsToTheStandardVideoAddOn)
{
    const KyPriceClass standardVideo = KyPriceClass::create(KyCatalogueCodes::defaultVideoAddOnCode());
    ASSERT_TRUE(standardVideo.isValid());

    const KyModelAddOnStatistic fromContent(KyContentStatistic(1, 2, {{pc("A"), 4}}));
    const KyModelAddOnStatistic byDefault;
    for (const KyModelAddOnStatistic *statistic : {&fromContent, &byDefault}) {
        EXPECT_EQ(statistic->videoAddOn(), standardVideo);
        EXPECT_TRUE(statistic->spotColorAddOn().isEmpty());
        EXPECT_TRUE(statistic->flyLeafAddOn().isEmpty());
        EXPECT_FALSE(statistic->flyLeafVariants().isValid());
        EXPECT_TRUE(statistic->designStyleAddOns().isEmpty());
    }
    EXPECT_EQ(fromContent.countGeoMapAreas(), 1);
    EXPECT_EQ(fromContent.countVideoAreas(), 2);
    EXPECT_EQ(fromContent.count(pc("A")), 4);
    EXPECT_EQ(byDefault.countGeoMapAreas(), 0);
    EXPECT_TRUE(byDefault.additionalContent().isEmpty());

    const KyModelAddOnStatistic explicitChoice(KyContentStatistic(), pc("V9"), pc("S1"));
    EXPECT_EQ(explicitChoice.videoAddOn(), pc("V9"));
    EXPECT_EQ(explicitChoice.spotColorAddOn(), pc("S1"));
}

TEST(KyModelAddOnStatisticTest, SettersAndForwarding)
{
    KyModelAddOnStatistic statistic;
    statistic.setVideoAddOn(KyPriceClass());
    statistic.setSpotColorAddOn(pc("S2"));
    statistic.setFlyLeafAddOn(pc("F1"), KyArticleVariants("flyleafcolor", "red"));
    statistic.setDesignStyleAddOns(KyPriceClassSet(QStringList{"11", "premium"}));
    EXPECT_TRUE(statistic.videoAddOn().isEmpty());
    EXPECT_EQ(statistic.spotColorAddOn(), pc("S2"));
    EXPECT_EQ(statistic.flyLeafAddOn(), pc("F1"));
    EXPECT_EQ(statistic.flyLeafVariants(), KyArticleVariants("flyleafcolor", "red"));
    EXPECT_EQ(statistic.designStyleAddOns(), KyPriceClassSet(QStringList{"premium", "11"}));

    statistic.addAddOn(pc("A"), 2);
    statistic.addAddOn(pc("A"), 5);
    statistic.addAddOn(pc("B"), 1);
    statistic.removeAddOn(pc("B"));
    EXPECT_EQ(statistic.count(pc("A")), 5);
    EXPECT_EQ(statistic.additionalContent(), (QMap<KyPriceClass, int>{{pc("A"), 5}}));
    EXPECT_EQ(statistic.contentStatistic().boughtAdditionalContent(), statistic.additionalContent());
}
