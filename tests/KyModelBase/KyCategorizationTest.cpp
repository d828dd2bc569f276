#include "KyCategorization.h"

#include <gtest/gtest.h>

namespace {

KyThematicCategory category(const char *name)
{
    return KyThematicCategory(QString::fromLatin1(name), QString::fromLatin1(name));
}

KyCategorization withTypes(std::initializer_list<std::pair<KyCategoryType, KyThematicCategorySet>> types)
{
    KyCategorization result;
    result.remove(CATEGORY_TYPE_SUBCATEGORY);
    for (const auto &type : types)
        result.insert(type.first, type.second);
    return result;
}

TEST(KyCategorizationTest, FreshValueHoldsAnEmptySubcategorySet)
{
    const KyCategorization fresh;
    ASSERT_EQ(fresh.size(), 1);
    EXPECT_TRUE(fresh.contains(CATEGORY_TYPE_SUBCATEGORY));
    EXPECT_TRUE(fresh.value(CATEGORY_TYPE_SUBCATEGORY).isEmpty());
    const KyCategorization travel(KyThematicCategorySet{category("travel")});
    EXPECT_EQ(travel.value(CATEGORY_TYPE_SUBCATEGORY), KyThematicCategorySet{category("travel")});
}

TEST(KyCategorizationTest, ContainsAtLeastOneForEachType)
{
    const KyThematicCategorySet travel{category("travel")};
    const KyThematicCategorySet birthday{category("birthday")};
    const KyThematicCategorySet groupA{category("groupA")};
    struct Case
    {
        const char *name;
        KyCategorization self;
        KyCategorization other;
        bool expected;
    };
    const Case cases[] = {
        {"fresh other imposes nothing", KyCategorization(travel), KyCategorization(), true},
        {"fresh on fresh", KyCategorization(), KyCategorization(), true},
        {"absent type in other", KyCategorization(travel), withTypes({}), true},
        {"common subcategory", KyCategorization(KyThematicCategorySet{category("travel"), category("x")}),
         KyCategorization(travel), true},
        {"no common subcategory", KyCategorization(birthday), KyCategorization(travel), false},
        {"group required but absent here", KyCategorization(travel),
         withTypes({{CATEGORY_TYPE_SUBCATEGORY, travel}, {CATEGORY_TYPE_GROUP, groupA}}), false},
        {"group required and present",
         withTypes({{CATEGORY_TYPE_SUBCATEGORY, travel}, {CATEGORY_TYPE_GROUP, groupA}}),
         withTypes({{CATEGORY_TYPE_GROUP, groupA}}), true},
        {"empty group imposes nothing", KyCategorization(travel),
         withTypes({{CATEGORY_TYPE_GROUP, KyThematicCategorySet()}}), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.self.containsAtLeastOneForEachType(c.other), c.expected);
    }
    EXPECT_TRUE(withTypes({{CATEGORY_TYPE_GROUP, groupA}})
                    .hasCommonElement(withTypes({{CATEGORY_TYPE_GROUP, groupA}}), CATEGORY_TYPE_GROUP));
    EXPECT_FALSE(KyCategorization(travel).hasCommonElement(withTypes({{CATEGORY_TYPE_GROUP, groupA}}),
                                                           CATEGORY_TYPE_GROUP));
}

TEST(KyCategorizationTest, UniteAddsMissingTypesAndMergesPresentOnes)
{
    KyCategorization here(KyThematicCategorySet{category("travel")});
    const KyCategorization other = withTypes({{CATEGORY_TYPE_SUBCATEGORY, KyThematicCategorySet{category("sea")}},
                                              {CATEGORY_TYPE_EXAMPLE, KyThematicCategorySet{category("ex")}},
                                              {CATEGORY_TYPE_SPOTCOLOR, KyThematicCategorySet{category("sp")}}});
    here.unite(other);
    EXPECT_EQ(here.size(), 3);
    EXPECT_EQ(here.value(CATEGORY_TYPE_SUBCATEGORY), (KyThematicCategorySet{category("travel"), category("sea")}));
    EXPECT_EQ(here.value(CATEGORY_TYPE_EXAMPLE), KyThematicCategorySet{category("ex")});
    EXPECT_EQ(here.value(CATEGORY_TYPE_SPOTCOLOR), KyThematicCategorySet{category("sp")});

    KyCategorization added;
    added.addSubCategories(KyThematicCategorySet{category("a")});
    added.addSubCategory(category("b"));
    EXPECT_EQ(added.value(CATEGORY_TYPE_SUBCATEGORY), (KyThematicCategorySet{category("a"), category("b")}));
}

TEST(KyCategorizationTest, PlusPseudoCategoriesCopyAndLeaveTheOriginal)
{
    using Plus = KyCategorization (KyCategorization::*)() const;
    struct Case
    {
        const char *name;
        Plus plus;
        KyThematicCategory added;
    };
    const Case cases[] = {
        {"favourites", &KyCategorization::plusFavourites, KyThematicCategory::favourites()},
        {"new installed", &KyCategorization::plusNewInstalled, KyThematicCategory::newInstalledCategory()},
        {"suggested by AI", &KyCategorization::plusSuggestedByAI, KyThematicCategory::suggestedByAI()},
        {"user book styles", &KyCategorization::plusUserBookStyles, KyThematicCategory::userBookStyles()},
        {"user layouts", &KyCategorization::plusUserLayouts, KyThematicCategory::userLayouts()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const KyCategorization original = withTypes({{CATEGORY_TYPE_GROUP, KyThematicCategorySet{category("g")}}});
        const KyCategorization plus = (original.*c.plus)();
        EXPECT_FALSE(original.contains(CATEGORY_TYPE_SUBCATEGORY));
        EXPECT_EQ(plus.value(CATEGORY_TYPE_SUBCATEGORY), KyThematicCategorySet{c.added});
        EXPECT_EQ(plus.value(CATEGORY_TYPE_GROUP), original.value(CATEGORY_TYPE_GROUP));
    }
    EXPECT_TRUE(KyCategorization(KyThematicCategorySet{KyThematicCategory::recycleBin()}).isRecycleBin());
    EXPECT_FALSE(KyCategorization().isRecycleBin());
    EXPECT_TRUE(KyCategorization(KyThematicCategorySet{KyThematicCategory::fitsToStyleV2Category()}).isFitsToStyleV2());
    EXPECT_FALSE(withTypes({{CATEGORY_TYPE_GROUP, KyThematicCategorySet{KyThematicCategory::recycleBin()}}})
                     .isRecycleBin());
}

TEST(KyCategorizationTest, SpotColourAndCalendarExampleFactories)
{
    const KyCategorization gold = KyCategorization::createSpotColorCategorization(QStringLiteral("gold-foil"));
    EXPECT_TRUE(gold.value(CATEGORY_TYPE_SUBCATEGORY).isEmpty());
    EXPECT_EQ(gold.value(CATEGORY_TYPE_SPOTCOLOR), KyThematicCategorySet{KyThematicCategory::gold()});
    EXPECT_EQ(gold.availableSpotColors(), QList<KySpotColor>{KySpotColor(KySpotColorGold)});

    for (const char *text : {"no colour", "", "gold-foil,silver-foil"}) {
        SCOPED_TRACE(text);
        const KyCategorization none = KyCategorization::createSpotColorCategorization(QString::fromLatin1(text));
        EXPECT_EQ(none.size(), 1);
        EXPECT_TRUE(none.value(CATEGORY_TYPE_SUBCATEGORY).isEmpty());
        EXPECT_TRUE(none.availableSpotColors().isEmpty());
    }

    const KyCategorization two = KyCategorization::createCalendarExampleCategory(false);
    EXPECT_EQ(two.value(CATEGORY_TYPE_EXAMPLE),
              (KyThematicCategorySet{KyThematicCategory::category1(), KyThematicCategory::category2()}));
    const KyCategorization three = KyCategorization::createCalendarExampleCategory(true);
    EXPECT_EQ(three.value(CATEGORY_TYPE_EXAMPLE).size(), 3);
    EXPECT_TRUE(three.value(CATEGORY_TYPE_EXAMPLE).contains(KyThematicCategory::category0()));
    EXPECT_TRUE(three.contains(CATEGORY_TYPE_SUBCATEGORY));
}

TEST(KyCategorizationTest, DebugText)
{
    const KyThematicCategorySet set{category("travel"), category("sea")};
    const KyCategorization categorization(set);
    const QString text = categorization.toDebugString();
    const QString expected = QStringLiteral("CATEGORY_TYPE_SUBCATEGORY: ") + set.toDataStringList().join(QLatin1Char('|'));
    EXPECT_EQ(text, expected);
    EXPECT_TRUE(text.contains(QStringLiteral("travel")) && text.contains(QStringLiteral("sea")));

    const QString two = withTypes({{CATEGORY_TYPE_GROUP, KyThematicCategorySet{category("g")}},
                                   {CATEGORY_TYPE_SPOTCOLOR, KyThematicCategorySet()}})
                            .toDebugString();
    EXPECT_TRUE(two.contains(QStringLiteral("CATEGORY_TYPE_GROUP: g")));
    EXPECT_TRUE(two.contains(QStringLiteral("CATEGORY_TYPE_SPOTCOLOR: ")));
    EXPECT_EQ(two.count(QStringLiteral("; ")), 1);
}

} // namespace
