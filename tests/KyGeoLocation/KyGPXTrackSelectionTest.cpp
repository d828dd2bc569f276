#include "KyGPXTrackSelection.h"

#include "KyGPXSelectionTestSupport.h"
#include "KyGPXTrackTestSupport.h"
#include "KyGeoLocationSettings.h"
#include "KyXMLBuilder.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

using namespace KyGPXSelectionTest;

const KyGPXTrackShape kAutoShape(TRACK_SHAPE_AUTO);
const KyGPXTrackShape kLineShape(TRACK_SHAPE_LINESTRING);

KyGPXConfiguredTrack configured(const KyGPXTrack &track, const QColor &color = Qt::red, double width = 10)
{
    return KyGPXConfiguredTrack(track, look(color, width, kAutoShape));
}

QStringList names(const KyGPXTrackSelection &selection)
{
    QStringList result;
    for (const KyGPXConfiguredTrack &track : selection.tracks())
        result.append(track.name());
    return result;
}

TEST(KyGPXTrackSelection, emptySelection)
{
    KyGPXTrackSelection empty;
    EXPECT_FALSE(empty.isValid());
    EXPECT_FALSE(empty.containsAnyMarking());
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isSinglePoint());
    EXPECT_FALSE(empty.firstPoint().isValid());
    EXPECT_FALSE(empty.lastPoint().isValid());
    EXPECT_TRUE(empty.chunkedPoints().isEmpty());
    EXPECT_TRUE(empty.setCroppingOpacity(80));
    EXPECT_EQ(empty.nominalCroppingOpacity(), 80);
    EXPECT_EQ(empty.effectiveCroppingOpacity(), 255);
    EXPECT_FALSE(empty.setCroppingOpacity(80));

    empty.addTrack(configured(line()));
    EXPECT_EQ(empty.effectiveCroppingOpacity(), 80);
}

TEST(KyGPXTrackSelection, answersForAllItsTracks)
{
    KyGPXTrackSelection selection;
    selection.addTrack(configured(line(QStringLiteral("a"))));
    selection.addTrack(configured(ring(QStringLiteral("b"))));
    selection.addTrack(configured(KyGPXTrack()));

    KyGeoPositionList expected = line().allPoints();
    expected.append(ring().allPoints());
    EXPECT_EQ(selection.allPoints(), expected);
    QList<QDateTime> stamps = line().allTimeStamps();
    stamps.append(ring().allTimeStamps());
    EXPECT_EQ(selection.allTimeStamps(), stamps);
    int chunked = 0;
    for (const KyGeoPositionList &chunk : selection.chunkedPoints())
        chunked += chunk.size();
    EXPECT_EQ(chunked, expected.size());

    EXPECT_EQ(selection.firstPoint(), KyGeoPosition(48.0, 11.0));
    // The last track has no points: the nearest earlier one answers.
    EXPECT_EQ(selection.lastPoint(), KyGeoPosition(47.0, 11.0));
    EXPECT_FALSE(selection.isSinglePoint());

    // The first track answers for the first point even without one.
    KyGPXTrackSelection emptyFirst;
    emptyFirst.addTrack(configured(KyGPXTrack()));
    emptyFirst.addTrack(configured(line()));
    EXPECT_FALSE(emptyFirst.firstPoint().isValid());
}

TEST(KyGPXTrackSelection, singlePointOnlyWithOneTrackOfOnePoint)
{
    KyGPXTrackSelection selection;
    selection.addTrack(configured(point()));
    EXPECT_TRUE(selection.isSinglePoint());
    selection.addTrack(configured(point(QStringLiteral("second"))));
    EXPECT_FALSE(selection.isSinglePoint());
}

TEST(KyGPXTrackSelection, readsLocationTracksBeforeConfiguredTracksAndWritesOnlyConfiguredTracks)
{
    QDomDocument source;
    QDomElement area = KyXMLBuilder::buildRootElement(source, QStringLiteral("area"));
    area.setAttribute(QStringLiteral("croppingOpacity"), 127);
    QDomElement gpx = KyXMLBuilder::buildDomElement(area, QStringLiteral("gpxtrack"));
    configured(line(QStringLiteral("configured"))).toXml(gpx, QStringLiteral("configuredTrack"), QDir());
    configured(line(QStringLiteral("location 1"))).toXml(gpx, QStringLiteral("locationTrack"), QDir());
    configured(point(QStringLiteral("location 2"))).toXml(gpx, QStringLiteral("locationTrack"), QDir());

    const KyGPXTrackSelection read(area, QDir(), QString());
    EXPECT_EQ(names(read), (QStringList{QStringLiteral("location 1"), QStringLiteral("location 2"),
                                       QStringLiteral("configured")}));
    EXPECT_EQ(read.nominalCroppingOpacity(), 127);

    QDomDocument target;
    QDomElement written = KyXMLBuilder::buildRootElement(target, QStringLiteral("area"));
    read.toXml(written, QDir());
    EXPECT_EQ(written.attribute(QStringLiteral("croppingOpacity")), QStringLiteral("127"));
    const QDomElement writtenGpx = written.firstChildElement(QStringLiteral("gpxtrack"));
    EXPECT_EQ(writtenGpx.elementsByTagName(QStringLiteral("configuredTrack")).size(), 3);
    EXPECT_TRUE(writtenGpx.firstChildElement(QStringLiteral("locationTrack")).isNull());
    EXPECT_EQ(KyGPXTrackSelection(written, QDir(), QString()), read);
}

TEST(KyGPXTrackSelection, prefixSelectsTheNamesRead)
{
    const QString text = QStringLiteral(
        "<area croppingOpacity='10' vemo:croppingOpacity='20'>"
        " <gpxtrack><configuredTrack><trk><name>plain</name>"
        "  <trkseg><compressedPoints>11,48 12,49</compressedPoints></trkseg></trk></configuredTrack></gpxtrack>"
        " <vemo:gpxtrack>"
        "  <configuredTrack><trk><name>unprefixed in prefixed</name></trk></configuredTrack>"
        "  <vemo:configuredTrack><trk><name>prefixed</name>"
        "   <trkseg><compressedPoints>11,48 12,49</compressedPoints></trkseg></trk></vemo:configuredTrack>"
        "  <vemo:locationTrack><trk><name>prefixed location</name>"
        "   <trkseg><compressedPoints>13,50</compressedPoints></trkseg></trk></vemo:locationTrack>"
        " </vemo:gpxtrack>"
        "</area>");
    KyGPXTest::Xml xml(text);

    const KyGPXTrackSelection prefixed(xml.root(), QDir(), QStringLiteral("vemo:"));
    EXPECT_EQ(names(prefixed), (QStringList{QStringLiteral("prefixed location"), QStringLiteral("prefixed")}));
    EXPECT_EQ(prefixed.nominalCroppingOpacity(), 20);

    const KyGPXTrackSelection plain(xml.root(), QDir(), QString());
    EXPECT_EQ(names(plain), QStringList{QStringLiteral("plain")});
    EXPECT_EQ(plain.nominalCroppingOpacity(), 10);
}

TEST(KyGPXTrackSelection, areaWithoutTracks)
{
    const struct
    {
        const char *text;
        int opacity;
    } cases[] = {
        {"<area/>", 255},
        {"<area croppingOpacity='64'/>", 64},
        {"<area croppingOpacity='half'><gpxtrack/></area>", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        KyGPXTest::Xml xml(QString::fromUtf8(c.text));
        const KyGPXTrackSelection selection(xml.root(), QDir(), QString());
        EXPECT_TRUE(selection.isEmpty());
        EXPECT_EQ(selection.nominalCroppingOpacity(), c.opacity);
    }
}

TEST(KyGPXTrackSelection, editingByIndexIgnoresRowsOutsideTheList)
{
    KyGPXTrackSelection selection;
    selection.addTrack(configured(line(QStringLiteral("a"))));
    selection.addTrack(configured(line(QStringLiteral("b"))));
    selection.addTrack(configured(line(QStringLiteral("c"))));
    const KyGPXTrackSelection before = selection;

    selection.removeAt(-1);
    selection.removeAt(3);
    selection.moveTrack(0, 3);
    selection.moveTrack(-1, 1);
    EXPECT_EQ(selection, before);
    EXPECT_FALSE(selection.isValidRow(3));
    EXPECT_TRUE(selection.isValidRow(2));
    EXPECT_EQ(selection.value(5).configuration(), KyGeoLocationSettings::instance()->defaultTrackConfiguration());

    selection.moveTrack(0, 2);
    EXPECT_EQ(names(selection), (QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}));
    selection.removeAt(1);
    EXPECT_EQ(names(selection), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
}

TEST(KyGPXTrackSelection, addingTracksAndSelections)
{
    KyGPXTrackSelection selection;
    selection.addTrack(line(QStringLiteral("plain track")));
    KyGPXTrackConfiguration expected = KyGeoLocationSettings::instance()->defaultTrackConfiguration();
    if (expected.trackShape() == kAutoShape)
        expected.setTrackShape(kLineShape);
    EXPECT_EQ(selection.configuration(0), expected);

    KyGPXTrackSelection other(KyGPXConfiguredTrackList(configured(ring(QStringLiteral("other")))));
    other.setCroppingOpacity(3);
    selection.addSelection(other);
    selection.addTracks(KyGPXConfiguredTrackList(configured(point(QStringLiteral("more")))));
    EXPECT_EQ(names(selection),
              (QStringList{QStringLiteral("plain track"), QStringLiteral("other"), QStringLiteral("more")}));
    EXPECT_EQ(selection.nominalCroppingOpacity(), 255);
}

TEST(KyGPXTrackSelection, setConfigurationOfAllTracks)
{
    KyGPXTrackSelection selection;
    selection.addTrack(configured(line(QStringLiteral("a"))));
    selection.addTrack(configured(line(QStringLiteral("b")), Qt::blue));
    const KyGPXTrackConfiguration blue = selection.configuration(1);
    EXPECT_TRUE(selection.setConfiguration(blue));
    EXPECT_EQ(selection.configuration(0), blue);
    EXPECT_FALSE(selection.setConfiguration(blue));
    EXPECT_FALSE(selection.setConfiguration(2, blue));
    EXPECT_FALSE(selection.setConfiguration(-1, blue));
}

struct Blink
{
    const char *name;
    int factor;
    QColor line;
    QColor fill;
    double width;
};

class KyGPXTrackSelectionBlink : public ::testing::TestWithParam<Blink>
{
};

TEST_P(KyGPXTrackSelectionBlink, overrideColorOfTrack)
{
    const Blink &b = GetParam();
    KyGPXConfiguredTrack track = configured(line(), QColor(200, 100, 0, 180), 85);
    track.setFillColor(QColor(40, 200, 64, 90));
    KyGPXTrackSelection selection{KyGPXConfiguredTrackList(track)};
    selection.addTrack(configured(ring()));
    const KyGPXConfiguredTrack untouched = selection.value(1);

    selection.overrideColorOfTrack(0, b.factor);
    EXPECT_EQ(selection.value(0).lineColor(), b.line);
    EXPECT_EQ(selection.value(0).fillColor(), b.fill);
    EXPECT_DOUBLE_EQ(selection.value(0).lineWidth().value(), b.width);
    EXPECT_EQ(selection.value(1), untouched);

    const KyGPXTrackSelection before = selection;
    selection.overrideColorOfTrack(2, b.factor);
    selection.overrideColorOfTrack(-1, b.factor);
    EXPECT_EQ(selection, before);
}

// Width 85: w' = 85 × (factor + 128) / 85 = factor + 128, never below 85.
const Blink kBlinks[] = {
    {"neutral", 128, QColor(200, 100, 0, 180), QColor(40, 200, 64, 90), 256},
    {"dark", 0, QColor(0, 0, 0, 180), QColor(0, 0, 0, 90), 128},
    {"bright", 255, QColor(255, 199, 0, 180), QColor(79, 255, 127, 90), 383},
    {"belowZero", -100, QColor(0, 0, 0, 180), QColor(0, 0, 0, 90), 85},
};

INSTANTIATE_TEST_SUITE_P(Selection, KyGPXTrackSelectionBlink, ::testing::ValuesIn(kBlinks),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(KyGPXTrackSelection, reduceToTrackNumber)
{
    KyGPXTrackSelection selection;
    selection.addTrack(configured(line(QStringLiteral("a"))));
    selection.addTrack(configured(ring(QStringLiteral("b"))));
    selection.setCroppingOpacity(100);

    const KyGPXTrackSelection second = selection.reduceToTrackNumber(1);
    EXPECT_EQ(names(second), QStringList{QStringLiteral("b")});
    EXPECT_EQ(second.nominalCroppingOpacity(), 100);
    EXPECT_EQ(selection.reduceToTrackNumber(-1), selection);
    EXPECT_EQ(selection.reduceToTrackNumber(2), selection);
}

TEST(KyGPXTrackSelection, compareAndMerge)
{
    KyGPXTrackSelection three;
    three.addTrack(configured(line(QStringLiteral("a"))));
    three.addTrack(configured(line(QStringLiteral("b"))));
    three.addTrack(configured(line(QStringLiteral("c"))));
    KyGPXTrackSelection two;
    two.addTrack(configured(line(QStringLiteral("a")), Qt::blue));
    two.addTrack(configured(line(QStringLiteral("b"))));

    const KyGPXTrackSelectionComparisonResult result = three.compare(two);
    EXPECT_TRUE(result.trackCountChanges());
    EXPECT_EQ(result.changingTracks(), QList<int>{0});
    EXPECT_EQ(result.changingAspects(), KyGPXTrackAspect(TRACK_ASPECT_LINE_COLOR));

    // Two successive colour changes of the same track merge into one step;
    // a change of another track does not.
    KyGPXTrackSelection green = three;
    green.setConfiguration(0, look(Qt::green, 10, kLineShape));
    KyGPXTrackSelection yellow = green;
    yellow.setConfiguration(0, look(Qt::yellow, 10, kLineShape));
    KyGPXTrackSelection otherTrack = green;
    otherTrack.setConfiguration(1, look(Qt::yellow, 10, kLineShape));
    EXPECT_TRUE(three.compare(green).isMergeCompatible(green.compare(yellow)));
    EXPECT_FALSE(three.compare(green).isMergeCompatible(green.compare(otherTrack)));
}

TEST(KyGPXTrackSelection, haloBecomesVisible)
{
    const KyGPXTrackSelection without(KyGPXConfiguredTrackList(KyGPXConfiguredTrack(line(), look(Qt::red, 10, kLineShape))));
    const KyGPXTrackSelection with(KyGPXConfiguredTrackList(
        KyGPXConfiguredTrack(line(), look(Qt::red, 10, kLineShape, KyGPXMarkerShape(MARKER_SHAPE_DISK), 20))));
    EXPECT_TRUE(with.wouldChangeHaloToVisibleAgainst(without));
    EXPECT_FALSE(without.wouldChangeHaloToVisibleAgainst(with));
}

} // namespace
