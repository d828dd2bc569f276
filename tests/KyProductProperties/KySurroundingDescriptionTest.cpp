#include "KyProductElementFixture.h"
#include "KySurroundingDescription.h"
#include "KySurroundingDescriptionList.h"
#include "KySurroundingType.h"

#include <gtest/gtest.h>

#include <QDomDocument>

namespace {

const KyProductType calendar(QStringLiteral("KWA4"));

const KyPageAlignmentEnum sixDefaultAlignments = KyPageAlignmentEnum(
    KyPageAlignmentLeft | KyPageAlignmentRight | KyPageAlignmentTop | KyPageAlignmentBottom | KyPageAlignmentCenter
    | KyPageAlignmentMiddle);
const KyPageAlignmentEnum everyAlignment = KyPageAlignmentEnum(sixDefaultAlignments | KyPageAlignmentFullPage);

// The description read from one "surrounding" element written inline.
KySurroundingDescription readSurrounding(const QString &xml, const KyProductType &productType = calendar)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(xml)) << xml.toStdString();
    return KySurroundingDescription(productType, document.documentElement());
}

class MaskReader : public KySurroundingDescription
{
public:
    using KySurroundingDescription::parseMask;
};

} // namespace

TEST(KySurroundingTypeTest, ReadsItsKeywordsAndNothingElse)
{
    const struct
    {
        const char *keyword;
        KySurroundingTypeEnum value;
    } keywords[] = {
        {"BOOK", KySurroundingTypeBook},
        {"PHOTOPAPERBOOK", KySurroundingTypePhotoPaperBook},
        {"GIFT", KySurroundingTypeGift},
        {"BORDER", KySurroundingTypeBorder},
        {"CALENDAR", KySurroundingTypeCalendar},
        {"FRAME", KySurroundingTypeFrame},
        {"FRAME_COMBINED", KySurroundingTypeFrameCombined},
        {"COLLEGEBLOCK", KySurroundingTypeCollegeBlock},
        {"KIDS", KySurroundingTypeKids},
        {"NOTEBOOK", KySurroundingTypeNotebook},
        {"ADVENTCALENDAR", KySurroundingTypeAdventCalendar},
        {"TILED", KySurroundingTypeTiled},
        {"VARIANT_TEMPLATE", KySurroundingTypeVariantTemplate},
        {"SLIPCASE", KySurroundingTypeSlipcase},
    };
    for (const auto &entry : keywords) {
        SCOPED_TRACE(entry.keyword);
        const QString keyword = QString::fromLatin1(entry.keyword);
        EXPECT_EQ(KySurroundingType(keyword).value(), entry.value);
        EXPECT_EQ(KySurroundingType(QStringLiteral(" ") + keyword.toLower()).value(), entry.value);
        EXPECT_EQ(KySurroundingType(entry.value).encode(), keyword);
    }
    EXPECT_EQ(KySurroundingType(QStringLiteral("gift, tiled")).value(),
              KySurroundingTypeEnum(KySurroundingTypeGift | KySurroundingTypeTiled));
    EXPECT_EQ(KySurroundingType(QStringLiteral("castle")).value(), KySurroundingTypeNone);
    EXPECT_TRUE(KySurroundingType(KySurroundingTypeNone).encode().isEmpty());
}

TEST(KySurroundingDescriptionTest, ElementWithoutAttributesReadsAsABookForEveryPage)
{
    const KySurroundingDescription description = readSurrounding(QStringLiteral("<surrounding/>"));
    EXPECT_TRUE(description.isValid());
    EXPECT_EQ(description.productType(), calendar);
    EXPECT_EQ(description.surroundingType().value(), KySurroundingTypeBook);
    EXPECT_EQ(description.pageTypes().value(), KyPageTypeAll);
    EXPECT_EQ(description.alignments().value(), sixDefaultAlignments);
    EXPECT_FALSE(description.alignments().matches(KyPageAlignmentFullPage));
    EXPECT_EQ(description.pageNr(), -1);
    EXPECT_TRUE(description.paintOnTop());
    EXPECT_FALSE(description.canBeHiddenByUser());
    EXPECT_FALSE(description.hideGrafikInPreview());
    EXPECT_TRUE(description.imageResource().isEmpty());
    EXPECT_TRUE(description.imageResourceSpotColor().isEmpty());
    EXPECT_EQ(description.spotColor().value(), KySpotColorNone);
    EXPECT_TRUE(description.spotColorMask().isEmpty());
    EXPECT_EQ(description.editableArea(), QRect(0, 0, 0, 0));
    EXPECT_FALSE(description.hasBindingShade());
    EXPECT_FALSE(description.hasSpineFold());
    EXPECT_EQ(description.spineFoldWidth(), 0);
    EXPECT_FALSE(description.calendarHoleConfig().hasHole());
    EXPECT_FALSE(description.spiralConfig().hasSpiral());
    EXPECT_FALSE(description.spiralConfig().hasHook());
    EXPECT_FALSE(description.variant().isValid());
    EXPECT_EQ(description.tileSize(), QSize(-1, -1));
}

TEST(KySurroundingDescriptionTest, DefaultConstructedDescriptionIsNotValid)
{
    const KySurroundingDescription description;
    EXPECT_FALSE(description.isValid());
    EXPECT_EQ(description.surroundingType().value(), KySurroundingTypeNone);
    EXPECT_EQ(description.pageTypes().value(), KyPageTypeNone);
    EXPECT_EQ(description.alignments().value(), KyPageAlignmentNone);
    EXPECT_EQ(description.pageNr(), -1);
    EXPECT_TRUE(description.paintOnTop());
    EXPECT_TRUE(description.editableArea().isNull());
    EXPECT_EQ(description.tileSize(), QSize(-1, -1));
    EXPECT_NE(description, readSurrounding(QStringLiteral("<surrounding/>")));
}

TEST(KySurroundingDescriptionTest, ReadsEveryAttributeAndTheFirstHoleAndSpirals)
{
    const KyProductElementFixture file(QStringLiteral("surroundings-calendar.xml"));
    const KySurroundingDescriptionList list(calendar, file.product(QStringLiteral("KWA4")));
    ASSERT_EQ(list.size(), 6);
    const KySurroundingDescription &full = list.at(2);

    EXPECT_EQ(full.surroundingType().value(), KySurroundingTypeCalendar);
    EXPECT_EQ(full.pageTypes().value(), KyPageTypeNormalPage);
    EXPECT_EQ(full.alignments().value(), KyPageAlignmentTop);
    EXPECT_EQ(full.pageNr(), -1);
    EXPECT_FALSE(full.paintOnTop());
    EXPECT_TRUE(full.canBeHiddenByUser());
    EXPECT_TRUE(full.hideGrafikInPreview());
    EXPECT_EQ(full.imageResource(), "calendar/plain.png");
    EXPECT_EQ(full.imageResourceSpotColor(), "calendar/plain-gold.png");
    EXPECT_EQ(full.spotColor().value(), KySpotColorGold);
    EXPECT_EQ(full.spotColorMask(), (QList<QRect>{QRect(0, 0, 100, 50), QRect(100, 0, 100, 50)}));
    EXPECT_EQ(full.editableArea(), QRect(10, 20, 300, 400));
    EXPECT_TRUE(full.hasBindingShade());
    EXPECT_TRUE(full.hasSpineFold());
    EXPECT_EQ(full.spineFoldWidth(), 12);
    EXPECT_EQ(full.spineFoldWithSafetyMargins(), 14);
    EXPECT_EQ(full.calendarHoleConfig().diameter(), 40);
    EXPECT_EQ(full.calendarHoleConfig().distanceY(), 25);
    EXPECT_EQ(full.spiralConfig().spiralCount(), 13);
    EXPECT_EQ(full.spiralConfig().hookWidth(), 60);
    EXPECT_EQ(full.spiralConfig().hookHeight(), 20);
    EXPECT_EQ(full.spiralConfig().spiralSize(Qt::Horizontal), QSize(13 * 40 + 12 * 20, 120));
    EXPECT_FALSE(full.variant().isValid());
    EXPECT_EQ(full.tileSize(), QSize(150, 100));
    EXPECT_EQ(full.hashValue(), uint(-1) ^ uint(KySurroundingTypeCalendar) ^ uint(KyPageAlignmentTop)
                                    ^ uint(KyPageTypeNormalPage));

    EXPECT_EQ(list.at(0).variant(), KyArticleVariants(QStringLiteral("spiral_color"), QStringLiteral("black")));
}

TEST(KySurroundingDescriptionTest, OnlyAPlainFrameAppliesToEveryPage)
{
    const KyProductElementFixture file(QStringLiteral("surroundings-malformed.xml"));
    const KySurroundingDescriptionList list(calendar, file.product(QStringLiteral("BROKEN")));
    ASSERT_GE(list.size(), 3);

    const KySurroundingDescription &frame = list.at(1);
    EXPECT_EQ(frame.surroundingType().value(), KySurroundingTypeFrame);
    EXPECT_EQ(frame.pageTypes().value(), KyPageTypeAll);
    EXPECT_EQ(frame.alignments().value(), everyAlignment);
    EXPECT_EQ(frame.pageNr(), -1);

    const KySurroundingDescription &combined = list.at(2);
    EXPECT_EQ(combined.surroundingType().value(),
              KySurroundingTypeEnum(KySurroundingTypeFrame | KySurroundingTypeBook));
    EXPECT_EQ(combined.pageTypes().value(), KyPageTypeCover);
    EXPECT_EQ(combined.alignments().value(), KyPageAlignmentRight);
    EXPECT_EQ(combined.pageNr(), 4);
}

TEST(KySurroundingDescriptionTest, MalformedValuesFallBack)
{
    const KyProductElementFixture file(QStringLiteral("surroundings-malformed.xml"));
    KyTest::MessageCapture capture;
    const KySurroundingDescriptionList list(calendar, file.product(QStringLiteral("BROKEN")));
    ASSERT_EQ(list.size(), 9);

    const KySurroundingDescription &unknown = list.at(0);
    EXPECT_FALSE(unknown.isValid());
    EXPECT_EQ(unknown.pageTypes().value(), KyPageTypeNone);

    const KySurroundingDescription &numbers = list.at(3);
    EXPECT_EQ(numbers.pageNr(), 0) << "an unreadable number reads as 0";
    EXPECT_EQ(numbers.tileSize(), QSize(0, -1)) << "a number too large for an int keeps the default";
    EXPECT_EQ(numbers.spineFoldWidth(), 0);
    EXPECT_TRUE(numbers.paintOnTop());
    EXPECT_FALSE(numbers.hasBindingShade());
    EXPECT_FALSE(numbers.variant().isValid());

    const KySurroundingDescription &mixed = list.at(7);
    EXPECT_EQ(mixed.spotColorMask(), QList<QRect>{QRect(0, 0, 100, 50)}) << "reading stops at the short group";
    EXPECT_EQ(mixed.spotColor().value(), KySpotColorNone);
    EXPECT_FALSE(mixed.calendarHoleConfig().hasHole());
    EXPECT_EQ(mixed.spiralConfig().spiralCount(), 0);
    EXPECT_FALSE(mixed.spiralConfig().hasHook()) << "a hook needs a height too";

    EXPECT_EQ(list.at(8).spiralConfig().spiralCount(), 1000);
    EXPECT_EQ(capture.warnings().filter(QStringLiteral("spiral count")).size(), 1)
        << capture.all().join('\n').toStdString();
}

TEST(KySurroundingDescriptionTest, ImageNamesThatLeaveTheResourcesAreDropped)
{
    const KyProductElementFixture file(QStringLiteral("surroundings-malformed.xml"));
    KyTest::MessageCapture capture;
    const KySurroundingDescriptionList list(calendar, file.product(QStringLiteral("BROKEN")));
    ASSERT_EQ(list.size(), 9);

    const struct
    {
        int index;
        const char *image;
        const char *spotColorImage;
    } cases[] = {
        {0, "castle.png", ""},
        {4, "", ""},                                     // "../../../etc/passwd", "/etc/hosts"
        {5, "", ""},                                     // "..\secret.png", "frames/../../outside.png"
        {6, "frames/oak..png", "frames/oak-gold.png"},   // dots inside a name, blanks trimmed
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.index);
        EXPECT_EQ(list.at(entry.index).imageResource(), QLatin1String(entry.image));
        EXPECT_EQ(list.at(entry.index).imageResourceSpotColor(), QLatin1String(entry.spotColorImage));
    }
    EXPECT_EQ(capture.warnings().filter(QStringLiteral("surrounding image")).size(), 4)
        << capture.all().join('\n').toStdString();
}

TEST(KySurroundingDescriptionTest, ParsesSpotColourMasks)
{
    const struct
    {
        const char *name;
        const char *text;
        QList<QRect> rectangles;
    } cases[] = {
        {"two groups", "0 0 99 49;100 0 199 49", {QRect(0, 0, 100, 50), QRect(100, 0, 100, 50)}},
        {"empty", "", {}},
        {"doubled blank in first group", "0  0 99 49;100 0 199 49", {}},
        {"three numbers", "0 0 99;100 0 199 49", {}},
        {"trailing separator", "0 0 99 49;", {QRect(0, 0, 100, 50)}},
        {"words count as 0", "a 0 9 b", {QRect(QPoint(0, 0), QPoint(9, 0))}},
        {"empty group ends it", "0 0 9 9;;10 10 19 19", {QRect(0, 0, 10, 10)}},
        {"negative numbers", "-10 -10 -1 -1", {QRect(-10, -10, 10, 10)}},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(MaskReader::parseMask(QString::fromLatin1(entry.text)), entry.rectangles);
    }
}

TEST(KySurroundingDescriptionTest, SpineFoldNeedsFlagAndWidth)
{
    const struct
    {
        const char *attributes;
        bool hasSpineFold;
        int withSafetyMargins;
    } cases[] = {
        {"hasspinefold=\"true\" spinefoldwidth=\"0\"", false, 0},
        {"hasspinefold=\"true\" spinefoldwidth=\"25\"", true, 30},
        {"hasspinefold=\"true\" spinefoldwidth=\"10\"", true, 12},
        {"hasspinefold=\"true\" spinefoldwidth=\"-5\"", false, -6},
        {"hasspinefold=\"false\" spinefoldwidth=\"25\"", false, 30},
        {"spinefoldwidth=\"12\"", false, 14},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.attributes);
        const KySurroundingDescription description =
            readSurrounding(QStringLiteral("<surrounding %1/>").arg(QLatin1String(entry.attributes)));
        EXPECT_EQ(description.hasSpineFold(), entry.hasSpineFold);
        EXPECT_EQ(description.spineFoldWithSafetyMargins(), entry.withSafetyMargins);
    }
}

TEST(KySurroundingDescriptionTest, EveryFieldTakesPartInEquality)
{
    const QString base = QStringLiteral(
        "<surrounding type=\"calendar\" pageType=\"normalpage\" alignment=\"top\" pageNr=\"2\" paintOnTop=\"true\" "
        "image=\"a.png\" imageSpotColor=\"b.png\" spotColor=\"gold-foil\" spotColorMask=\"0 0 9 9;10 0 19 9\" "
        "x=\"1\" y=\"2\" width=\"3\" height=\"4\" spinefoldwidth=\"5\" variant=\"color:red\" tileWidth=\"6\" "
        "tileHeight=\"7\"><hole diameter=\"8\" distanceY=\"9\"/><spirals count=\"10\" hookWidth=\"11\" "
        "hookHeight=\"12\"/></surrounding>");
    const KySurroundingDescription reference = readSurrounding(base);
    EXPECT_EQ(readSurrounding(base), reference);
    const KySurroundingDescription copy = reference;
    EXPECT_EQ(copy, reference);

    const struct
    {
        const char *from;
        const char *to;
    } changes[] = {
        {"calendar", "gift"},
        {"normalpage", "emptypage"},
        {"\"top\"", "\"bottom\""},
        {"pageNr=\"2\"", "pageNr=\"3\""},
        {"paintOnTop=\"true\"", "paintOnTop=\"false\""},
        {"<surrounding ", "<surrounding canBeHiddenByUser=\"true\" "},
        {"<surrounding ", "<surrounding hideGrafikInPreview=\"true\" "},
        {"a.png", "c.png"},
        {"b.png", "c.png"},
        {"gold-foil", "silver-foil"},
        {"0 0 9 9;10 0 19 9", "10 0 19 9;0 0 9 9"},
        {"x=\"1\"", "x=\"0\""},
        {"<surrounding ", "<surrounding hasbindingshade=\"true\" "},
        {"<surrounding ", "<surrounding hasspinefold=\"true\" "},
        {"spinefoldwidth=\"5\"", "spinefoldwidth=\"6\""},
        {"diameter=\"8\"", "diameter=\"0\""},
        {"count=\"10\"", "count=\"1\""},
        {"hookHeight=\"12\"", "hookHeight=\"1\""},
        {"color:red", "color:blue"},
        {"tileWidth=\"6\"", "tileWidth=\"60\""},
    };
    for (const auto &change : changes) {
        SCOPED_TRACE(std::string(change.from) + " -> " + change.to);
        QString changed = base;
        changed.replace(QLatin1String(change.from), QLatin1String(change.to));
        ASSERT_NE(changed, base);
        EXPECT_NE(readSurrounding(changed), reference);
    }
    EXPECT_NE(readSurrounding(base, KyProductType(QStringLiteral("KWA5"))), reference);
}
