#include "KyContextTranslator.h"
#include "KyDirectoryName.h"
#include "KyDlpType.h"

#include <gtest/gtest.h>

namespace {

constexpr qint32 flag = KyDlpTypeFilterLinnenCapable;

struct PortalCase {
    const char *name;
    qint32 value;
    QString visibleName;
    QString queryValue;
    KyDirectoryNameEnum folder;
    KyDirectoryNameEnum calendarFolder;
};

} // namespace

TEST(KyDlpTypeTest, NamesQueriesAndFoldersIgnoreTheFilterFlag)
{
    const PortalCase cases[] = {
        {"background", KyDlpTypeBackground, QString::fromUtf8("Hintergründe"), "background",
         KyDirectoryNameBackgrounds, KyDirectoryNameBackgrounds},
        {"template", KyDlpTypeTemplate, "Designs", "template", KyDirectoryNameTemplates,
         KyDirectoryNameCalendarTemplates},
        {"template with flag", KyDlpTypeTemplate | flag, "Designs", "template", KyDirectoryNameTemplates,
         KyDirectoryNameCalendarTemplates},
        {"clipart", KyDlpTypeClipart, "Cliparts", "clipart", KyDirectoryNameCliparts, KyDirectoryNameCliparts},
        {"mask with flag", KyDlpTypeMask | flag, "Masken & Rahmen", "mask", KyDirectoryNameCliparts,
         KyDirectoryNameCliparts},
        {"style", KyDlpTypeStyleV2, "Stile", "style_v2", KyDirectoryNameStyles, KyDirectoryNameStyles},
        {"layout collection", KyDlpTypeLayoutCollection, "", "layoutcollection",
         KyDirectoryNameLayoutCollections, KyDirectoryNameLayoutCollections},
        {"form parameters", KyDlpTypeFormParameterData, "", "form_parameter_data", KyDirectoryNameFormParameters,
         KyDirectoryNameFormParameters},
        {"predefined project", KyDlpTypePredefinedProject, "", "predefined_project", KyDirectoryNameTemplates,
         KyDirectoryNameTemplates},
        {"storybook is asked for as a style", KyDlpTypeStorybook, "Buchvorlagen", "style_v2", KyDirectoryNameNone,
         KyDirectoryNameNone},
        {"storybook within a combination", KyDlpTypeStorybook | KyDlpTypeClipart, "", "style_v2",
         KyDirectoryNameNone, KyDirectoryNameNone},
        {"combination", KyDlpTypeBackground | KyDlpTypeClipart, "", "", KyDirectoryNameNone, KyDirectoryNameNone},
        {"flag alone", flag, "", "", KyDirectoryNameNone, KyDirectoryNameNone},
        {"none", 0, "", "", KyDirectoryNameNone, KyDirectoryNameNone},
    };
    for (const PortalCase &c : cases) {
        SCOPED_TRACE(c.name);
        const KyDlpType type{KyDlpTypeEnum(c.value)};
        EXPECT_EQ(type.visibleName(), c.visibleName);
        EXPECT_EQ(type.queryValue(), c.queryValue);
        EXPECT_EQ(type.dlpPath(false), KyDirectoryName(c.folder).name());
        EXPECT_EQ(type.dlpPath(true), KyDirectoryName(c.calendarFolder).name());
        EXPECT_EQ(type.dlpPath(false).isEmpty(), c.folder == KyDirectoryNameNone);
    }
    EXPECT_NE(KyDlpType(KyDlpTypeTemplate).dlpPath(true), KyDlpType(KyDlpTypeTemplate).dlpPath(false));
}

TEST(KyDlpTypeTest, DescribeListsNumberAndEveryBitsKeyword)
{
    EXPECT_EQ(KyDlpType(KyDlpTypeEnum(0x201)).describe(), "513 | background, filter_linnen_capable");
    EXPECT_EQ(KyDlpType(KyDlpTypeStyleV2).describe(), "2 | style_v2");
    EXPECT_EQ(KyDlpType().describe(), "0 | ");
}

TEST(KyDlpTypeTest, OnlyAPlainLayoutCollectionHidesTheButton)
{
    EXPECT_TRUE(KyDlpType(KyDlpTypeLayoutCollection).dlpButtonForbidden());
    EXPECT_FALSE(KyDlpType(KyDlpTypeEnum(KyDlpTypeLayoutCollection | flag)).dlpButtonForbidden());
    EXPECT_FALSE(KyDlpType(KyDlpTypeTemplate).dlpButtonForbidden());
}

TEST(KyDlpTypeTest, TranslatesInItsOwnContext)
{
    KyContextTranslator translator;
    EXPECT_EQ(KyDlpType(KyDlpTypeClipart).visibleName(), "KyDlpType|Cliparts");
    EXPECT_EQ(KyDlpType::tr("Stile"), "KyDlpType|Stile");
}
