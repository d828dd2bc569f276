#include "KyGPXTrack.h"
#include "KyGPXTrackPoint.h"
#include "KyGPXTrackSegment.h"

#include "KyGPXTrackTestSupport.h"

#include <QDateTime>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

KyGPXTrackPoint at(double latitude, double longitude)
{
    return KyGPXTrackPoint(KyGeoPosition(latitude, longitude), 0, QDateTime(), QString());
}

KyGPXTrackSegment run(const std::vector<std::pair<double, double>> &positions)
{
    QList<KyGPXTrackPoint> points;
    for (const auto &p : positions)
        points.append(at(p.first, p.second));
    return KyGPXTrackSegment(points);
}

KyGPXTrack trackOf(const QList<KyGPXTrackSegment> &segments, KyGPXTrackShapeEnum shape = TRACK_SHAPE_AUTO)
{
    return KyGPXTrack(QStringLiteral("t"), QString(), segments, KyGPXTrackShape(shape));
}

// Chunks glued together in order.
KyGeoPositionList joined(const QList<KyGeoPositionList> &chunks)
{
    KyGeoPositionList all;
    for (const KyGeoPositionList &chunk : chunks)
        all.append(chunk);
    return all;
}

TEST(KyGPXTrackTest, defaultPointIsNeitherNullNorValidAndMakesAnEmptyPointTrack)
{
    const KyGPXTrackPoint point;
    EXPECT_FALSE(point.isNull());
    EXPECT_FALSE(point.position().isValid());
    EXPECT_EQ(point.elevation(), 0);
    EXPECT_FALSE(point.timeStamp().isValid());

    const KyGPXTrack track(point);
    EXPECT_TRUE(track.name().isEmpty());
    EXPECT_EQ(track.shape().value(), TRACK_SHAPE_POINT);
    EXPECT_TRUE(track.segments().isEmpty());
    EXPECT_FALSE(track.isValid());
}

TEST(KyGPXTrackTest, pointTrackIsNamedAfterThePointAndSkipsTheNullPoint)
{
    const KyGPXTrackPoint zero(KyGeoPosition(0.0, 0.0), 5, QDateTime(), QStringLiteral("Null Island"));
    EXPECT_TRUE(zero.isNull());
    EXPECT_FALSE(KyGPXTrack(zero).isValid());

    const KyGPXTrackPoint munich(KyGeoPosition(48.137, 11.575), 519, QDateTime(), QStringLiteral("München"));
    const KyGPXTrack track(munich);
    EXPECT_EQ(track.name(), QStringLiteral("München"));
    EXPECT_TRUE(track.description().isEmpty());
    ASSERT_TRUE(track.isValid());
    EXPECT_TRUE(track.isSinglePoint());
    EXPECT_EQ(track.firstPoint(), munich.position());
    EXPECT_EQ(track.segments().first().trackPoints(), QList<KyGPXTrackPoint>{munich});
}

TEST(KyGPXTrackTest, pointAnswersTheElementQuestionsWithItsOnePosition)
{
    const KyGPXTrackPoint point(KyGeoPosition(10, 20), 0, QDateTime(), QString());
    const KyGPXTrackElement &element = point;
    EXPECT_EQ(element.allPoints(), KyGeoPositionList{KyGeoPosition(10, 20)});
    EXPECT_EQ(element.chunkedPoints(), QList<KyGeoPositionList>{KyGeoPositionList{KyGeoPosition(10, 20)}});
    EXPECT_TRUE(element.isSinglePoint());
    EXPECT_EQ(element.lastPoint(), KyGeoPosition(10, 20));
    // An invalid stamp still counts as the point's stamp.
    EXPECT_EQ(element.allTimeStamps().size(), 1);
}

TEST(KyGPXTrackTest, trackWithoutSegmentsHasNothing)
{
    const KyGPXTrack track = trackOf({});
    EXPECT_FALSE(track.isValid());
    EXPECT_EQ(track.countPoints(), 0);
    EXPECT_FALSE(track.firstPoint().isValid());
    EXPECT_FALSE(track.lastPoint().isValid());
    EXPECT_TRUE(track.chunkedPoints().isEmpty());
    EXPECT_EQ(track.naturalShape().value(), TRACK_SHAPE_UNKNOWN);
    EXPECT_EQ(track.shape().value(), TRACK_SHAPE_UNKNOWN);
    const KyRange<QDateTime> frame = track.timeFrame();
    EXPECT_TRUE(frame.minimum().isNull());
    EXPECT_TRUE(frame.maximum().isNull());
    EXPECT_FALSE(track.boundingBox().isValid());
}

TEST(KyGPXTrackTest, oneEmptySegmentIsAValidClosedRingWithoutPositions)
{
    const KyGPXTrack track = trackOf({KyGPXTrackSegment()});
    EXPECT_TRUE(track.isValid());
    EXPECT_EQ(track.countPoints(), 0);
    EXPECT_EQ(track.shape().value(), TRACK_SHAPE_POLYGON);
    EXPECT_FALSE(track.isSinglePoint());
}

struct ShapeCase
{
    const char *name;
    QList<KyGPXTrackSegment> segments;
    KyGPXTrackShapeEnum expected;
};

TEST(KyGPXTrackTest, detectsItsShapeFromThePoints)
{
    const std::vector<ShapeCase> cases = {
        {"singlePoint", {run({{48, 11}})}, TRACK_SHAPE_POINT},
        {"openRun", {run({{48, 11}, {49, 12}, {50, 11}})}, TRACK_SHAPE_LINESTRING},
        {"ringClosedWithinTolerance", {run({{48, 11}, {49, 12}, {50, 11}, {48.0000004, 11.0000004}})},
         TRACK_SHAPE_POLYGON},
        {"ringMissesByMoreThanTolerance", {run({{48, 11}, {49, 12}, {48.000002, 11}})}, TRACK_SHAPE_LINESTRING},
        {"ringAcrossSegments", {run({{48, 11}, {49, 12}}), run({{50, 11}, {48, 11}})}, TRACK_SHAPE_POLYGON},
        {"twoSinglePointSegments", {run({{48, 11}}), run({{49, 11}})}, TRACK_SHAPE_LINESTRING},
    };
    for (const ShapeCase &c : cases) {
        SCOPED_TRACE(c.name);
        const KyGPXTrack detected = trackOf(c.segments);
        EXPECT_EQ(detected.shape().value(), c.expected);
        // A set shape is kept as given; the natural shape still comes from the points.
        const KyGPXTrack fixed = trackOf(c.segments, TRACK_SHAPE_HOP);
        EXPECT_EQ(fixed.shape().value(), TRACK_SHAPE_HOP);
        EXPECT_EQ(fixed.naturalShape().value(), c.expected);
        EXPECT_TRUE(fixed.hasShape(TRACK_SHAPE_HOP));
    }
}

TEST(KyGPXTrackTest, enclaveNeedsTwoPolygonsOneInsideTheOther)
{
    const KyGPXTrackSegment outer = run({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}});
    const KyGPXTrackSegment inner = run({{2, 2}, {2, 4}, {4, 4}, {4, 2}, {2, 2}});
    const KyGPXTrackSegment crossing = run({{5, 5}, {5, 15}, {15, 15}, {15, 5}, {5, 5}});

    EXPECT_TRUE(trackOf({outer}).isEnclave(trackOf({inner})));
    EXPECT_FALSE(trackOf({inner}).isEnclave(trackOf({outer})));
    EXPECT_FALSE(trackOf({outer}).isEnclave(trackOf({crossing})));
    // The set shapes decide, not the geometry.
    EXPECT_FALSE(trackOf({outer}, TRACK_SHAPE_LINESTRING).isEnclave(trackOf({inner})));
    EXPECT_FALSE(trackOf({outer}).isEnclave(trackOf({inner}, TRACK_SHAPE_LINESTRING)));
}

TEST(KyGPXTrackTest, moreVerticesIsGreaterAndEqualCountsCompareFirstPositions)
{
    const KyGPXTrack south = trackOf({run({{10, 5}, {11, 5}})});
    const KyGPXTrack north = trackOf({run({{20, 0}, {21, 0}})});
    const KyGPXTrack westOfNorth = trackOf({run({{20, -1}, {30, 30}})});
    const KyGPXTrack longer = trackOf({run({{0, 0}}), run({{1, 1}, {2, 2}})});
    const KyGPXTrack empty = trackOf({});

    EXPECT_TRUE(south < north);
    EXPECT_TRUE(north > south);
    EXPECT_TRUE(westOfNorth < north);
    EXPECT_TRUE(north < longer);
    EXPECT_TRUE(longer > north);
    EXPECT_FALSE(longer < north);
    EXPECT_TRUE(empty < south);
    EXPECT_FALSE(empty < empty);
    EXPECT_FALSE(empty > empty);

    // Place search keeps the greatest outline by a linear scan.
    KyGPXTrack greatest = empty;
    for (const KyGPXTrack &candidate : {south, longer, north, westOfNorth}) {
        if (greatest < candidate)
            greatest = candidate;
    }
    EXPECT_EQ(greatest, longer);
}

TEST(KyGPXTrackTest, equalityLooksAtEverythingButSharing)
{
    const KyGPXTrack base(QStringLiteral("a"), QStringLiteral("d"), {run({{1, 2}, {3, 4}})},
                          KyGPXTrackShape(TRACK_SHAPE_LINESTRING));
    const KyGPXTrack same(QStringLiteral("a"), QStringLiteral("d"), {run({{1, 2}, {3, 4}})},
                          KyGPXTrackShape(TRACK_SHAPE_LINESTRING));
    EXPECT_EQ(base, same);

    const std::vector<std::pair<const char *, KyGPXTrack>> different = {
        {"name", KyGPXTrack(QStringLiteral("b"), QStringLiteral("d"), {run({{1, 2}, {3, 4}})},
                            KyGPXTrackShape(TRACK_SHAPE_LINESTRING))},
        {"description", KyGPXTrack(QStringLiteral("a"), QString(), {run({{1, 2}, {3, 4}})},
                                   KyGPXTrackShape(TRACK_SHAPE_LINESTRING))},
        {"shape", KyGPXTrack(QStringLiteral("a"), QStringLiteral("d"), {run({{1, 2}, {3, 4}})},
                             KyGPXTrackShape(TRACK_SHAPE_POLYGON))},
        {"point", KyGPXTrack(QStringLiteral("a"), QStringLiteral("d"), {run({{1, 2}, {3, 4.00001}})},
                             KyGPXTrackShape(TRACK_SHAPE_LINESTRING))},
        {"segmentCut", KyGPXTrack(QStringLiteral("a"), QStringLiteral("d"), {run({{1, 2}}), run({{3, 4}})},
                                  KyGPXTrackShape(TRACK_SHAPE_LINESTRING))},
    };
    for (const auto &d : different) {
        SCOPED_TRACE(d.first);
        EXPECT_NE(base, d.second);
    }

    KyGPXTrack withEnclave = same;
    withEnclave.addEnclave(trackOf({run({{1, 1}})}));
    EXPECT_NE(base, withEnclave);
    KyGPXTrack withOtherEnclave = same;
    withOtherEnclave.addEnclave(trackOf({run({{1, 1.5}})}));
    EXPECT_NE(withEnclave, withOtherEnclave);
}

TEST(KyGPXTrackTest, changingACopyLeavesTheOriginalAlone)
{
    const KyGPXTrack original(QStringLiteral("a"), QString(), {run({{1, 2}, {3, 4}})},
                              KyGPXTrackShape(TRACK_SHAPE_LINESTRING));
    KyGPXTrack copy = original;
    copy.setName(QStringLiteral("b"));
    copy.addEnclave(trackOf({run({{1, 1}})}));
    copy.setShape(KyGPXTrackShape(TRACK_SHAPE_POLYGON));
    EXPECT_EQ(original.name(), QStringLiteral("a"));
    EXPECT_TRUE(original.enclaves().isEmpty());
    EXPECT_EQ(original.shape().value(), TRACK_SHAPE_LINESTRING);
    EXPECT_EQ(copy.enclaves().size(), 1);
    copy.setEnclaves({});
    EXPECT_TRUE(copy.enclaves().isEmpty());
}

TEST(KyGPXTrackTest, timeFrameSpansTheEarliestAndLatestStamp)
{
    const QDateTime t0 = QDateTime::fromMSecsSinceEpoch(1000000000000LL, Qt::UTC);
    auto stamped = [](const QDateTime &time) {
        return KyGPXTrackPoint(KyGeoPosition(1, 1), 0, time, QString());
    };
    const KyGPXTrack track = trackOf({KyGPXTrackSegment(QList<KyGPXTrackPoint>{
                                          stamped(t0.addSecs(20)), stamped(t0), stamped(t0.addSecs(30))}),
                                      KyGPXTrackSegment(QList<KyGPXTrackPoint>{stamped(t0.addSecs(10))})});
    const KyRange<QDateTime> frame = track.timeFrame();
    EXPECT_EQ(frame.minimum(), t0);
    EXPECT_EQ(frame.maximum(), t0.addSecs(30));
    EXPECT_EQ(track.allTimeStamps().size(), 4);

    // An invalid stamp before any valid one leaves the frame unset until a
    // valid one comes.
    const KyGPXTrack leadingInvalid =
        trackOf({KyGPXTrackSegment(QList<KyGPXTrackPoint>{stamped(QDateTime()), stamped(t0.addSecs(5)), stamped(t0)})});
    EXPECT_EQ(leadingInvalid.timeFrame().minimum(), t0);
    EXPECT_EQ(leadingInvalid.timeFrame().maximum(), t0.addSecs(5));
}

TEST(KyGPXTrackTest, segmentEndsAreUnsetWithoutPoints)
{
    const KyGPXTrackSegment empty;
    EXPECT_FALSE(empty.isValid());
    EXPECT_FALSE(empty.firstPoint().isValid());
    EXPECT_FALSE(empty.lastPoint().isValid());
    EXPECT_TRUE(empty.allPoints().isEmpty());
    for (const KyGeoPositionList &chunk : empty.chunkedPoints())
        EXPECT_TRUE(chunk.isEmpty());

    const KyGPXTrackSegment two = run({{1, 2}, {3, 4}});
    EXPECT_EQ(two.firstPoint(), KyGeoPosition(1, 2));
    EXPECT_EQ(two.lastPoint(), KyGeoPosition(3, 4));
    EXPECT_FALSE(two.isSinglePoint());
    EXPECT_EQ(two.count(), 2);
}

TEST(KyGPXTrackTest, chunksOfSeveralSegmentsEndAtSegmentEnds)
{
    const QList<KyGPXTrackSegment> segments = {
        KyGPXTrackSegment(KyGPXTest::generatedPoints(1000, 47.0, 8.0, 0.001)),
        KyGPXTrackSegment(KyGPXTest::generatedPoints(3, 48.0, 9.0, 0.001)),
        KyGPXTrackSegment(KyGPXTest::generatedPoints(777, 49.0, 10.0, 0.001)),
    };
    const KyGPXTrack track = trackOf(segments);
    const QList<KyGeoPositionList> chunks = track.chunkedPoints();
    EXPECT_EQ(joined(chunks), track.allPoints());

    // Every segment boundary is also a chunk boundary.
    QList<int> chunkEnds;
    int end = 0;
    for (const KyGeoPositionList &chunk : chunks)
        chunkEnds << (end += chunk.size());
    EXPECT_TRUE(chunkEnds.contains(1000));
    EXPECT_TRUE(chunkEnds.contains(1003));
    EXPECT_EQ(chunkEnds.last(), 1780);
    EXPECT_EQ(track.countPoints(), 1780);
}

// A track across the 180° meridian, generated eastwards from 170° E to 170° W.
TEST(KyGPXTrackTest, trackAcrossTheDateLineKeepsItsPositionsAndBoundingBox)
{
    const KyGPXTrack track = trackOf({KyGPXTrackSegment(KyGPXTest::generatedPoints(2001, -17.0, 170.0, 0.01))});
    const KyGeoPositionList positions = track.allPoints();
    ASSERT_EQ(positions.size(), 2001);
    EXPECT_NEAR(track.firstPoint().longitude().decimalDegrees(), 170.0, 1e-9);
    EXPECT_NEAR(track.lastPoint().longitude().decimalDegrees(), -170.0, 1e-9);
    EXPECT_EQ(track.shape().value(), TRACK_SHAPE_LINESTRING);

    int east = 0;
    int west = 0;
    const KyGeoPositionRect box = track.boundingBox();
    ASSERT_TRUE(box.isValid());
    for (const KyGeoPosition &position : positions) {
        ASSERT_TRUE(box.contains(position)) << position.longitude().decimalDegrees();
        (position.longitude().decimalDegrees() >= 0 ? east : west)++;
    }
    EXPECT_EQ(east, 1001);
    EXPECT_EQ(west, 1000);
}

class KyGPXMillionPointTrackTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_track = new KyGPXTrack(QStringLiteral("million"), QString(),
                                 {KyGPXTrackSegment(KyGPXTest::generatedPoints(1000000, 45.0, 5.0, 0.00001))},
                                 KyGPXTrackShape(TRACK_SHAPE_AUTO));
    }
    static void TearDownTestSuite()
    {
        delete s_track;
        s_track = nullptr;
    }
    static KyGPXTrack *s_track;
};

KyGPXTrack *KyGPXMillionPointTrackTest::s_track = nullptr;

TEST_F(KyGPXMillionPointTrackTest, mainThreadCutsItIntoOrderedRunsPerCore)
{
    const KyGeoPositionList all = s_track->allPoints();
    ASSERT_EQ(all.size(), 1000000);
    const QList<KyGeoPositionList> chunks = s_track->chunkedPoints();
    EXPECT_EQ(chunks.size(), std::max(1, QThread::idealThreadCount()));
    for (const KyGeoPositionList &chunk : chunks)
        EXPECT_FALSE(chunk.isEmpty());
    EXPECT_EQ(joined(chunks), all);
}

TEST_F(KyGPXMillionPointTrackTest, otherThreadsGetOneChunkPerSegment)
{
    QList<KyGeoPositionList> chunks;
    std::thread worker([&chunks] { chunks = s_track->chunkedPoints(); });
    worker.join();
    ASSERT_EQ(chunks.size(), 1);
    EXPECT_EQ(chunks.first(), s_track->allPoints());
}

#if defined(__GLIBC__)
// Bytes the allocator hands out right now, from the heap and from mappings.
size_t allocatedBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

TEST(KyGPXTrackTest, positionListsReserveOnlyWhatTheyHold)
{
    const KyGPXTrack track = trackOf({run({{1, 2}, {3, 4}}), run({{5, 6}})});
    std::vector<KyGeoPositionList> kept;
    kept.reserve(50);
    const size_t before = allocatedBytes();
    for (int i = 0; i < 50; ++i)
        kept.push_back(track.allPoints());
    // Signed: pool threads of earlier tests may free memory meanwhile, and
    // the count can go down.
    const long long grown = static_cast<long long>(allocatedBytes()) - static_cast<long long>(before);
    EXPECT_EQ(kept.back().size(), 3);
    // Room for a million entries in each list would be hundreds of megabytes.
    EXPECT_LT(grown, 1LL << 20);
}
#endif

} // namespace
