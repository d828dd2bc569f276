#include "KyJigType.h"
#include "KyJigTypeList.h"

#include "../KyProductBase/KyContextTranslator.h"
#include "../KyProductBase/KyKeywordRoundTrip.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

TEST(KyJigTypeTest, EveryKeywordRoundTrips)
{
    expectKeywordRoundTrip<KyJigType>("KyJigType", {
        {KyJigTypeUnknown, "unknown", {}},
        {KyJigTypeBackground, "background", {"background_refinement", "backgrounds", "Hintergrund", "HINTERGRUND", "hintergrund"}},
        {KyJigTypeContent, "content", {"contents"}},
        {KyJigTypeClipart, "clipart", {"cliparts"}},
        {KyJigTypeLayout, "layout", {"Layouts", "layouts"}},
        {KyJigTypePassepartout, "passepartout", {"fading", "masks"}},
        {KyJigTypeStylesV2, "styles_v2", {}},
        {KyJigTypeFrame, "frame", {"Rahmen", "rahmen"}},
        {KyJigTypeFramePassepartout, "frame_passepartout", {}},
        {KyJigTypeFrameGlas, "frame_glas", {}},
        {KyJigTypeWallHolder, "wallholder", {}},
        {KyJigTypeStorybook, "storybook", {}},
        {KyJigTypeVariantTemplate, "variant_template", {}},
        {KyJigTypeTheme, "JIG_TYPE_THEME", {"jig_type_theme"}},
    });
    EXPECT_EQ(KyJigType().allKnownKeywords().size(), 23);
    EXPECT_EQ(KyJigType(KyJigTypeEnum(32)).encode(), QString()) << "bit 32 is unused";

    KyTest::MessageCapture capture;
    EXPECT_EQ(KyJigType(QStringLiteral("background, clipart")).value(), 3);
    EXPECT_EQ(KyJigType(QStringLiteral("nonsense")).value(), KyJigTypeUnknown);
    EXPECT_TRUE(capture.warnings().isEmpty());
}

// Each kind's display name, portal type and downloadability; the last rows
// are the kinds without a portal type, the unused bit and a combination.
TEST(KyJigTypeTest, DisplayNamesAndPortalTypes)
{
    struct Case {
        qint32 kind;
        const char *describe;
        KyDlpTypeEnum dlpType;
        bool downloadable;
    };
    const Case cases[] = {
        {KyJigTypeUnknown, "", KyDlpTypeNone, false},
        {KyJigTypeBackground, "Hintergrund", KyDlpTypeBackground, true},
        {KyJigTypeContent, "Design", KyDlpTypeTemplate, true},
        {KyJigTypeClipart, "Clipart", KyDlpTypeClipart, true},
        {KyJigTypeLayout, "Layout", KyDlpTypeLayoutCollection, true},
        {KyJigTypePassepartout, "Maske", KyDlpTypeMask, true},
        {KyJigTypeStylesV2, "Stil", KyDlpTypeStyleV2, true},
        {KyJigTypeFrame, "Rahmen", KyDlpTypeNone, false},
        {KyJigTypeFramePassepartout, "Passepartout", KyDlpTypeNone, false},
        {KyJigTypeFrameGlas, "Glas", KyDlpTypeNone, false},
        {KyJigTypeWallHolder, "Wandhalterung", KyDlpTypeNone, false},
        {KyJigTypeStorybook, "Buchvorlage", KyDlpTypeStorybook, false},
        {KyJigTypeVariantTemplate, "", KyDlpTypeNone, false},
        {KyJigTypeTheme, "Design", KyDlpTypeTemplate, true},
        {32, "", KyDlpTypeNone, false},
        {KyJigTypeBackground | KyJigTypeClipart, "", KyDlpTypeNone, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        const KyJigType kind{KyJigTypeEnum(c.kind)};
        EXPECT_EQ(kind.describe(), QString::fromUtf8(c.describe));
        EXPECT_EQ(kind.dlpType().value(), c.dlpType);
        EXPECT_EQ(kind.isDownloadable(), c.downloadable);
    }
}

TEST(KyJigTypeTest, DisplayNamesAreTranslatedInTheirOwnContext)
{
    KyContextTranslator translator;
    EXPECT_EQ(KyJigType(KyJigTypePassepartout).describe(), "KyJigType|Maske");
    EXPECT_EQ(KyJigType(KyJigTypeTheme).describe(), "KyJigType|Design");
    EXPECT_EQ(KyJigType(KyJigTypeVariantTemplate).describe(), QString());
    EXPECT_EQ(KyJigType::tr("Stil"), "KyJigType|Stil");
    EXPECT_EQ(KyJigType::trUtf8("Stil"), "KyJigType|Stil");
}

// The portal's "template" type stands for content and theme alike; content
// is the one answer.
TEST(KyJigTypeTest, KindFromPortalType)
{
    struct Case {
        KyDlpTypeEnum dlpType;
        KyJigTypeEnum kind;
    };
    const Case cases[] = {
        {KyDlpTypeBackground, KyJigTypeBackground},
        {KyDlpTypeStyleV2, KyJigTypeStylesV2},
        {KyDlpTypeTemplate, KyJigTypeContent},
        {KyDlpTypeClipart, KyJigTypeClipart},
        {KyDlpTypeMask, KyJigTypePassepartout},
        {KyDlpTypeLayoutCollection, KyJigTypeLayout},
        {KyDlpTypeStorybook, KyJigTypeStorybook},
        {KyDlpTypeFormParameterData, KyJigTypeUnknown},
        {KyDlpTypePredefinedProject, KyJigTypeUnknown},
        {KyDlpTypeFilterLinnenCapable, KyJigTypeUnknown},
        {KyDlpTypeNone, KyJigTypeUnknown},
        {KyDlpTypeEnum(KyDlpTypeBackground | KyDlpTypeClipart), KyJigTypeUnknown},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dlpType);
        EXPECT_EQ(KyJigType::createFromDlpType(KyDlpType(c.dlpType)).value(), c.kind);
    }
}

// Run in child processes by the next test, each with another hash seed.
TEST(KyJigTypeTest, TemplatePortalTypeGivesContent)
{
    EXPECT_EQ(KyJigType::createFromDlpType(KyDlpType(KyDlpTypeTemplate)).value(), KyJigTypeContent);
}

// With a hash walk, some of these seeds give content and others theme.
TEST(KyJigTypeTest, KindFromPortalTypeDoesNotDependOnTheHashSeed)
{
    const QStringList seeds = {"0", "2654435769", "305419896", "3735928559", "3405705229", "195936478"};
    for (const QString &seed : seeds) {
        SCOPED_TRACE(seed.toStdString());
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_HASH_SEED"), seed);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=KyJigTypeTest.TemplatePortalTypeGivesContent")});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0) << qPrintable(output);
        EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test"))) << qPrintable(output);
    }
}

TEST(KyJigTypeTest, Catalogues)
{
    const KyJigTypeList all = KyJigTypeList::allElementTypes();
    const QList<qint32> allExpected = {0, 1, 2, 4, 8, 16, 64, 2048};
    ASSERT_EQ(all.size(), allExpected.size());
    for (int i = 0; i < all.size(); ++i)
        EXPECT_EQ(all.at(i).value(), allExpected.at(i)) << "position " << i;

    const KyJigTypeList downloadable = KyJigTypeList::allDownloadableElementTypes();
    const QList<qint32> downloadableExpected = {1, 2, 4, 16, 64, 2048, 8};
    ASSERT_EQ(downloadable.size(), downloadableExpected.size());
    for (int i = 0; i < downloadable.size(); ++i)
        EXPECT_EQ(downloadable.at(i).value(), downloadableExpected.at(i)) << "position " << i;
}

} // namespace
