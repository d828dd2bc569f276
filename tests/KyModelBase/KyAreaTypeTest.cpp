#include "KyAreaType.h"

#include "KyTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(KyAreaTypeTest, DecodesAliasesAndNamedSetsAndEncodesTheCanonicalKeyword)
{
    struct Case
    {
        const char *text;
        int value;
        const char *encoded;
    };
    const Case cases[] = {
        {"FreeTextArea", 32, "textarea"},
        {"calendararea", 64, "calendariumarea"},
        {"unusablearea", 0x5566, "usablearea"},
        {"usablearea", 0x5566, "usablearea"},
        {"allareatypes", 0x7F67, "allareatypes"},
        {"abstracttextarea", 0x2460, "abstracttextarea"},
        {"contentareas", 0x4022, "contentareas"},
        {"abstractimagearea", 6, "abstractimagearea"},
        {" osm ", 0x4000, "osm"},
        {"nullarea", 1, "nullarea"},
        {"", 0, ""},
        {"nonsense", 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const KyAreaType type(QString::fromLatin1(c.text));
        EXPECT_EQ(int(type.value()), c.value);
        EXPECT_EQ(type.encode(), QString::fromLatin1(c.encoded));
    }
}

TEST(KyAreaTypeTest, ListsTheKindsOfANamedSetInBitOrder)
{
    EXPECT_EQ(KyAreaType(KyAreaTypeUsableArea).encodeCSV(),
              QStringLiteral("imagearea, imagebackgroundarea, textarea, calendariumarea, clipartarea, svgarea, "
                             "qrcodearea, osm"));
    // The list reads back as the same set.
    EXPECT_EQ(KyAreaType(KyAreaType(KyAreaTypeAllAreaTypes).encodeCSV()).value(), KyAreaTypeAllAreaTypes);
}

TEST(KyAreaTypeTest, StacksPicturesTogetherAndEveryOtherKindOnItsOwn)
{
    struct Case
    {
        KyAreaTypeEnum type;
        int group;
        int widenedGroup;
        int minimum;
    };
    const Case cases[] = {
        {KyAreaTypeNullArea, 0x4502, 0x4522, 100},
        {KyAreaTypeImageArea, 0x4502, 0x4522, 100},
        {KyAreaTypeClipartArea, 0x4502, 0x4522, 100},
        {KyAreaTypeSvgArea, 0x4502, 0x4522, 100},
        {KyAreaTypeOsm, 0x4502, 0x4522, 100},
        {KyAreaTypeTextArea, 0x20, 0x4522, 7000},
        {KyAreaTypeSpineTextArea, 0x2000, 0x2000, 7000},
        {KyAreaTypeImageBackgroundArea, 4, 4, 0},
        {KyAreaTypeCalendariumArea, 64, 64, 800},
        {KyAreaTypeSpineLogoArea, 512, 512, 6999},
        {KyAreaTypeQrCodeArea, 4096, 4096, 10000},
    };
    for (const Case &c : cases) {
        const KyAreaType type(c.type);
        SCOPED_TRACE(type.encode().toStdString());
        EXPECT_EQ(int(type.expandedToZPositionGroup(false).value()), c.group);
        EXPECT_EQ(int(type.expandedToZPositionGroup(true).value()), c.widenedGroup);
        EXPECT_EQ(type.zPositionMinimum(false), c.minimum);
    }
}

TEST(KyAreaTypeTest, TheRunOptionDecidesWhetherTextsStackWithPictures)
{
    KyTest::ScopedEnvironment runOptions("KY_RUN_OPTIONS", "3, 17");
    const KyAreaType text(KyAreaTypeTextArea);
    EXPECT_EQ(int(text.expandedToZPositionGroup().value()), 0x20);
    EXPECT_EQ(text.zPositionMinimum(), 7000);
    qputenv("KY_RUN_OPTIONS", "3, 7");
    EXPECT_EQ(int(text.expandedToZPositionGroup().value()), 0x4522);
    EXPECT_EQ(int(KyAreaType(KyAreaTypeOsm).expandedToZPositionGroup().value()), 0x4522);
    EXPECT_EQ(text.zPositionMinimum(), 100);
}

TEST(KyAreaTypeTest, WidenedGroupStartsWherePicturesStart)
{
    KyTest::MessageCapture messages;
    EXPECT_EQ(KyAreaType(KyAreaTypeTextArea).zPositionMinimum(true), 100);
    EXPECT_EQ(KyAreaType(KyAreaTypeImageArea).zPositionMinimum(true), 100);
    EXPECT_TRUE(messages.warnings().isEmpty());
}

TEST(KyAreaTypeTest, KindWithoutStackingRangeGetsOneAndAWarningNamingIt)
{
    struct Case
    {
        KyAreaTypeEnum type;
        const char *named;
    };
    const Case cases[] = {
        {KyAreaTypeBackgroundArea, "backgroundarea"},
        {KyAreaTypeLocrMapArea, "locrmaparea"},
        {KyAreaTypeContentAreas, "imagearea, textarea, osm"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.named);
        KyTest::MessageCapture messages;
        EXPECT_EQ(KyAreaType(c.type).zPositionMinimum(false), 1);
        ASSERT_EQ(messages.warnings().size(), 1);
        EXPECT_TRUE(messages.warnings().constFirst().contains(QStringLiteral("requested for ")));
        EXPECT_TRUE(messages.warnings().constFirst().contains(QString::fromLatin1(c.named)));
    }
}

TEST(KyAreaTypeTest, PageEdgeWarningTextsDependOnTheKind)
{
    const QString general =
        QStringLiteral("Produktionsbedingt können sonst ungewollte Ränder  (\"Blitzer\") entstehen.");
    const QString moveHint = QStringLiteral("Bitte automatisch leicht verschieben, um Blitzer zu vermeiden.");

    const KyAreaType photo(KyAreaTypeImageArea);
    EXPECT_TRUE(photo.blitzerIntro().startsWith(QStringLiteral("Das Foto könnte")));
    EXPECT_TRUE(photo.blitzerIntro().endsWith(QStringLiteral("rechte Maustaste. ") + general));
    EXPECT_EQ(photo.blitzerHint(), moveHint);
    EXPECT_EQ(photo.blitzerRemembering(), QStringLiteral("Alle weiteren Fotos und Cliparts genauso behandeln."));

    for (KyAreaTypeEnum text : {KyAreaTypeTextArea, KyAreaTypeSpineTextArea}) {
        const KyAreaType type(text);
        SCOPED_TRACE(type.encode().toStdString());
        EXPECT_EQ(type.blitzerIntro(), QStringLiteral("Der Text könnte durch die Produktion angeschnitten "
                                                      "werden, weil er zu nah am Rand liegt."));
        EXPECT_EQ(type.blitzerRemembering(), QStringLiteral("Alle weiteren Texte genauso behandeln."));
    }

    const KyAreaType calendar(KyAreaTypeCalendariumArea);
    EXPECT_TRUE(calendar.blitzerIntro().endsWith(QStringLiteral("Rand liegt  ('Blitzer').")));
    EXPECT_TRUE(calendar.blitzerHint().startsWith(QStringLiteral("Das Kalendarium etwas weiter")));

    EXPECT_EQ(KyAreaType(KyAreaTypeClipartArea).blitzerIntro(),
              QStringLiteral("Bitte schieben Sie das Clipart nicht so nah an den Rand. ") + general);
    EXPECT_EQ(KyAreaType(KyAreaTypeOsm).blitzerRemembering(),
              QStringLiteral("Alle weiteren Landkarten genauso behandeln."));

    const KyAreaType other(KyAreaTypeQrCodeArea);
    EXPECT_EQ(other.blitzerIntro(),
              QStringLiteral("Bitte schieben Sie den Bereich nicht so nah an den Rand. ") + general);
    EXPECT_EQ(other.blitzerHint(), moveHint);
    EXPECT_EQ(other.blitzerRemembering(), QStringLiteral("Alle weiteren Bereiche genauso behandeln."));
}

} // namespace
