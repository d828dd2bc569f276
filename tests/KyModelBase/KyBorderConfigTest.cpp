#include "KyBorderConfig.h"
#include "KyDecorationFixtures.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using KyDecorationFixtures::load;
using KyDecorationFixtures::parse;

KyBorderConfig readBorder(const QString &xml)
{
    const QDomDocument document = parse(xml);
    return KyBorderConfig::createFromXML(document.documentElement());
}

KyBorderConfig enabledBorder(double width, KyBorderPositionEnum position)
{
    return KyBorderConfig(Qt::black, KyDistance(width), position, true);
}

TEST(KyBorderPositionTest, KeywordsAndOffsetRule)
{
    EXPECT_EQ(KyBorderPosition(QStringLiteral(" insideWithGap ")), KyBorderPositionInsideWithGap);
    EXPECT_EQ(KyBorderPosition(QStringLiteral("OUTSIDE")), KyBorderPositionOutside);
    EXPECT_FALSE(KyBorderPosition(QStringLiteral("sideways")).isValid());
    EXPECT_EQ(KyBorderPosition(KyBorderPositionOutsideWithGap).encode(), QStringLiteral("outsideWithGap"));
    EXPECT_EQ(KyBorderPosition(KyBorderPositionOutside).adaptToOffset(), KyBorderPositionOutsideWithGap);
    EXPECT_EQ(KyBorderPosition(KyBorderPositionInside).adaptToOffset(), KyBorderPositionInsideWithGap);
    EXPECT_EQ(KyBorderPosition(KyBorderPositionCentered).adaptToOffset(), KyBorderPositionCentered);
    // 0 / 0 is no number and falls to the middle.
    EXPECT_EQ(KyBorderPosition::fromOffset(0.0, 0.0), KyBorderPositionCentered);
}

struct ReadCase
{
    const char *name;
    const char *xml;
    double width;
    bool spot;
    bool enabled;
    KyBorderPositionEnum position;
    double gap;
};

const ReadCase kReadCases[] = {
    {"NoAttributesMeansSpotColourAndOutside", "<border/>", 4, true, true, KyBorderPositionOutside, 10},
    {"WithoutSpotColourTheNormalMinimum", "<border applySpotColor='false'/>", 2, false, true,
     KyBorderPositionOutside, 10},
    {"SpotColourCapsTheWidthAt4mm", "<border width='50'/>", 40, true, true, KyBorderPositionOutside, 10},
    {"NormalRangeCapsAt100mm", "<border width='20000' applySpotColor='0'/>", 1000, false, true,
     KyBorderPositionOutside, 10},
    {"HalfWidthOffsetIsCentered", "<border width='20' offset='-10' applySpotColor='0'/>", 20, false, true,
     KyBorderPositionCentered, 10},
    {"ZeroOffsetIsInside", "<border width='20' offset='0' applySpotColor='0'/>", 20, false, true,
     KyBorderPositionInside, 10},
    {"SixTenthsIsStillCentered", "<border width='20' offset='-12' applySpotColor='0'/>", 20, false, true,
     KyBorderPositionCentered, 10},
    {"BeyondSixTenthsIsOutside", "<border width='100' offset='-61' applySpotColor='0'/>", 100, false, true,
     KyBorderPositionOutside, 10},
    {"PositionKeywordBeatsOffset", "<border width='20' offset='0' position=' centered ' gap='30' applySpotColor='0'/>",
     20, false, true, KyBorderPositionCentered, 30},
    {"ExplicitlyDisabled", "<border width='20' enabled='no' gap='3' applySpotColor='0'/>", 20, false, false,
     KyBorderPositionOutside, 10},
    {"OtherElementKeepsTheUnclampedStart", "<frame width='20'/>", 0, false, false, KyBorderPositionOutside, 0},
};

class KyBorderConfigReadTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(KyBorderConfigReadTest, ReadsTheElement)
{
    const ReadCase &c = GetParam();
    const KyBorderConfig border = readBorder(QString::fromLatin1(c.xml));
    EXPECT_DOUBLE_EQ(border.nominalWidth().value(), c.width);
    EXPECT_EQ(border.applySpotColor(), c.spot);
    EXPECT_EQ(border.isEnabled(), c.enabled);
    EXPECT_EQ(border.borderPosition(), c.position);
    EXPECT_DOUBLE_EQ(border.gap().value(), c.gap);
}

INSTANTIATE_TEST_SUITE_P(Elements, KyBorderConfigReadTest, ::testing::ValuesIn(kReadCases),
                         [](const ::testing::TestParamInfo<ReadCase> &info) { return info.param.name; });

TEST(KyBorderConfigTest, MissingColourIsTransparentAndForeignElementIsBlack)
{
    EXPECT_EQ(readBorder(QStringLiteral("<border/>")).color().alpha(), 0);
    const KyBorderConfig foreign = readBorder(QStringLiteral("<frame color='#ff0000'/>"));
    EXPECT_EQ(foreign.color(), QColor(Qt::black));
}

TEST(KyBorderConfigTest, FixtureRoundTrips)
{
    const QDomDocument document = load(QStringLiteral("border.xml"));
    const KyBorderConfig border = KyBorderConfig::createFromPBD(document.documentElement());
    ASSERT_TRUE(border.isEnabled());
    EXPECT_EQ(border.color(), QColor(0xff, 0, 0, 0x80));
    EXPECT_DOUBLE_EQ(border.nominalWidth().value(), 25);
    EXPECT_DOUBLE_EQ(border.gap().value(), 15);
    EXPECT_EQ(border.borderPosition(), KyBorderPositionOutsideWithGap);
    EXPECT_FALSE(border.applySpotColor());

    QDomDocument out;
    QDomElement area = out.createElement(QStringLiteral("area"));
    out.appendChild(area);
    const QDomElement written = border.buildXML(area);
    ASSERT_FALSE(written.isNull());
    const QMap<QString, QString> expected = {
        {QStringLiteral("color"), QStringLiteral("#80ff0000")}, {QStringLiteral("width"), QStringLiteral("25")},
        {QStringLiteral("gap"), QStringLiteral("15")}, {QStringLiteral("position"), QStringLiteral("outsideWithGap")},
        {QStringLiteral("enabled"), QStringLiteral("1")}, {QStringLiteral("applySpotColor"), QStringLiteral("0")},
    };
    EXPECT_EQ(KyDecorationFixtures::attributes(written), expected);
    EXPECT_EQ(KyBorderConfig::createFromPBD(area), border);
}

TEST(KyBorderConfigTest, SpotColourFlagSurvivesTheRoundTrip)
{
    KyBorderConfig border = enabledBorder(30, KyBorderPositionInside);
    border.setApplySpotColor(true);
    QDomDocument out;
    QDomElement area = out.createElement(QStringLiteral("area"));
    border.toPBD(area);
    EXPECT_EQ(KyBorderConfig::createFromPBD(area), border);
}

TEST(KyBorderConfigTest, DisabledBorderWritesNothingAndReadsBackAsNoBorder)
{
    KyBorderConfig border = enabledBorder(30, KyBorderPositionInside);
    border.setIsEnabled(false);
    QDomDocument out;
    QDomElement area = out.createElement(QStringLiteral("area"));
    EXPECT_TRUE(border.buildXML(area).isNull());
    EXPECT_FALSE(area.hasChildNodes());
    const KyBorderConfig readBack = KyBorderConfig::createFromPBD(area);
    EXPECT_EQ(readBack, KyBorderConfig::NoBorder);
    EXPECT_DOUBLE_EQ(readBack.nominalWidth().value(), 2);
    EXPECT_DOUBLE_EQ(readBack.gap().value(), 10);
    EXPECT_EQ(readBack.borderPosition(), KyBorderPositionOutside);
    EXPECT_FALSE(readBack.isEnabled());
}

TEST(KyBorderConfigTest, MalformedFixtureFallsBackValueByValue)
{
    const QDomDocument document = load(QStringLiteral("border-malformed.xml"));
    const KyBorderConfig border = KyBorderConfig::createFromPBD(document.documentElement());
    // An unreadable spot-colour word keeps the default (on), which clamps the
    // unreadable width to the spot-colour minimum.
    EXPECT_TRUE(border.applySpotColor());
    EXPECT_DOUBLE_EQ(border.nominalWidth().value(), 4);
    EXPECT_TRUE(border.isEnabled());
    EXPECT_DOUBLE_EQ(border.gap().value(), 10);
    EXPECT_EQ(border.color().alpha(), 0);
    // No keyword and an unreadable offset (0) put the line inside.
    EXPECT_EQ(border.borderPosition(), KyBorderPositionInside);
}

TEST(KyBorderConfigTest, VersionThreeFallsBackToAreaAttributes)
{
    const QDomDocument document = parse(QStringLiteral("<area sizeborder='5000' colorborder='#00ff00'/>"));
    const KyBorderConfig border = KyBorderConfig::createFromPBDV3(document.documentElement());
    EXPECT_TRUE(border.isEnabled());
    EXPECT_DOUBLE_EQ(border.nominalWidth().value(), 1000);
    EXPECT_EQ(border.color(), QColor(Qt::green));
    EXPECT_EQ(border.borderPosition(), KyBorderPositionOutside);
    EXPECT_DOUBLE_EQ(border.gap().value(), 10);

    const QDomDocument empty = parse(QStringLiteral("<area/>"));
    EXPECT_FALSE(KyBorderConfig::createFromPBDV3(empty.documentElement()).isEnabled());

    const QDomDocument withChild = parse(QStringLiteral("<area sizeborder='5'><border width='7' applySpotColor='0'/></area>"));
    EXPECT_DOUBLE_EQ(KyBorderConfig::createFromPBDV3(withChild.documentElement()).nominalWidth().value(), 7);
}

TEST(KyBorderConfigTest, GeometryPerPosition)
{
    struct Case
    {
        KyBorderPositionEnum position;
        double offset;
        double extension;
        double margin;
    };
    // A 1 mm line with the default 1 mm gap; the overlap is 0.1 mm.
    const Case cases[] = {
        {KyBorderPositionOutside, 1 - 10, 20, 9},
        {KyBorderPositionOutsideWithGap, 1 - 10 - 10, 40, 19},
        {KyBorderPositionInside, -1, 0, 1},
        {KyBorderPositionInsideWithGap, 0, 0, 0},
        {KyBorderPositionCentered, -5, 10, 5},
    };
    for (const Case &c : cases) {
        const KyBorderConfig border = enabledBorder(10, c.position);
        SCOPED_TRACE(KyBorderPosition(c.position).encode().toStdString());
        EXPECT_DOUBLE_EQ(border.offset(), c.offset);
        EXPECT_EQ(border.offsetPoint(), QPointF(c.offset, c.offset));
        EXPECT_DOUBLE_EQ(border.borderExtension(), c.extension);
        EXPECT_EQ(border.extraSizeInPixels(), QSizeF(c.extension, c.extension));
        EXPECT_DOUBLE_EQ(border.addedMargins().left(), c.margin);
        EXPECT_DOUBLE_EQ(border.actualAddedMargins().bottom(), c.margin);
    }
}

TEST(KyBorderConfigTest, DisabledOrSpotColourChangeTheActualMargins)
{
    KyBorderConfig border = enabledBorder(30, KyBorderPositionOutside);
    border.setApplySpotColor(true);
    // Half the 3 mm line plus the 2.9 mm it lies outside.
    EXPECT_DOUBLE_EQ(border.actualAddedMargins().top(), 15 + 29);
    border.setIsEnabled(false);
    EXPECT_EQ(border.actualAddedMargins(), QMarginsF());
    EXPECT_DOUBLE_EQ(border.borderExtension(), 0);
    EXPECT_DOUBLE_EQ(border.addedMargins().right(), 29);
    EXPECT_FALSE(border.isVisible());
    EXPECT_TRUE(border.effectiveWidth().isNull());
}

TEST(KyBorderConfigTest, PenIsFlatBevelledAndSolid)
{
    const QPen pen = KyBorderConfig(QColor(Qt::red), KyDistance(14.5), KyBorderPositionOutside, true).createPen();
    EXPECT_EQ(pen.color(), QColor(Qt::red));
    EXPECT_DOUBLE_EQ(pen.widthF(), 14.5);
    EXPECT_EQ(pen.style(), Qt::SolidLine);
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(pen.joinStyle(), Qt::BevelJoin);
    EXPECT_EQ(KyBorderConfig().createPen(), QPen());
}

TEST(KyBorderConfigTest, WidthSettersClampIntoTheirRanges)
{
    KyBorderConfig border = enabledBorder(100, KyBorderPositionOutside);
    border.setApplySpotColor(true);
    EXPECT_DOUBLE_EQ(border.nominalWidth().value(), 40);
    border.setWidth(KyDistance(1.0));
    EXPECT_DOUBLE_EQ(border.nominalWidth().value(), 4);
    border.setGap(KyDistance(2.0));
    EXPECT_DOUBLE_EQ(border.gap().value(), 10);
    border.setWidth(KyDistance(std::nan("")));
    EXPECT_TRUE(border.nominalWidth().isNull());
    // The constructor uses the normal range whatever the flag would say.
    EXPECT_DOUBLE_EQ(enabledBorder(0.5, KyBorderPositionOutside).nominalWidth().value(), 2);
}

TEST(KyBorderConfigTest, ScaleRoundsAndClamps)
{
    KyBorderConfig border = enabledBorder(15, KyBorderPositionOutside);
    border.setGap(KyDistance(25));
    border.scale(0.5);
    EXPECT_DOUBLE_EQ(border.nominalWidth().value(), 8);
    EXPECT_DOUBLE_EQ(border.gap().value(), 13);
    border.scale(1000);
    EXPECT_DOUBLE_EQ(border.nominalWidth().value(), 1000);
    EXPECT_DOUBLE_EQ(border.gap().value(), 1000);
}

TEST(KyBorderConfigTest, ApplyTakesOverAndClampsForSpotColour)
{
    KyBorderConfig target = enabledBorder(10, KyBorderPositionOutside);
    KyBorderConfig source(QColor(Qt::blue), KyDistance(80), KyBorderPositionCentered, false);
    source.setGap(KyDistance(20));
    EXPECT_TRUE(target.apply(source));
    EXPECT_EQ(target, source);

    KyBorderConfig spot = enabledBorder(10, KyBorderPositionInside);
    spot.setApplySpotColor(true);
    target.apply(enabledBorder(80, KyBorderPositionInside));
    target.apply(spot);
    EXPECT_DOUBLE_EQ(target.nominalWidth().value(), 10);
    EXPECT_TRUE(target.applySpotColor());
    EXPECT_TRUE(target.isEnabled());
}

TEST(KyBorderConfigTest, ChangesOnlyTheSameAspectsIgnoresTheGap)
{
    const KyBorderConfig base = enabledBorder(10, KyBorderPositionOutside);
    KyBorderConfig wider = base;
    wider.setWidth(KyDistance(20));
    KyBorderConfig widest = base;
    widest.setWidth(KyDistance(30));
    KyBorderConfig red = base;
    red.setColor(Qt::red);
    KyBorderConfig gap = base;
    gap.setGap(KyDistance(50));
    EXPECT_TRUE(base.changesOnlyTheSameAspects(wider, widest));
    EXPECT_FALSE(base.changesOnlyTheSameAspects(wider, red));
    EXPECT_TRUE(base.changesOnlyTheSameAspects(base, gap));
}

TEST(KyBorderConfigTest, DescriptionsAndLog)
{
    KyBorderConfig a = enabledBorder(10, KyBorderPositionOutside);
    KyBorderConfig b = a;
    EXPECT_EQ(a.describeDifference(b), QStringLiteral("are the same."));
    b.setColor(Qt::white);
    b.setBorderPosition(KyBorderPositionInside);
    EXPECT_EQ(a.describeDifference(b),
              QStringLiteral("Color: #ff000000 vs #ffffffff; Pos: outside vs inside"));
    a.setIsEnabled(false);
    b.setIsEnabled(false);
    EXPECT_EQ(a.describeDifference(b),
              QStringLiteral("Color: #ff000000 vs #ffffffff; Pos: outside vs inside; both are disabled."));
    EXPECT_TRUE(a.describe().startsWith(QStringLiteral("BorderConfig {Color: #ff000000, Width: ")));
    EXPECT_TRUE(a.describe().endsWith(QStringLiteral("Pos: outside, Enabled: 0, Spot: 0 ")));

    const QMap<QString, QString> log = enabledBorder(12.5, KyBorderPositionCentered).asLogHash();
    EXPECT_EQ(log.value(QStringLiteral("border.width")), QStringLiteral("12.5"));
    EXPECT_EQ(log.value(QStringLiteral("border.position")), QStringLiteral("centered"));
    EXPECT_EQ(log.value(QStringLiteral("border.enabled")), QStringLiteral("1"));
    EXPECT_EQ(log.value(QStringLiteral("border.applySpotColor")), QStringLiteral("disabled"));
    EXPECT_EQ(log.size(), 5);
    EXPECT_EQ(enabledBorder(12.5, KyBorderPositionCentered).hash(), 12u ^ 4u);
}

TEST(KyBorderConfigTest, CopiesDetachOnChange)
{
    const KyBorderConfig original = enabledBorder(10, KyBorderPositionOutside);
    KyBorderConfig copy = original;
    copy.setColor(Qt::red);
    EXPECT_EQ(original.color(), QColor(Qt::black));
    EXPECT_NE(copy, original);
    KyBorderConfig fresh;
    fresh.setIsEnabled(true);
    EXPECT_FALSE(KyBorderConfig::NoBorder.isEnabled());
    EXPECT_FALSE(KyBorderConfig().isEnabled());
}

} // namespace
