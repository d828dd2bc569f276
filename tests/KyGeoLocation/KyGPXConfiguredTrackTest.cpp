#include "KyGPXConfiguredTrack.h"
#include "KyGPXConfiguredTrackList.h"

#include "KyGPXSelectionTestSupport.h"
#include "KyGPXTrackTestSupport.h"
#include "KyGeoLocationSettings.h"
#include "KyXMLBuilder.h"

#include <QDomDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace KyGPXSelectionTest;

const KyGPXTrackShape kAuto(TRACK_SHAPE_AUTO);
const KyGPXTrackShape kUnknown(TRACK_SHAPE_UNKNOWN);
const KyGPXTrackShape kPoint(TRACK_SHAPE_POINT);
const KyGPXTrackShape kLine(TRACK_SHAPE_LINESTRING);
const KyGPXTrackShape kPolygon(TRACK_SHAPE_POLYGON);
const KyGPXTrackShape kHop(TRACK_SHAPE_HOP);

struct ConfiguredShapeCase
{
    const char *name;
    KyGPXTrack track;
    KyGPXTrackShape configured;
    KyGPXTrackShape resolved;
};

class KyGPXConfiguredTrackShapes : public ::testing::TestWithParam<ConfiguredShapeCase>
{
};

TEST_P(KyGPXConfiguredTrackShapes, constructionResolvesUnknownAndAutoToTheNaturalShape)
{
    const ConfiguredShapeCase &c = GetParam();
    const KyGPXConfiguredTrack configured(c.track, look(Qt::red, 10, c.configured));
    EXPECT_EQ(configured.configuration().trackShape(), c.resolved);
}

const ConfiguredShapeCase kShapes[] = {
    {"onePointAuto", point(), kAuto, kPoint},
    {"openRunAuto", line(), kAuto, kLine},
    {"ringAuto", ring(), kAuto, kPolygon},
    {"noSegmentsAuto", KyGPXTrack(), kAuto, kUnknown},
    {"openRunUnknown", line(), kUnknown, kLine},
    {"ringChosenAsLine", ring(), kLine, kLine},
    {"openRunAsHop", line(), kHop, kHop},
};

INSTANTIATE_TEST_SUITE_P(ConfiguredTrack, KyGPXConfiguredTrackShapes, ::testing::ValuesIn(kShapes),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(KyGPXConfiguredTrack, readFromXmlKeepsAutoAndResolvesItWhenDrawn)
{
    // A ring whose stored shape says "linestring": "auto" means the stored
    // shape, not the detected one.
    KyGPXTrack stored = ring();
    stored.setShape(kLine);
    const struct
    {
        const char *name;
        KyGPXTrack track;
        KyGPXTrackShape effective;
    } cases[] = {
        {"storedShape", stored, kLine},
        {"singlePointIsAlwaysAPoint", point(), kPoint},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDomDocument document;
        QDomElement root = KyXMLBuilder::buildRootElement(document, QStringLiteral("configuredTrack"));
        c.track.toXml(root, QDir());
        look(Qt::blue, 10, kAuto).toXml(root);

        const KyGPXConfiguredTrack read(root, QDir());
        EXPECT_EQ(read.configuration().trackShape(), kAuto);
        EXPECT_EQ(read.effectiveShape(), c.effective);
        EXPECT_EQ(read.track(), c.track);
    }
}

TEST(KyGPXConfiguredTrack, xmlFormRoundTripsInlineAndThroughATrackFile)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const KyGPXConfiguredTrack original(line(), look(QColor(10, 20, 30), 14, kLine, KyGPXMarkerShape(MARKER_SHAPE_ARROW), 6));
    for (const QDir &dir : {QDir(), QDir(temporary.path())}) {
        SCOPED_TRACE(dir.path().toStdString());
        QDomDocument document;
        QDomElement root = KyXMLBuilder::buildRootElement(document, QStringLiteral("area"));
        original.toXml(root, QStringLiteral("configuredTrack"), dir);
        const QDomElement element = root.firstChildElement(QStringLiteral("configuredTrack"));
        ASSERT_FALSE(element.isNull());
        EXPECT_EQ(element.attribute(QStringLiteral("smoothing")), QStringLiteral("100"));
        EXPECT_EQ(KyGPXConfiguredTrack(element, dir), original);
    }
}

struct ConfiguredMergeCase
{
    const char *name;
    KyGPXTrack track;
    KyGPXTrackConfiguration current;
    KyGPXTrackConfiguration given;
    KyGPXTrackShape trackShape;
    KyGPXMarkerShape markerShape;
};

class KyGPXConfiguredTrackMerge : public ::testing::TestWithParam<ConfiguredMergeCase>
{
};

TEST_P(KyGPXConfiguredTrackMerge, setConfigurationMerges)
{
    const ConfiguredMergeCase &c = GetParam();
    KyGPXConfiguredTrack configured(c.track, c.current);
    configured.setConfiguration(c.given);
    EXPECT_EQ(configured.configuration().trackShape(), c.trackShape);
    EXPECT_EQ(configured.configuration().markerShape(), c.markerShape);
    // Everything else comes from the given configuration.
    EXPECT_EQ(configured.lineColor(), c.given.lineColor());
    EXPECT_EQ(configured.lineWidth(), c.given.lineWidth());
}

const KyGPXMarkerShape kNoMarker;
const KyGPXMarkerShape kStar6(MARKER_SHAPE_STAR6);
const KyGPXMarkerShape kCircle(MARKER_SHAPE_CIRCLE);
const KyGPXMarkerShape kDisk(MARKER_SHAPE_DISK);

const ConfiguredMergeCase kMerges[] = {
    {"pointKeepsItsMarker", point(), look(Qt::red, 10, kPoint, kStar6), look(Qt::blue, 20, kLine, kNoMarker), kPoint,
     kStar6},
    {"pointWithoutMarkerGetsACircle", point(), look(Qt::red, 10, kPoint, kNoMarker),
     look(Qt::blue, 20, kAuto, kNoMarker), kPoint, kCircle},
    {"pointTakesAGivenMarker", point(), look(Qt::red, 10, kPoint, kStar6), look(Qt::blue, 20, kAuto, kDisk), kPoint,
     kDisk},
    {"lineKeepsItsShapeForUnknown", line(), look(Qt::red, 10, kPolygon), look(Qt::blue, 20, kUnknown, kNoMarker),
     kPolygon, kNoMarker},
    {"lineTakesAGivenShape", line(), look(Qt::red, 10, kLine), look(Qt::blue, 20, kPolygon, kNoMarker), kPolygon,
     kNoMarker},
};

INSTANTIATE_TEST_SUITE_P(ConfiguredTrack, KyGPXConfiguredTrackMerge, ::testing::ValuesIn(kMerges),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(KyGPXConfiguredTrack, drawingPointsOfTracksShownAsAPoint)
{
    // The ring's bounding box is 47 … 48, 11 … 12.
    const KyGeoPositionList ringAsPoint = KyGPXConfiguredTrack(ring(), look(Qt::red, 10, kPoint)).drawingPoints();
    ASSERT_EQ(ringAsPoint.size(), 1);
    EXPECT_EQ(ringAsPoint.first(), KyGeoPosition(47.5, 11.5));

    // Four points: qRound(3 × 0.5) is index 2.
    const KyGeoPositionList lineAsPoint = KyGPXConfiguredTrack(line(), look(Qt::red, 10, kPoint)).drawingPoints();
    ASSERT_EQ(lineAsPoint.size(), 1);
    EXPECT_EQ(lineAsPoint.first(), KyGeoPosition(48.3, 11.3));

    EXPECT_EQ(KyGPXConfiguredTrack(line(), look(Qt::red, 10, kLine)).drawingPoints(), line().allPoints());
}

TEST(KyGPXConfiguredTrack, positionRelativeFromStart)
{
    const KyGPXConfiguredTrack asLine(line(), look(Qt::red, 10, kLine));
    EXPECT_EQ(asLine.positionRelativeFromStart(0.0), KyGeoPosition(48.0, 11.0));
    EXPECT_EQ(asLine.positionRelativeFromStart(1.0), KyGeoPosition(48.4, 11.6));
    // Flight lines and areas answer with the centre of their area.
    EXPECT_EQ(KyGPXConfiguredTrack(line(), look(Qt::red, 10, kHop)).positionRelativeFromStart(0.0),
              KyGeoPosition(48.2, 11.3));
    EXPECT_FALSE(KyGPXConfiguredTrack(KyGPXTrack(), look(Qt::red, 10, kLine)).positionRelativeFromStart(0.5).isValid());
}

TEST(KyGPXConfiguredTrack, differentAspectsComparesWidthColourAndTrackOnly)
{
    const KyGPXConfiguredTrack base(line(), look(Qt::red, 10, kLine));
    KyGPXConfiguredTrack otherFill = base;
    otherFill.setFillColor(Qt::green);
    otherFill.setSmoothingStrength(40);
    EXPECT_EQ(base.differentAspects(otherFill), KyGPXTrackAspect(TRACK_ASPECT_NONE));

    const KyGPXConfiguredTrack widerOtherTrack(ring(), look(Qt::red, 11, kLine));
    EXPECT_EQ(base.differentAspects(widerOtherTrack), TRACK_ASPECT_LINE_WIDTH | TRACK_ASPECT_TRACK);
    const KyGPXConfiguredTrack otherColour(line(), look(Qt::blue, 10, kLine));
    EXPECT_EQ(base.differentAspects(otherColour), KyGPXTrackAspect(TRACK_ASPECT_LINE_COLOR));
}

TEST(KyGPXConfiguredTrack, forwardsPointQueriesToTheTrack)
{
    const KyGPXConfiguredTrack configured(line(), look(Qt::red, 10, kLine));
    EXPECT_EQ(configured.allPoints(), line().allPoints());
    EXPECT_EQ(configured.allTimeStamps(), line().allTimeStamps());
    EXPECT_EQ(configured.firstPoint(), KyGeoPosition(48.0, 11.0));
    EXPECT_EQ(configured.lastPoint(), KyGeoPosition(48.4, 11.6));
    EXPECT_FALSE(configured.isSinglePoint());
    EXPECT_TRUE(KyGPXConfiguredTrack(point(), look(Qt::red, 10, kAuto)).isSinglePoint());
}

KyGPXConfiguredTrackList threeTracks()
{
    return KyGPXConfiguredTrackList({KyGPXConfiguredTrack(line(QStringLiteral("a")), look(Qt::red, 10, kLine)),
                                     KyGPXConfiguredTrack(ring(QStringLiteral("b")), look(Qt::red, 10, kAuto)),
                                     KyGPXConfiguredTrack(point(QStringLiteral("c")), look(Qt::red, 10, kAuto))});
}

TEST(KyGPXConfiguredTrackList, compareLooksAtTheCommonIndexesOnly)
{
    const KyGPXConfiguredTrackList three = threeTracks();
    KyGPXConfiguredTrackList five = three;
    five[1].setLineColor(Qt::blue);
    five.append(KyGPXConfiguredTrack(line(QStringLiteral("d")), look(Qt::red, 10, kLine)));
    five.append(KyGPXConfiguredTrack(line(QStringLiteral("e")), look(Qt::red, 10, kLine)));

    const KyGPXTrackSelectionComparisonResult result = three.compare(five);
    EXPECT_EQ(result.changingTracks(), QList<int>{1});
    EXPECT_EQ(result.changingAspects(), KyGPXTrackAspect(TRACK_ASPECT_LINE_COLOR));
    EXPECT_FALSE(result.trackCountChanges());
    EXPECT_TRUE(three.compare(three).changingTracks().isEmpty());
}

TEST(KyGPXConfiguredTrackList, readsOnlyChildrenOfTheTagName)
{
    QDomDocument document;
    QDomElement root = KyXMLBuilder::buildRootElement(document, QStringLiteral("gpxtrack"));
    const KyGPXConfiguredTrackList tracks = threeTracks();
    tracks.at(0).toXml(root, QStringLiteral("configuredTrack"), QDir());
    tracks.at(1).toXml(root, QStringLiteral("somethingElse"), QDir());
    tracks.at(2).toXml(root, QStringLiteral("configuredTrack"), QDir());

    const KyGPXConfiguredTrackList read(root, QStringLiteral("configuredTrack"), QDir());
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read.at(0).name(), QStringLiteral("a"));
    EXPECT_EQ(read.at(1).name(), QStringLiteral("c"));
}

TEST(KyGPXConfiguredTrackList, configurationByIndex)
{
    KyGPXConfiguredTrackList tracks = threeTracks();
    const KyGPXTrackConfiguration blue = look(Qt::blue, 12, kLine);
    EXPECT_FALSE(tracks.setConfiguration(-1, blue));
    EXPECT_FALSE(tracks.setConfiguration(tracks.size(), blue));
    EXPECT_EQ(tracks, threeTracks());
    EXPECT_EQ(tracks.configuration(7), KyGeoLocationSettings::instance()->defaultTrackConfiguration());
    EXPECT_EQ(tracks.configuration(-1), KyGeoLocationSettings::instance()->defaultTrackConfiguration());

    EXPECT_TRUE(tracks.setConfiguration(0, blue));
    EXPECT_EQ(tracks.configuration(0), blue);
    EXPECT_FALSE(tracks.setConfiguration(0, blue));

    // An unknown shape is taken as "auto" before comparing.
    const KyGPXTrackConfiguration blueUnknown = look(Qt::blue, 12, kUnknown);
    EXPECT_TRUE(tracks.setConfiguration(0, blueUnknown));
    EXPECT_EQ(tracks.configuration(0).trackShape(), kAuto);

    // The point track differs before the merge and is the same after it:
    // the answer is still true.
    const KyGPXTrackConfiguration pointLook = tracks.configuration(2);
    KyGPXTrackConfiguration asLine = pointLook;
    asLine.setTrackShape(kLine);
    EXPECT_TRUE(tracks.setConfiguration(2, asLine));
    EXPECT_EQ(tracks.configuration(2), pointLook);
}

TEST(KyGPXConfiguredTrackList, moveTrackRejectsRowsOutsideTheList)
{
    const struct
    {
        int from;
        int to;
        bool moves;
        QStringList order;
    } cases[] = {
        {0, 2, true, {QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}},
        {2, 0, true, {QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}},
        {1, 1, true, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        // Rows as another program's drop data may carry them.
        {-1, 0, false, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {0, 3, false, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {3, 0, false, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {2147483647, -2147483647 - 1, false, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        KyGPXConfiguredTrackList tracks = threeTracks();
        const KyGPXConfiguredTrackList shared = tracks;
        EXPECT_EQ(tracks.moveTrack(c.from, c.to), c.moves);
        QStringList order;
        for (const KyGPXConfiguredTrack &track : tracks)
            order.append(track.name());
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(shared, threeTracks()); // a copy is not moved along
    }
}

TEST(KyGPXConfiguredTrackList, haloBecomesVisible)
{
    const KyGPXConfiguredTrackList withoutHalo(KyGPXConfiguredTrack(line(), look(Qt::red, 10, kLine, kNoMarker, 0)));
    const KyGPXConfiguredTrackList withHalo(KyGPXConfiguredTrack(line(), look(Qt::red, 10, kLine, kNoMarker, 20)));
    EXPECT_TRUE(withHalo.wouldChangeHaloToVisibleAgainst(withoutHalo));
    EXPECT_FALSE(withoutHalo.wouldChangeHaloToVisibleAgainst(withHalo));
    EXPECT_FALSE(withHalo.wouldChangeHaloToVisibleAgainst(withHalo));
    EXPECT_FALSE(withHalo.wouldChangeHaloToVisibleAgainst(KyGPXConfiguredTrackList()));
    EXPECT_FALSE(KyGPXConfiguredTrackList().wouldChangeHaloToVisibleAgainst(withoutHalo));
}

} // namespace
