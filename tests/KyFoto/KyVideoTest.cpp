#include "KyFotoList.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoKeyVideoStrip.h"
#include "KyFotoKit.h"
#include "KyTestSupport.h"
#include "KyVideo.h"
#include "KyFotoAccess.h"
#include "KyVideoStripConfig.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

KyFoto videoTestClipFoto()
{
    return KyFoto(QFileInfo(KyTest::dataFile("videos/counter-25fps.mp4")));
}

// Reaches the protected time-code formatting.
class TimeCodeProbe : public KyVideo
{
public:
    using KyVideo::formatedTime;
};

TEST(KyVideo, AsksTheLoaderOnceAndCachesTheAnswers)
{
    const KyVideo clip = KyVideo::create(videoTestClipFoto(), true);
    ASSERT_TRUE(clip.isValid());
    EXPECT_EQ(clip.durationInMS(), 3000);
    EXPECT_DOUBLE_EQ(clip.durationInSeconds(), 3.0);
    EXPECT_DOUBLE_EQ(clip.frameRate().value(), 25.0);
    EXPECT_EQ(clip.numFrames(), 75);
    EXPECT_EQ(clip.firstFrame().frame(), 0);
    EXPECT_EQ(clip.lastFrame().frame(), 74);
    EXPECT_EQ(clip.rotation(), KyAngle(270));

    // The caches are part of the value: a copy that has asked equals the
    // asking original, a fresh one does not until it has asked too.
    const KyVideo asked = clip;
    KyVideo fresh = KyVideo::create(videoTestClipFoto(), true);
    EXPECT_EQ(asked, clip);
    EXPECT_NE(fresh, clip);
    fresh.numFrames();
    EXPECT_EQ(fresh, clip);
    fresh.setRotation(KyAngle(0));
    EXPECT_NE(fresh, clip);
}

struct CatchFrameCase
{
    const char *name;
    int frame;
    int caught;
};

class KyVideoCatchFrameTest : public ::testing::TestWithParam<CatchFrameCase>
{
};

TEST_P(KyVideoCatchFrameTest, IndicesAreClampedIntoTheVideo)
{
    const CatchFrameCase &row = GetParam();
    const KyVideo clip = KyVideo::create(videoTestClipFoto(), true);
    EXPECT_EQ(clip.catchFrame(KyVideoFrameIndex(row.frame)).frame(), row.caught);
}

INSTANTIATE_TEST_SUITE_P(KyVideo, KyVideoCatchFrameTest,
                         ::testing::Values(CatchFrameCase{"Negative", -5, 0}, CatchFrameCase{"Inside", 30, 30},
                                           CatchFrameCase{"Last", 74, 74}, CatchFrameCase{"PastTheEnd", 500, 74}),
                         [](const ::testing::TestParamInfo<CatchFrameCase> &info) { return info.param.name; });

TEST(KyVideo, FramesAreFramePhotosOfTheVideoFile)
{
    const KyVideo clip = KyVideo::create(videoTestClipFoto(), true);
    const KyFoto twelve = clip.frame(12);
    EXPECT_EQ(twelve.frameIndex().frame(), 12);
    EXPECT_EQ(twelve.localFileInfo().absoluteFilePath(), clip.fileInfo().absoluteFilePath());

    const KyFotoList range = clip.frames(KyVideoFrameIndex(3), KyVideoFrameIndex(5));
    ASSERT_EQ(range.size(), 3);
    EXPECT_EQ(range.last().frameIndex().frame(), 5);
    const KyFotoList picked = clip.frames(KyVideoFrameIndexList({9, 2, 9}));
    ASSERT_EQ(picked.size(), 3);
    EXPECT_EQ(picked.at(1), clip.frame(2));
    EXPECT_EQ(clip.frames().size(), 75);
    // 75 frames hold only the keyframe 0.
    ASSERT_EQ(clip.keyframes().size(), 1);
    EXPECT_TRUE(clip.framesInTimeIntervall().isEmpty());
    EXPECT_EQ(clip.defaultFoto(), clip.frame(clip.defaultFrameIndex()));

    EXPECT_EQ(clip.frameAt(1000).frame(), 25);
    EXPECT_EQ(clip.frame2milliseconds(50), 2000);
}

TEST(KyVideo, KeyframesEveryTwoHundredFrames)
{
    // 450 frames at 25 frames per second make 18 seconds.
    QTemporaryDir dir;
    const QString path = dir.filePath("long.mp4");
    ASSERT_TRUE(KyTest::runTool("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "color=c=red:s=16x16:r=25:d=18",
                                           "-c:v", "mpeg4", "-y", path}));
    const KyVideo video = KyVideo::create(KyFoto(QFileInfo(path)), true);
    ASSERT_EQ(video.numFrames(), 450);
    const KyFotoList keys = video.keyframes();
    ASSERT_EQ(keys.size(), 3);
    EXPECT_EQ(keys.at(0).frameIndex().frame(), 0);
    EXPECT_EQ(keys.at(1).frameIndex().frame(), 200);
    EXPECT_EQ(keys.at(2).frameIndex().frame(), 400);
}

struct TimeCodeCase
{
    const char *name;
    int ms;
    const char *text;
};

class KyVideoTimeCodeTest : public ::testing::TestWithParam<TimeCodeCase>
{
};

TEST_P(KyVideoTimeCodeTest, ClockAndFrameWithinTheSecond)
{
    const TimeCodeCase &row = GetParam();
    EXPECT_EQ(TimeCodeProbe::formatedTime(row.ms), QString::fromLatin1(row.text));
}

INSTANTIATE_TEST_SUITE_P(KyVideo, KyVideoTimeCodeTest,
                         ::testing::Values(TimeCodeCase{"Zero", 0, "00:00:00:01"},
                                           TimeCodeCase{"LastOfASecond", 999, "00:00:00:24"},
                                           TimeCodeCase{"MinuteAndMore", 83540, "00:01:23:13"},
                                           TimeCodeCase{"Hours", 3723000, "01:02:03:01"}),
                         [](const ::testing::TestParamInfo<TimeCodeCase> &info) { return info.param.name; });

TEST(KyVideo, TimesOfFramesStayInsideTheVideo)
{
    const KyVideo clip = KyVideo::create(videoTestClipFoto(), true);
    EXPECT_DOUBLE_EQ(clip.timeAt(KyVideoFrameIndex(0)), 0.0);
    EXPECT_DOUBLE_EQ(clip.timeAt(KyVideoFrameIndex(74)), 3.0);
    EXPECT_NEAR(clip.timeAt(KyVideoFrameIndex(37)), 37.0 / 74.0 * 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(clip.timeAt(KyVideoFrameIndex(500)), 3.0);
    EXPECT_DOUBLE_EQ(clip.timeAt(clip.frame(74)), 3.0);
    EXPECT_EQ(clip.formatedTimeAt(KyVideoFrameIndex(74)), QStringLiteral("00:00:03:01 / 00:00:03:01"));

    // One frame: 0 / 0 is no time, and no time is 0, not the whole length.
    QTemporaryDir dir;
    const QString path = dir.filePath("single.mp4");
    ASSERT_TRUE(KyTest::runTool("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "color=c=blue:s=16x16:r=1:d=1",
                                           "-frames:v", "1", "-c:v", "mpeg4", "-y", path}));
    const KyVideo single = KyVideo::create(KyFoto(QFileInfo(path)), true);
    ASSERT_EQ(single.numFrames(), 1);
    EXPECT_DOUBLE_EQ(single.timeAt(KyVideoFrameIndex(0)), 0.0);

    // A missing file: no duration, never a negative time.
    const KyVideo missing = KyVideo::create(KyFoto(QFileInfo("/nowhere/clip.mp4")), true);
    EXPECT_GE(missing.timeAt(KyVideoFrameIndex(3)), 0.0);
}

TEST(KyVideo, TransferLimitsOfLengthAndSize)
{
    QTemporaryDir dir;
    const QString exact = dir.filePath("exact.mp4");
    const QString shorter = dir.filePath("shorter.mp4");
    ASSERT_TRUE(KyTest::runTool("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "color=s=16x16:r=1:d=300",
                                           "-c:v", "mpeg4", "-y", exact}));
    ASSERT_TRUE(KyTest::runTool("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "color=s=16x16:r=1000:d=299.999",
                                           "-c:v", "mpeg4", "-y", shorter}));
    const KyVideo fiveMinutes = KyVideo::create(KyFoto(QFileInfo(exact)), true);
    const KyVideo justBelow = KyVideo::create(KyFoto(QFileInfo(shorter)), true);
    ASSERT_EQ(fiveMinutes.durationInMS(), 300000);
    ASSERT_LT(justBelow.durationInMS(), 300000);
    EXPECT_TRUE(fiveMinutes.isTooLongForTransfer());
    EXPECT_TRUE(fiveMinutes.isNotSuitableForTransfer());
    EXPECT_FALSE(justBelow.isTooLongForTransfer());
    EXPECT_TRUE(justBelow.isSuitableForTransfer());

    // Sparse files: the size is what counts, not what is written.
    struct SizeCase
    {
        qint64 bytes;
        bool tooBig;
    };
    for (const SizeCase &row : {SizeCase{2147483647, false}, SizeCase{2147483648LL, true}}) {
        const QString path = dir.filePath(QString::number(row.bytes) + ".mp4");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(row.bytes));
        file.close();
        EXPECT_EQ(KyVideo::create(KyFoto(QFileInfo(path)), true).isTooBigForTransfer(), row.tooBig) << row.bytes;
    }
}

TEST(KyVideo, MtsVideosAreNotSeekable)
{
    EXPECT_TRUE(KyVideo::create(KyFoto(QFileInfo(KyTest::dataFile("videos/counter-ntsc.mts"))), true)
                    .isCrappyUnseekableVideo());
    EXPECT_FALSE(KyVideo::create(videoTestClipFoto(), true).isCrappyUnseekableVideo());
}

TEST(KyVideo, StripPhotosAreFramesOfTheirVideo)
{
    const KyVideo clip = KyVideo::create(videoTestClipFoto(), true);
    const KyVideoStripConfig config({3, 9}, KyAngle(0), true, true, QColor(Qt::black), "area-4");
    const KyFoto strip = clip.createFrameFoto(config);
    ASSERT_TRUE(strip.isValid());
    EXPECT_EQ(KyFotoParentChildRelationshipRegistry::instance()->parent(strip, RELATIONSHIP_IS_FRAME_OF),
              clip.foto());
    // The strip leads back to its video, a plain photo to none.
    EXPECT_EQ(KyVideo::create(strip, false).foto(), clip.foto());
    EXPECT_FALSE(KyVideo::create(KyFoto(QFileInfo("/photos/plain.jpg")), false).isValid());

    const KyFotoKit kit = strip.createKit();
    EXPECT_EQ(kit.source(), clip.foto());
    EXPECT_EQ(kit.instructions().refAreaID(), QStringLiteral("area-4"));

    // The default strip: the loader's default frame, vertical and decorated.
    const KyFoto byDefault = clip.createDefaultFrameFoto();
    const KyVideoStripConfig expected(KyVideoFrameIndexList(clip.defaultFrameIndex()), KyAngle(0), false, true,
                                      QColor(Qt::black), QString());
    EXPECT_EQ(byDefault, KyFoto(KyFotoKeyVideoStrip(clip, expected)));

    // Without an area the configuration is not used; with one the null
    // configuration stands for the default frame of that area.
    EXPECT_EQ(clip.createFrameFotoWithReferencedAreaID(QString(), config), byDefault);
    EXPECT_EQ(clip.createFrameFotoWithReferencedAreaID("a2", config), strip);
    KyVideoStripConfig forArea = expected;
    forArea.setRefAreaID("a2");
    EXPECT_EQ(clip.createFrameFotoWithReferencedAreaID("a2", KyVideoStripConfig::null()),
              KyFoto(KyFotoKeyVideoStrip(clip, forArea)));
}

struct ClippingRow
{
    const char *name;
    KyVideoFrameIndexList frames;
    bool decoration;
    bool safeCopy;
    bool clippable;
};

class KyVideoFrameClipping : public ::testing::TestWithParam<ClippingRow>
{
};

TEST_P(KyVideoFrameClipping, OnlyASingleBareFrameMayBeClipped)
{
    const ClippingRow &row = GetParam();
    const KyVideo clip = KyVideo::create(videoTestClipFoto(), true);
    const KyVideoStripConfig config(row.frames, KyAngle(0), true, row.decoration, QColor(Qt::black),
                                    QString::fromLatin1(row.name));
    KyFoto frame = clip.createFrameFoto(config);
    ASSERT_TRUE(frame.isValid());
    QTemporaryDir dir;
    if (row.safeCopy) {
        // A copy of the frame asks its original's configuration.
        const KyFoto copy(QFileInfo(dir.filePath(QStringLiteral("copy.jpg"))));
        ASSERT_TRUE(KyFotoParentChildRelationshipRegistry::instance()->addRelationship(
            frame, copy, RELATIONSHIP_ONE_TO_ONE_COPY));
        frame = copy;
    }
    EXPECT_EQ(KyFotoAccess::fotoAllowsClipping(frame), row.clippable);
    EXPECT_TRUE(KyFotoAccess::fotoAllowsClipping(clip.foto()));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, KyVideoFrameClipping,
    ::testing::Values(ClippingRow{"oneBareFrame", KyVideoFrameIndexList(5), false, false, true},
                      ClippingRow{"oneFrameOnFilm", KyVideoFrameIndexList(5), true, false, false},
                      ClippingRow{"twoBareFrames", KyVideoFrameIndexList({3, 9}), false, false, false},
                      ClippingRow{"copyOfOneBareFrame", KyVideoFrameIndexList(7), false, true, true},
                      ClippingRow{"copyOfAStrip", KyVideoFrameIndexList({2, 4}), true, true, false}),
    [](const ::testing::TestParamInfo<ClippingRow> &info) { return std::string(info.param.name); });

} // namespace
