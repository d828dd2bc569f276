#include "KyThematicCategoryList.h"
#include "KyThematicCategorySet.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The environment of KyThematicCategoryTest.cpp gives these tests the
// category fixtures ("colors.xml", German translations).

KyThematicCategory setCategory(const char *internalName, const char *visibleName = "")
{
    return KyThematicCategory(QString::fromUtf8(internalName), QString::fromUtf8(visibleName));
}

QStringList sortedNames(const KyThematicCategorySet &set)
{
    QStringList names = set.toDataStringList();
    names.sort();
    return names;
}

QStringList names(const QList<KyThematicCategory> &list)
{
    QStringList result;
    for (const KyThematicCategory &c : list)
        result << c.internalName();
    return result;
}

struct CsvCase
{
    const char *label;
    QString text;
    QStringList names;
};

// Failure messages name the row instead of dumping its bytes.
void PrintTo(const CsvCase &row, std::ostream *os)
{
    *os << row.label;
}

class KyThematicCategorySetCsv : public ::testing::TestWithParam<CsvCase>
{
};

const CsvCase csvCases[] = {
    {"empty", QString(), {}},
    {"onlyCommas", QStringLiteral(",,,"), {}},
    {"emptyPartsAround", QStringLiteral(",Reisen,,Meer,"), {QStringLiteral("Meer"), QStringLiteral("Reisen")}},
    {"spacesStay", QStringLiteral("Reisen, Meer"), {QStringLiteral(" Meer"), QStringLiteral("Reisen")}},
    {"sameNameOnce", QStringLiteral("Gold,Gold"), {QStringLiteral("Gold")}},
    {"otherCaseIsTheSameMember", QStringLiteral("Gold,GOLD"), {QStringLiteral("Gold")}},
    {"semicolonIsNoSeparator", QStringLiteral("Reisen;Meer"), {QStringLiteral("Reisen;Meer")}},
};

TEST_P(KyThematicCategorySetCsv, buildsTheNamedCategories)
{
    EXPECT_EQ(sortedNames(KyThematicCategorySet::buildFromCSV(GetParam().text)), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(Texts, KyThematicCategorySetCsv, ::testing::ValuesIn(csvCases),
                         [](const ::testing::TestParamInfo<CsvCase> &info) { return std::string(info.param.label); });

TEST(KyThematicCategorySet, constructionAddsEachVisibleNameOnce)
{
    EXPECT_EQ(KyThematicCategorySet(QStringList{QStringLiteral("Gold"), QStringLiteral("Gold")}).size(), 1);
    EXPECT_TRUE(KyThematicCategorySet().isEmpty());
    EXPECT_TRUE(KyThematicCategorySet(QStringList()).isEmpty());

    const KyThematicCategorySet fromList(QList<KyThematicCategory>{setCategory("Reisen"), setCategory("Meer"), setCategory("Reisen")});
    EXPECT_EQ(sortedNames(fromList), (QStringList{QStringLiteral("Meer"), QStringLiteral("Reisen")}));

    // Names are translated like any category built without a visible name.
    const KyThematicCategorySet translated(QStringList{QStringLiteral("category-last-downloaded")});
    EXPECT_TRUE(translated.contains(KyThematicCategory::newInstalledCategory()));
    EXPECT_EQ(translated.begin()->visibleName(), QStringLiteral("Neu installiert"));
}

TEST(KyThematicCategorySet, containsComparesVisibleNamesExactly)
{
    const KyThematicCategorySet set{setCategory("Reisen")};
    const KyThematicCategory otherCase = setCategory("x", "reisen");
    ASSERT_EQ(otherCase, setCategory("Reisen"));
    EXPECT_TRUE(static_cast<const QSet<KyThematicCategory> &>(set).contains(otherCase)) << "the base finds it";
    EXPECT_FALSE(set.contains(otherCase));
    EXPECT_TRUE(set.contains(setCategory("y", "Reisen")));
    EXPECT_TRUE(set.isCategory(setCategory("Reisen")));
    EXPECT_FALSE(set.isCategory(otherCase));
}

TEST(KyThematicCategorySet, setAgainstSetTests)
{
    const KyThematicCategorySet set{setCategory("Reisen"), setCategory("Meer")};
    const KyThematicCategorySet empty;
    EXPECT_TRUE(set.contains(empty));
    EXPECT_FALSE(set.containsAtLeastOne(empty));
    EXPECT_TRUE(set.contains(KyThematicCategorySet{setCategory("Meer")}));
    EXPECT_FALSE(set.contains(KyThematicCategorySet{setCategory("Meer"), setCategory("Berge")}));
    EXPECT_TRUE(set.containsAtLeastOne(KyThematicCategorySet{setCategory("Meer"), setCategory("Berge")}));
    EXPECT_FALSE(set.containsAtLeastOne(KyThematicCategorySet{setCategory("meer", "meer")}));
    EXPECT_TRUE(empty.contains(empty));
}

TEST(KyThematicCategorySet, testsOnPredefinedCategories)
{
    const KyThematicCategorySet empty;
    const KyThematicCategorySet favouritesAndTheme{KyThematicCategory::favourites(), KyThematicCategory::suggestedByAI(),
                                                   setCategory("Meer")};
    EXPECT_TRUE(favouritesAndTheme.containsOnlyFavouritesAnd(KyThematicCategorySet{setCategory("Meer")}));
    EXPECT_FALSE(favouritesAndTheme.containsOnlyFavouritesAnd(KyThematicCategorySet{setCategory("Berge")}));
    EXPECT_TRUE(empty.containsOnlyFavouritesAnd(empty));

    EXPECT_TRUE(KyThematicCategorySet::allKnownSpotColorCategoriesSet().containsOnlySpotColorCategories());
    EXPECT_FALSE((KyThematicCategorySet{KyThematicCategory::gold(), setCategory("Meer")}).containsOnlySpotColorCategories());
    EXPECT_TRUE(empty.containsOnlySpotColorCategories());

    EXPECT_TRUE(KyThematicCategorySet::allCategorySet().containsCategoryAll());
    EXPECT_FALSE((KyThematicCategorySet{setCategory("alle anzeigen")}).containsCategoryAll());

    EXPECT_TRUE((KyThematicCategorySet{KyThematicCategory::multiColor()}).isOnlyMultiColor());
    EXPECT_FALSE((KyThematicCategorySet{KyThematicCategory::multiColor(), KyThematicCategory::gold()}).isOnlyMultiColor());
    EXPECT_TRUE((KyThematicCategorySet{KyThematicCategory::suggestedByAI()}).isOnlySuggestedByAI());
    EXPECT_FALSE(empty.isOnlySuggestedByAI());
    // Built on each call, yet one fresh category stands for the other.
    EXPECT_TRUE((KyThematicCategorySet{KyThematicCategory::fitsToStyleV2Category()}).isOnlyFitsToStyleV2Category());
}

TEST(KyThematicCategorySet, predefinedSets)
{
    const struct
    {
        const char *label;
        KyThematicCategorySet set;
        QStringList names;
    } cases[] = {
        {"allCategorySet", KyThematicCategorySet::allCategorySet(), {QStringLiteral("Alle anzeigen")}},
        {"spotColours", KyThematicCategorySet::allKnownSpotColorCategoriesSet(),
         {QStringLiteral("Effektlack"), QStringLiteral("Gold"), QStringLiteral("Metallic Effekt"),
          QString::fromUtf8("Roségold"), QStringLiteral("Silber")}},
        {"categories01", KyThematicCategorySet::createCategories01(), {QStringLiteral("0"), QStringLiteral("1")}},
        {"recycleBin", KyThematicCategorySet::createRecycleBinCategory(), {QStringLiteral("Papierkorb")}},
        {"special", KyThematicCategorySet::specialCategories(),
         {QStringLiteral("Alle anzeigen"), QStringLiteral("Favoriten"), QStringLiteral("InterneMasken"),
          QStringLiteral("InterneRahmen"), QStringLiteral("Multicolor"), QStringLiteral("Papierkorb")}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(sortedNames(row.set), row.names);
    }
}

TEST(KyThematicCategorySet, fromSpotColorsMapsUnknownValuesToTheEmptyCategory)
{
    const KyThematicCategorySet set = KyThematicCategorySet::fromSpotColors(
        {KySpotColor(KySpotColorGold), KySpotColor(KySpotColorNone), KySpotColor(static_cast<KySpotColorEnum>(32))});
    EXPECT_EQ(sortedNames(set), (QStringList{QString(), QStringLiteral("Gold")}));
}

TEST(KyThematicCategorySet, insertions)
{
    KyThematicCategorySet set;
    EXPECT_FALSE(set.insertOnlyOnce(setCategory("Meer")));
    EXPECT_TRUE(set.insertOnlyOnce(setCategory("x", "Meer")));
    EXPECT_EQ(set.size(), 1);

    set.insertNonEmpty(KyThematicCategory());
    set.insertNonEmpty(setCategory("", "sichtbar"));
    EXPECT_EQ(set.size(), 1);
    set.insertNonEmpty(setCategory("Berge"));
    EXPECT_EQ(set.size(), 2);

    set.insertCategoryVarious();
    EXPECT_EQ(sortedNames(set), (QStringList{QStringLiteral("Berge"), QStringLiteral("Meer")}));
    KyThematicCategorySet empty;
    empty.insertCategoryVarious();
    EXPECT_EQ(sortedNames(empty), QStringList{QStringLiteral("Sonstige")});

    const KyThematicCategorySet withFavourites = set.plusFavourites();
    EXPECT_TRUE(withFavourites.contains(KyThematicCategory::favourites()));
    EXPECT_FALSE(set.contains(KyThematicCategory::favourites()));
}

TEST(KyThematicCategorySet, subtractGoesByInternalName)
{
    KyThematicCategorySet set{KyThematicCategory::gold(), setCategory("Reisen", "Meer"), setCategory("Berge")};
    KyThematicCategorySet &result = set.subtract(KyThematicCategorySet{setCategory("Gold", "ganz anders"), setCategory("X", "Meer")});
    EXPECT_EQ(&result, &set);
    EXPECT_EQ(sortedNames(set), (QStringList{QStringLiteral("Berge"), QStringLiteral("Reisen")}));
    EXPECT_EQ(sortedNames(set.subtract(KyThematicCategorySet{setCategory("berge")})), sortedNames(set)) << "case matters";
}

struct PreferredCase
{
    const char *label;
    // Built when the test runs: categories must not be made before the
    // test environment has chosen the resources.
    std::function<KyThematicCategorySet()> set;
    bool preferMultiColor;
    QStringList acceptable;
};

void PrintTo(const PreferredCase &row, std::ostream *os)
{
    *os << row.label;
}

class KyThematicCategorySetPreferred : public ::testing::TestWithParam<PreferredCase>
{
};

using C = KyThematicCategory;

// Which of several remaining members comes first is not defined, so some
// rows accept any of them.
const PreferredCase preferredCases[] = {
    {"emptySet", [] { return KyThematicCategorySet(); }, false, {QString()}},
    {"onlySpecial", [] { return KyThematicCategorySet{C::favourites(), C::recycleBin()}; }, false,
     {QStringLiteral("Favoriten"), QStringLiteral("Papierkorb")}},
    {"themeBeatsSpecial", [] { return KyThematicCategorySet{C::favourites(), setCategory("Meer")}; }, false,
     {QStringLiteral("Meer")}},
    {"multiColorWhenAsked", [] { return KyThematicCategorySet{C::multiColor(), setCategory("Meer")}; }, true,
     {QStringLiteral("Multicolor")}},
    {"themeWhenNotAsked", [] { return KyThematicCategorySet{C::multiColor(), setCategory("Meer")}; }, false,
     {QStringLiteral("Meer")}},
    {"userClipartsWin", [] { return KyThematicCategorySet{C::userCliparts(), C::userBookStyles(), C::multiColor()}; }, true,
     {QStringLiteral("Meine Cliparts")}},
    {"userBookStylesNext", [] { return KyThematicCategorySet{C::userBookStyles(), C::multiColor(), setCategory("Meer")}; }, true,
     {QStringLiteral("Meine Buchvorlagen")}},
};

TEST_P(KyThematicCategorySetPreferred, picksTheCategoryThatStandsForTheSet)
{
    const KyThematicCategory preferred = GetParam().set().preferredCategory(GetParam().preferMultiColor);
    EXPECT_TRUE(GetParam().acceptable.contains(preferred.internalName())) << preferred.internalName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sets, KyThematicCategorySetPreferred, ::testing::ValuesIn(preferredCases),
                         [](const ::testing::TestParamInfo<PreferredCase> &info) { return std::string(info.param.label); });

TEST(KyThematicCategorySet, spotColorOfTheOnlyMember)
{
    EXPECT_EQ(KyThematicCategorySet{KyThematicCategory::gold()}.spotColor(), KySpotColor(KySpotColorGold));
    EXPECT_EQ((KyThematicCategorySet{KyThematicCategory::gold(), KyThematicCategory::silver()}).spotColor(),
              KySpotColor(KySpotColorNone));
    EXPECT_EQ(KyThematicCategorySet().spotColor(), KySpotColor(KySpotColorNone));
    EXPECT_EQ(KyThematicCategorySet{setCategory("Meer")}.spotColor(), KySpotColor());
}

TEST(KyThematicCategorySet, toXmlAppendsOneSubcategoryPerMember)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("categories"));
    document.appendChild(element);
    element.appendChild(document.createElement(QStringLiteral("existing")));

    KyThematicCategorySet().toXml(element);
    EXPECT_EQ(element.childNodes().size(), 1);

    KyThematicCategorySet{setCategory("Reisen", "Urlaub"), setCategory(" Meer")}.toXml(element);
    QStringList written;
    for (QDomElement child = element.firstChildElement(QStringLiteral("subcategory")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("subcategory")))
        written << child.text();
    written.sort();
    EXPECT_EQ(written, (QStringList{QStringLiteral(" Meer"), QStringLiteral("Reisen")}));
    EXPECT_EQ(element.firstChildElement().tagName(), QStringLiteral("existing"));
    EXPECT_EQ(element.attributes().size(), 0);

    // What is written reads back as the same set.
    EXPECT_EQ(sortedNames(KyThematicCategorySet(written)), written);
}

TEST(KyThematicCategorySet, debugOutput)
{
    QString empty;
    QDebug(&empty) << KyThematicCategorySet();
    EXPECT_EQ(empty.trimmed(), QStringLiteral("EMPTY!"));

    QString one;
    QDebug(&one) << KyThematicCategorySet{setCategory("Reisen", "Urlaub")};
    EXPECT_EQ(one.trimmed(), QStringLiteral("Category name: Reisen visible name: Urlaub"));
}

TEST(KyThematicCategoryList, iconsAndPrimaryCategories)
{
    KyThematicCategoryList list(QList<KyThematicCategory>{setCategory("Meer"), KyThematicCategory::frames(), setCategory("Berge"),
                                                          KyThematicCategory::passpartouts(), setCategory("Wald")});
    EXPECT_FALSE(list.containsCategoryWithIcon());
    list.removePrimaryCategories();
    EXPECT_EQ(names(list), (QStringList{QStringLiteral("Meer"), QStringLiteral("Berge"), QStringLiteral("Wald")}));

    list.append(setCategory("irgendwas", "silber"));
    EXPECT_TRUE(list.containsCategoryWithIcon());
    EXPECT_EQ(KyThematicCategoryList(KyThematicCategorySet{setCategory("Meer")}).size(), 1);
}

TEST(KyThematicCategoryList, sortByColorPutsGreysFirstThenHues)
{
    KyThematicCategoryList list(QList<KyThematicCategory>{setCategory("Blau"), setCategory("Magenta"), setCategory("Grau"), setCategory("Rot")});
    list.sortByColor();
    EXPECT_EQ(names(list), (QStringList{QStringLiteral("Grau"), QStringLiteral("Rot"), QStringLiteral("Magenta"),
                                        QStringLiteral("Blau")}));
}

} // namespace
