#include "KyGPXFullShape.h"
#include "KyGPXMarkerShape.h"
#include "KyGPXTrackShape.h"

#include "KyGPXTrackTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using KyGPXTest::Xml;

struct ShapeTextCase
{
    const char *name;
    const char *xml;
    KyGPXTrackShapeEnum expected;
};

const std::vector<ShapeTextCase> shapeTextCases = {
    {"missingChildIsAuto", "<c/>", TRACK_SHAPE_AUTO},
    {"emptyTextIsUnknown", "<c><trackShape></trackShape></c>", TRACK_SHAPE_UNKNOWN},
    {"blanksAndCaseIgnored", "<c><trackShape>  LineString </trackShape></c>", TRACK_SHAPE_LINESTRING},
    {"polygon", "<c><trackShape>polygon</trackShape></c>", TRACK_SHAPE_POLYGON},
    {"hop", "<c><trackShape>hop</trackShape></c>", TRACK_SHAPE_HOP},
    {"unknownKeywordIsZero", "<c><trackShape>triangle</trackShape></c>", TRACK_SHAPE_UNKNOWN},
    {"onlyTheFirstChildCounts", "<c><trackShape>point</trackShape><trackShape>polygon</trackShape></c>",
     TRACK_SHAPE_POINT},
};

class KyGPXTrackShapeTextTest : public testing::TestWithParam<ShapeTextCase>
{
};

TEST_P(KyGPXTrackShapeTextTest, readsTheChildElement)
{
    const Xml xml(QString::fromUtf8(GetParam().xml));
    EXPECT_EQ(KyGPXTrackShape::fromXml(xml.root()).value(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, KyGPXTrackShapeTextTest, testing::ValuesIn(shapeTextCases),
                         [](const testing::TestParamInfo<ShapeTextCase> &info) { return info.param.name; });

TEST(KyGPXTrackShapeTest, everyShapeSurvivesItsXmlFormAndUnknownIsWrittenEmpty)
{
    for (KyGPXTrackShapeEnum shape : {TRACK_SHAPE_UNKNOWN, TRACK_SHAPE_POINT, TRACK_SHAPE_HOP,
                                      TRACK_SHAPE_LINESTRING, TRACK_SHAPE_POLYGON, TRACK_SHAPE_AUTO}) {
        SCOPED_TRACE(int(shape));
        Xml xml(QStringLiteral("<c/>"));
        QDomElement root = xml.root();
        KyGPXTrackShape(shape).toXml(root);
        const QDomElement child = root.firstChildElement(QStringLiteral("trackShape"));
        ASSERT_FALSE(child.isNull());
        if (shape == TRACK_SHAPE_UNKNOWN) {
            EXPECT_EQ(child.text(), QString());
        }
        EXPECT_EQ(KyGPXTrackShape::fromXml(root).value(), shape);
    }
}

struct PlacemarkCase
{
    const char *name;
    const char *xml;
    KyGPXTrackShapeEnum expected;
};

const std::vector<PlacemarkCase> placemarkCases = {
    {"polygonWinsOverPoint",
     "<Placemark><Point><coordinates>1,2</coordinates></Point><Polygon/></Placemark>", TRACK_SHAPE_POLYGON},
    {"lineStringWinsOverPoint", "<Placemark><Point/><LineString/></Placemark>", TRACK_SHAPE_LINESTRING},
    {"point", "<Placemark><name>x</name><Point/></Placemark>", TRACK_SHAPE_POINT},
    {"shapeTextWhenNoGeometry", "<Placemark><shape>point</shape></Placemark>", TRACK_SHAPE_POINT},
    {"geometryWinsOverShapeText", "<Placemark><shape>point</shape><LineString/></Placemark>",
     TRACK_SHAPE_LINESTRING},
    {"nothingIsAuto", "<Placemark><name>x</name></Placemark>", TRACK_SHAPE_AUTO},
    {"onlyDirectChildrenCount", "<Placemark><MultiGeometry><Polygon/></MultiGeometry></Placemark>",
     TRACK_SHAPE_AUTO},
};

class KyGPXTrackShapePlacemarkTest : public testing::TestWithParam<PlacemarkCase>
{
};

TEST_P(KyGPXTrackShapePlacemarkTest, decodesTheKmlGeometry)
{
    const Xml xml(QString::fromUtf8(GetParam().xml));
    EXPECT_EQ(KyGPXTrackShape::decodeKml(xml.root()).value(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Placemarks, KyGPXTrackShapePlacemarkTest, testing::ValuesIn(placemarkCases),
                         [](const testing::TestParamInfo<PlacemarkCase> &info) { return info.param.name; });

TEST(KyGPXTrackShapeTest, namesDependOnTheArrowAndOutsideValuesHaveNone)
{
    const KyGPXTrackShape line(TRACK_SHAPE_LINESTRING);
    EXPECT_EQ(line.humanReadable(KyGPXMarkerShape(MARKER_SHAPE_ARROW)), QStringLiteral("Pfeil"));
    EXPECT_EQ(line.humanReadable(KyGPXMarkerShape(MARKER_SHAPE_NONE)), QStringLiteral("Strecke"));
    EXPECT_EQ(KyGPXTrackShape(TRACK_SHAPE_POLYGON).humanReadable(KyGPXMarkerShape()), QStringLiteral("Fläche"));
    EXPECT_EQ(KyGPXTrackShape(TRACK_SHAPE_POLYGON).toolTip(),
              QStringLiteral("Alle Punkte werden als Außenlinie einer Fläche betrachtet."));
    EXPECT_EQ(KyGPXTrackShape(TRACK_SHAPE_UNKNOWN).humanReadable(KyGPXMarkerShape()), QStringLiteral("unbekannt"));

    const KyGPXTrackShape outside(static_cast<KyGPXTrackShapeEnum>(16));
    EXPECT_TRUE(outside.humanReadable(KyGPXMarkerShape()).isEmpty());
    EXPECT_TRUE(outside.toolTip().isEmpty());
}

TEST(KyGPXTrackShapeTest, displayOptionsOfEachShape)
{
    const std::vector<std::pair<KyGPXTrackShapeEnum, int>> cases = {
        {TRACK_SHAPE_POINT, 7},   {TRACK_SHAPE_HOP, 5},  {TRACK_SHAPE_LINESTRING, 1},
        {TRACK_SHAPE_POLYGON, 3}, {TRACK_SHAPE_AUTO, 0}, {TRACK_SHAPE_UNKNOWN, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.first));
        const KyGPXTrackShape shape(c.first);
        EXPECT_EQ(int(shape.availableDisplayOptions().value()), c.second);
        EXPECT_EQ(shape.defaultDisplayOptions().value(), TRACK_DISPLAY_STROKE);
    }
}

// What the shape chooser lists for a track of the given shape: every possible
// shape with every marker offered for it.
QList<KyGPXFullShape> chooserEntries(const KyGPXTrackShape &trackShape)
{
    QList<KyGPXFullShape> entries;
    for (const KyGPXTrackShape &possible : trackShape.possibleShapes()) {
        for (const KyGPXMarkerShape &marker : possible.createMarkerShapes())
            entries.append(KyGPXFullShape(possible, marker));
    }
    return entries;
}

TEST(KyGPXTrackShapeTest, chooserOffersForALine)
{
    const QList<KyGPXFullShape> expected = {
        {KyGPXTrackShape(TRACK_SHAPE_POLYGON), KyGPXMarkerShape(MARKER_SHAPE_NONE)},
        {KyGPXTrackShape(TRACK_SHAPE_LINESTRING), KyGPXMarkerShape(MARKER_SHAPE_NONE)},
        {KyGPXTrackShape(TRACK_SHAPE_LINESTRING), KyGPXMarkerShape(MARKER_SHAPE_ARROW)},
    };
    EXPECT_EQ(chooserEntries(KyGPXTrackShape(TRACK_SHAPE_LINESTRING)), expected);
}

TEST(KyGPXTrackShapeTest, chooserOffersForAPolygonEveryPointMarkerThenThePolygon)
{
    const QList<KyGPXFullShape> entries = chooserEntries(KyGPXTrackShape(TRACK_SHAPE_POLYGON));
    const QList<KyGPXMarkerShapeEnum> pointMarkers = {
        MARKER_SHAPE_DISK,  MARKER_SHAPE_CIRCLE, MARKER_SHAPE_STAR6,  MARKER_SHAPE_STAR9,   MARKER_SHAPE_STAR12,
        MARKER_SHAPE_X,     MARKER_SHAPE_BLOCK,  MARKER_SHAPE_SQUARE, MARKER_SHAPE_RHOMBUS,
    };
    ASSERT_EQ(entries.size(), pointMarkers.size() + 1);
    for (int i = 0; i < pointMarkers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries.at(i).trackShape().value(), TRACK_SHAPE_POINT);
        EXPECT_EQ(entries.at(i).markerShape().value(), pointMarkers.at(i));
    }
    EXPECT_EQ(entries.last(),
              KyGPXFullShape(KyGPXTrackShape(TRACK_SHAPE_POLYGON), KyGPXMarkerShape(MARKER_SHAPE_NONE)));
}

TEST(KyGPXTrackShapeTest, detectedAndUnknownShapesOfferNothing)
{
    EXPECT_TRUE(KyGPXTrackShape(TRACK_SHAPE_AUTO).possibleShapes().isEmpty());
    EXPECT_TRUE(KyGPXTrackShape(TRACK_SHAPE_UNKNOWN).possibleShapes().isEmpty());
    EXPECT_EQ(KyGPXTrackShape(TRACK_SHAPE_HOP).possibleShapes(), QList<KyGPXTrackShape>{TRACK_SHAPE_HOP});
    EXPECT_EQ(KyGPXTrackShape(TRACK_SHAPE_HOP).createMarkerShapes(),
              QList<KyGPXMarkerShape>{MARKER_SHAPE_NONE});
}

struct NormalizeCase
{
    const char *name;
    KyGPXTrackShapeEnum track;
    int marker;
    int expectedMarker;
};

const std::vector<NormalizeCase> normalizeCases = {
    {"pointDropsTheArrow", TRACK_SHAPE_POINT, MARKER_SHAPE_ARROW, MARKER_SHAPE_NONE},
    {"pointKeepsCombinedMarkers", TRACK_SHAPE_POINT, MARKER_SHAPE_DISK | MARKER_SHAPE_X,
     MARKER_SHAPE_DISK | MARKER_SHAPE_X},
    {"pointDropsTheUnusedBit", TRACK_SHAPE_POINT, MARKER_SHAPE_STAR6 | 4, MARKER_SHAPE_STAR6},
    {"lineDropsPointMarkers", TRACK_SHAPE_LINESTRING, MARKER_SHAPE_DISK, MARKER_SHAPE_NONE},
    {"lineKeepsTheArrow", TRACK_SHAPE_LINESTRING, MARKER_SHAPE_ARROW | MARKER_SHAPE_DISK, MARKER_SHAPE_ARROW},
    {"polygonHasNoMarker", TRACK_SHAPE_POLYGON, MARKER_SHAPE_STAR6, MARKER_SHAPE_NONE},
    {"hopHasNoMarker", TRACK_SHAPE_HOP, MARKER_SHAPE_ARROW, MARKER_SHAPE_NONE},
};

class KyGPXFullShapeNormalizeTest : public testing::TestWithParam<NormalizeCase>
{
};

TEST_P(KyGPXFullShapeNormalizeTest, keepsWhatTheTrackShapeCanShow)
{
    const NormalizeCase &c = GetParam();
    const KyGPXFullShape shape(KyGPXTrackShape(c.track), KyGPXMarkerShape(static_cast<KyGPXMarkerShapeEnum>(c.marker)));
    const KyGPXFullShape normalized = shape.normalized();
    EXPECT_EQ(normalized.trackShape().value(), c.track);
    EXPECT_EQ(int(normalized.markerShape().value()), c.expectedMarker);
    // The copy is normalised, the original is not touched.
    EXPECT_EQ(int(shape.markerShape().value()), c.marker);
}

INSTANTIATE_TEST_SUITE_P(Shapes, KyGPXFullShapeNormalizeTest, testing::ValuesIn(normalizeCases),
                         [](const testing::TestParamInfo<NormalizeCase> &info) { return info.param.name; });

TEST(KyGPXFullShapeTest, describesThroughItsTrackShape)
{
    const KyGPXFullShape arrow{KyGPXTrackShape(TRACK_SHAPE_LINESTRING), KyGPXMarkerShape(MARKER_SHAPE_ARROW)};
    EXPECT_EQ(arrow.describe(), QStringLiteral("Pfeil"));
    EXPECT_EQ(arrow.toolTip(), QStringLiteral("Alle Punkte werden zu einer Strecke verbunden."));
    EXPECT_TRUE(arrow.createIcon(Qt::red, Qt::blue).isNull());
    EXPECT_FALSE(KyGPXFullShape(KyGPXTrackShape(TRACK_SHAPE_POINT), KyGPXMarkerShape(MARKER_SHAPE_STAR9))
                     .createIcon(Qt::red, Qt::blue)
                     .isNull());
    EXPECT_FALSE(arrow == KyGPXFullShape(KyGPXTrackShape(TRACK_SHAPE_LINESTRING), KyGPXMarkerShape()));
}

} // namespace
