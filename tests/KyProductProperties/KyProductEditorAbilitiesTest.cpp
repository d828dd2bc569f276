#include "KyProductEditorAbilities.h"

#include "KyElementFixture.h"
#include "KyJigTypeList.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

const KyJigType background(KyJigTypeBackground);
const KyJigType clipart(KyJigTypeClipart);
const KyJigType content(KyJigTypeContent);
const KyJigType layout(KyJigTypeLayout);

// What a product without editor abilities of its own offers.
void expectDefaults(const KyProductEditorAbilities &abilities)
{
    EXPECT_FALSE(abilities.hasAssistant());
    EXPECT_TRUE(abilities.isConvertable());
    EXPECT_EQ(abilities.pageNamingStyle().value(), KyPageNamingStyleUnset);
    EXPECT_EQ(abilities.editorStartPage(), 0);
    EXPECT_FALSE(abilities.dateRangeConstraint().enforce());
    EXPECT_FALSE(abilities.showChangeBaseDesignButton());
    for (const KyJigType &kind : KyJigTypeList::allElementTypes()) {
        EXPECT_TRUE(abilities.isJigEnabled(kind)) << qPrintable(kind.encode());
        EXPECT_FALSE(abilities.requiresExactArticle(kind)) << qPrintable(kind.encode());
        EXPECT_TRUE(abilities.allowedCategories(kind, KyPageType(KyPageTypeNormalPage)).isEmpty());
    }
    EXPECT_TRUE(abilities.canAlignBackgrounds());
    EXPECT_FALSE(abilities.canRotateBackgrounds());
    EXPECT_TRUE(abilities.fullBackgroundOnEachPage());
}

TEST(KyProductEditorAbilitiesTest, WithoutAbilitiesEverythingIsOffered)
{
    struct Case {
        const char *name;
        QDomElement element;
    };
    const Case cases[] = {
        {"default constructed", QDomElement()},
        {"malformed XML", loadElementFixture(QStringLiteral("editorAbilities-truncated.xml"))},
        {"name in other letter case", loadElementFixture(QStringLiteral("editorAbilities-wrong-name.xml"))},
        {"other element", parseElement(QStringLiteral(R"(<jigs><content enabled="false"/></jigs>)"))},
    };
    EXPECT_TRUE(cases[1].element.isNull());
    EXPECT_FALSE(cases[2].element.isNull());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const KyProductEditorAbilities abilities(c.element);
        ASSERT_NO_FATAL_FAILURE(expectDefaults(abilities));
        EXPECT_TRUE(abilities == KyProductEditorAbilities());
    }
    ASSERT_NO_FATAL_FAILURE(expectDefaults(KyProductEditorAbilities()));
}

TEST(KyProductEditorAbilitiesTest, ReadsTheAbilitiesOfAProduct)
{
    KyTest::MessageCapture capture;
    const KyProductEditorAbilities abilities(loadElementFixture(QStringLiteral("editorAbilities.xml")));
    EXPECT_TRUE(capture.warnings().isEmpty()) << "unknown kinds are skipped silently";

    EXPECT_TRUE(abilities.hasAssistant());
    EXPECT_FALSE(abilities.isConvertable());
    EXPECT_EQ(abilities.pageNamingStyle().value(), KyPageNamingStyleCalendar);
    EXPECT_EQ(abilities.editorStartPage(), 2);
    EXPECT_TRUE(abilities.showChangeBaseDesignButton());
    const int year = QDate::currentDate().year();
    EXPECT_TRUE(abilities.dateRangeConstraint().enforce());
    EXPECT_EQ(abilities.dateRangeConstraint().minimumAllowedDateSince(QDate()), QDate(year - 1, 1, 1));
    EXPECT_EQ(abilities.dateRangeConstraint().maximumAllowedDate(QDate()), QDate(year + 2, 1, 1));

    // "Hintergrund" is an alias of background.
    EXPECT_FALSE(abilities.canAlignBackgrounds());
    EXPECT_TRUE(abilities.canRotateBackgrounds());
    EXPECT_FALSE(abilities.fullBackgroundOnEachPage());
    // "CLIPART" in upper case.
    EXPECT_TRUE(abilities.requiresExactArticle(clipart));
    EXPECT_FALSE(abilities.requiresExactArticle(background));
    EXPECT_FALSE(abilities.isJigEnabled(content));
    EXPECT_TRUE(abilities.isJigEnabled(layout)) << "the later element of a kind replaces the earlier";
    EXPECT_TRUE(abilities.isJigEnabled(KyJigType(KyJigTypeFrame))) << "kinds without entry are enabled";
    EXPECT_TRUE(abilities.isJigEnabled(KyJigType(KyJigTypeEnum(KyJigTypeContent | KyJigTypeClipart))))
        << "kinds are looked up by exact value";

    // Categories are stored per bit of the page type: "cover" itself finds nothing.
    EXPECT_TRUE(abilities.allowedCategories(clipart, KyPageType(KyPageTypeCover)).isEmpty());
    EXPECT_EQ(abilities.allowedCategories(clipart, KyPageType(KyPageTypeSpine)).size(), 2);
    EXPECT_EQ(abilities.allowedCategories(clipart, KyPageType(KyPageTypeSlipcaseBackCover)).size(), 2);
    EXPECT_EQ(abilities.allowedCategories(clipart, KyPageType(KyPageTypeNormalPage)).size(), 2);
    EXPECT_TRUE(abilities.allowedCategories(clipart, KyPageType(KyPageTypeEmptyPage)).isEmpty());
    EXPECT_TRUE(abilities.allowedCategories(background, KyPageType(KyPageTypeSpine)).isEmpty());

    EXPECT_FALSE(abilities == KyProductEditorAbilities());
}

TEST(KyProductEditorAbilitiesTest, BadValuesFallBackToTheirDefaults)
{
    const KyProductEditorAbilities abilities(loadElementFixture(QStringLiteral("editorAbilities-bad-values.xml")));
    EXPECT_FALSE(abilities.hasAssistant());
    EXPECT_TRUE(abilities.isConvertable());
    EXPECT_EQ(abilities.pageNamingStyle().value(), KyPageNamingStyleUnset);
    EXPECT_EQ(abilities.editorStartPage(), 0);
    EXPECT_FALSE(abilities.dateRangeConstraint().enforce());
    EXPECT_FALSE(abilities.showChangeBaseDesignButton());
    EXPECT_TRUE(abilities.canAlignBackgrounds());
    EXPECT_FALSE(abilities.canRotateBackgrounds());
    EXPECT_TRUE(abilities.fullBackgroundOnEachPage());
    EXPECT_TRUE(abilities.isJigEnabled(background));
    EXPECT_FALSE(abilities.requiresExactArticle(background));
    // The element named "unknown" names kind 0 and is skipped.
    EXPECT_TRUE(abilities.isJigEnabled(KyJigType(KyJigTypeUnknown)));
    for (KyPageTypeEnum pageType : {KyPageTypeSpine, KyPageTypeNormalPage, KyPageTypeNone})
        EXPECT_TRUE(abilities.allowedCategories(background, KyPageType(pageType)).isEmpty()) << pageType;
}

TEST(KyProductEditorAbilitiesTest, JigAbilitiesKeepCategoryNamesAsWritten)
{
    const QDomElement clipartElement = loadElementFixture(QStringLiteral("editorAbilities.xml"))
                                           .firstChildElement(QStringLiteral("jigs"))
                                           .firstChildElement(QStringLiteral("CLIPART"));
    ASSERT_FALSE(clipartElement.isNull());
    const KyJigEditorAbilities abilities(clipartElement);
    EXPECT_TRUE(abilities.isEnabled());
    EXPECT_TRUE(abilities.alignable());
    EXPECT_FALSE(abilities.rotatable());
    EXPECT_TRUE(abilities.fullOnEachPage());
    EXPECT_TRUE(abilities.requiresExactArticle());
    EXPECT_EQ(abilities.allowedCategories(KyPageType(KyPageTypeNormalPage)), QStringList({"travel", " family"}));
    EXPECT_EQ(abilities.allowedCategories(KyPageType(KyPageTypeLeather)), QStringList({"animals", "plants"}));
    EXPECT_TRUE(abilities.allowedCategories(KyPageType(KyPageTypeCover)).isEmpty());

    const QDomElement later = parseElement(QStringLiteral(
        R"(<clipart exactArticle="yes"><categories pageType="spine,normal">a</categories>
                                       <categories pageType="spine">b,,c</categories></clipart>)"));
    const KyJigEditorAbilities replaced(later);
    EXPECT_EQ(replaced.allowedCategories(KyPageType(KyPageTypeSpine)), QStringList({"b", "c"}));
    EXPECT_EQ(replaced.allowedCategories(KyPageType(KyPageTypeNormalPage)), QStringList({"a"}));

    EXPECT_TRUE(KyJigEditorAbilities(parseElement(QStringLiteral("<clipart/>"))) == KyJigEditorAbilities());
    EXPECT_FALSE(replaced == abilities);
    EXPECT_FALSE(KyJigEditorAbilities(parseElement(QStringLiteral(R"(<clipart rotatable="yes"/>)")))
                 == KyJigEditorAbilities());
}

TEST(KyProductEditorAbilitiesTest, EqualityIgnoresTheDateRange)
{
    const auto read = [](const char *xml) { return KyProductEditorAbilities(parseElement(QString::fromLatin1(xml))); };
    const KyProductEditorAbilities plain = read(R"(<editorAbilities><startPage>1</startPage></editorAbilities>)");
    EXPECT_TRUE(plain == read(R"(<editorAbilities><startPage>1</startPage>
        <dateRangeConstraint isEnforced="true" maximumFromCurrentYear="3"/></editorAbilities>)"));
    EXPECT_FALSE(plain == read(R"(<editorAbilities><startPage>2</startPage></editorAbilities>)"));
    EXPECT_FALSE(plain == read(R"(<editorAbilities><startPage>1</startPage>
        <jigs><clipart exactArticle="yes"/></jigs></editorAbilities>)"));
    EXPECT_FALSE(plain == read(R"(<editorAbilities><startPage>1</startPage>
        <pageNamingStyle>book</pageNamingStyle></editorAbilities>)"));
}

TEST(KyProductEditorAbilitiesTest, MovedFromAbilitiesStayUsable)
{
    KyProductEditorAbilities source(loadElementFixture(QStringLiteral("editorAbilities.xml")));
    const KyProductEditorAbilities moved(std::move(source));
    EXPECT_FALSE(moved.isJigEnabled(content));
    ASSERT_NO_FATAL_FAILURE(expectDefaults(source));

    KyProductEditorAbilities target;
    target = KyProductEditorAbilities(loadElementFixture(QStringLiteral("editorAbilities.xml")));
    KyProductEditorAbilities other(target);
    target = std::move(other);
    EXPECT_TRUE(target.hasAssistant());
    ASSERT_NO_FATAL_FAILURE(expectDefaults(other));
    other = moved;
    EXPECT_TRUE(other == moved);
}

} // namespace
