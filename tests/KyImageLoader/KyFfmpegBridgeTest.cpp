#include "KyFfmpegBridge.h"
#include "KyFfmpegBridgeLame.h"
#include "KyVideoTestClips.h"

#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

using KyVideoTest::clipPath;
using KyVideoTest::shownFrameNumber;

std::unique_ptr<KyFfmpegBridge> makeBridge(const QString &path, bool sequential)
{
    if (sequential)
        return std::make_unique<KyFfmpegBridgeLame>(path);
    return std::make_unique<KyFfmpegBridge>(path);
}

struct VideoClipCase
{
    const char *name;
    const char *file;
    int frames;
    int rotation;
    bool sequential;
};

class KyFfmpegBridgeFrameTest : public testing::TestWithParam<VideoClipCase>
{
};

// Forward, backward, repeated and far steps, as scrubbing does them; each
// picture must carry the number of the frame that was asked for.
TEST_P(KyFfmpegBridgeFrameTest, everyRequestShowsTheFrameAskedFor)
{
    const VideoClipCase clip = GetParam();
    const auto bridge = makeBridge(clipPath(clip.file), clip.sequential);
    ASSERT_TRUE(bridge->isOpen());
    const int last = clip.frames - 1;
    const std::vector<int> requests = {0, 1, 2, 2, 9, last, last / 2, 5, 6, 30, 29, last - 1, 0};
    for (int frame : requests) {
        SCOPED_TRACE(frame);
        const QImage image = bridge->frameAt(frame);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(shownFrameNumber(image, clip.rotation), frame);
    }
}

TEST_P(KyFfmpegBridgeFrameTest, framesPastTheEndShowTheLastPicture)
{
    const VideoClipCase clip = GetParam();
    const auto bridge = makeBridge(clipPath(clip.file), clip.sequential);
    for (int frame : {clip.frames + 40, clip.frames, 3}) {
        SCOPED_TRACE(frame);
        const QImage image = bridge->frameAt(frame);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(shownFrameNumber(image, clip.rotation), frame == 3 ? 3 : clip.frames - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clips, KyFfmpegBridgeFrameTest,
    testing::Values(VideoClipCase{"mp4", "counter-25fps.mp4", 75, 0, false},
                    VideoClipCase{"mp4Sequential", "counter-25fps.mp4", 75, 0, true},
                    VideoClipCase{"ntscMp4", "counter-ntsc.mp4", 90, 0, false},
                    VideoClipCase{"ntscMp4Sequential", "counter-ntsc.mp4", 90, 0, true},
                    // The transport stream's clock starts at 1.43 s.
                    VideoClipCase{"ntscMts", "counter-ntsc.mts", 90, 0, false},
                    VideoClipCase{"ntscMtsSequential", "counter-ntsc.mts", 90, 0, true},
                    VideoClipCase{"programStream", "counter-25fps.mpg", 75, 0, false},
                    VideoClipCase{"programStreamSequential", "counter-25fps.mpg", 75, 0, true},
                    VideoClipCase{"avi", "counter-25fps.avi", 50, 0, false},
                    VideoClipCase{"matroska", "counter-25fps.mkv", 50, 0, false},
                    VideoClipCase{"ogg", "counter-25fps.ogg", 50, 0, false},
                    VideoClipCase{"wmv", "counter-25fps.wmv", 50, 0, false},
                    VideoClipCase{"rotated", "rotated-90.mp4", 50, 90, false},
                    VideoClipCase{"rotatedSequential", "rotated-90.mp4", 50, 90, true},
                    VideoClipCase{"anamorphic", "anamorphic.mov", 50, 0, false}),
    [](const testing::TestParamInfo<VideoClipCase> &info) { return std::string(info.param.name); });

struct VideoPropertyCase
{
    const char *name;
    const char *file;
    const char *codec;
    QSize displaySize;
    QSize rotatedSize;
    int rotation;
    double framesPerSecond;
    int durationMs;
};

class KyFfmpegBridgePropertyTest : public testing::TestWithParam<VideoPropertyCase>
{
};

TEST_P(KyFfmpegBridgePropertyTest, reportsWhatTheContainerHolds)
{
    const VideoPropertyCase clip = GetParam();
    KyFfmpegBridge bridge(clipPath(clip.file));
    ASSERT_TRUE(bridge.isOpen());
    EXPECT_EQ(bridge.codecName(), QLatin1String(clip.codec));
    EXPECT_EQ(bridge.displaySize(), clip.displaySize);
    EXPECT_EQ(bridge.rotatedDisplaySize(), clip.rotatedSize);
    EXPECT_EQ(bridge.rotation(), clip.rotation);
    EXPECT_DOUBLE_EQ(bridge.framesPerSecond().value(), clip.framesPerSecond);
    EXPECT_EQ(bridge.durationInMS(), clip.durationMs);
    // Frames come out at the size the video reports.
    EXPECT_EQ(bridge.frameAt(1).size(), clip.rotatedSize);
}

INSTANTIATE_TEST_SUITE_P(
    Clips, KyFfmpegBridgePropertyTest,
    testing::Values(
        VideoPropertyCase{"mp4", "counter-25fps.mp4", "h264", {64, 48}, {64, 48}, 0, 25.0, 3000},
        VideoPropertyCase{"ntsc", "counter-ntsc.mp4", "h264", {64, 48}, {64, 48}, 0, 30000.0 / 1001.0, 3003},
        VideoPropertyCase{"mts", "counter-ntsc.mts", "mpeg2video", {64, 48}, {64, 48}, 0, 30000.0 / 1001.0, 3003},
        VideoPropertyCase{"ogg", "counter-25fps.ogg", "theora", {64, 48}, {64, 48}, 0, 25.0, 2000},
        VideoPropertyCase{"wmv", "counter-25fps.wmv", "wmv2", {64, 48}, {64, 48}, 0, 25.0, 2000},
        // No "rotate" tag in FFmpeg 5.1: the turn comes from the display matrix.
        VideoPropertyCase{"rotated", "rotated-90.mp4", "h264", {64, 48}, {48, 64}, 90, 25.0, 2000},
        // 64 x 64:45 = 91.02 pixels wide.
        VideoPropertyCase{"anamorphic", "anamorphic.mov", "h264", {91, 48}, {91, 48}, 0, 25.0, 2000}),
    [](const testing::TestParamInfo<VideoPropertyCase> &info) { return std::string(info.param.name); });

TEST(KyFfmpegBridgeTest, readsRecordingTimeAndCameraModelFromTheContainer)
{
    KyFfmpegBridge tagged(clipPath(QStringLiteral("anamorphic.mov")));
    // The entry's zone is ignored: its clock values are read as local time.
    EXPECT_EQ(tagged.creationTime(), QDateTime(QDate(2019, 7, 14), QTime(12, 34, 56), Qt::LocalTime));
    EXPECT_EQ(tagged.cameraModel(), QStringLiteral("Test Camera 7"));

    KyFfmpegBridge plain(clipPath(QStringLiteral("counter-25fps.avi")));
    EXPECT_FALSE(plain.creationTime().isValid());
    EXPECT_TRUE(plain.cameraModel().isEmpty());
}

// A rate of 30000/1001 is not 30: frame n starts at n x 1001 in a 1/30000 time
// base, and a lookup that took it for 30 would drift a whole frame behind by
// frame 1001.
class KyFfmpegBridgeTimestampProbe : public KyFfmpegBridge
{
public:
    using KyFfmpegBridge::KyFfmpegBridge;
    using KyFfmpegBridge::frameTimestamp;
};

TEST(KyFfmpegBridgeTest, ntscFrameTimesFallBetweenTheirNeighbours)
{
    KyFfmpegBridgeTimestampProbe bridge(clipPath(QStringLiteral("counter-ntsc.mp4")));
    ASSERT_TRUE(bridge.isOpen());
    for (qint64 frame : {1, 300, 1001, 30000, 1000000}) {
        SCOPED_TRACE(frame);
        const qint64 lookup = bridge.frameTimestamp(frame);
        EXPECT_GT(lookup, (frame - 1) * 1001);
        EXPECT_LE(lookup, frame * 1001);
    }
    EXPECT_LT(bridge.frameTimestamp(0), 0);
}

struct RefusedVideoCase
{
    const char *name;
    const char *fileName;
    QByteArray content;
};

class KyFfmpegBridgeRefusalTest : public testing::TestWithParam<RefusedVideoCase>
{
};

// Files FFmpeg cannot open, or may only open through a demuxer that is not
// on the allow-list, leave a closed bridge that answers with neutral values.
TEST_P(KyFfmpegBridgeRefusalTest, leavesAClosedBridge)
{
    const RefusedVideoCase refused = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QByteArray content = refused.content;
    content.replace("CLIP", QFile::encodeName(clipPath(QStringLiteral("counter-25fps.mp4"))));
    const QString path = folder.filePath(QLatin1String(refused.fileName));
    if (!content.isNull()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    for (bool sequential : {false, true}) {
        const auto bridge = makeBridge(path, sequential);
        EXPECT_FALSE(bridge->isOpen());
        EXPECT_TRUE(bridge->frameAt(0).isNull());
        EXPECT_FALSE(bridge->displaySize().isValid());
        EXPECT_FALSE(bridge->rotatedDisplaySize().isValid());
        EXPECT_EQ(bridge->durationInMS(), -1);
        EXPECT_TRUE(bridge->framesPerSecond().isNull());
        EXPECT_TRUE(bridge->codecName().isEmpty());
        EXPECT_FALSE(bridge->creationTime().isValid());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, KyFfmpegBridgeRefusalTest,
    testing::Values(
        RefusedVideoCase{"missing", "absent.mp4", QByteArray()},
        RefusedVideoCase{"empty", "empty.mp4", QByteArray("")},
        RefusedVideoCase{"noise", "noise.avi", QByteArray(4096, '\x5a')},
        // Playlists and concat lists open further files or addresses.
        RefusedVideoCase{"hlsPlaylist", "playlist.mp4",
                    QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:3\n#EXTINF:3.0,\nfile:CLIP\n#EXT-X-ENDLIST\n")},
        RefusedVideoCase{"concatList", "list.mp4", QByteArray("ffconcat version 1.0\nfile 'file:CLIP'\n")},
        // A still picture is the image decoders' business.
        RefusedVideoCase{"pngStill", "still.mov",
                    QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAAAAAA6fptVAAAACklEQVR4nGNgAAAAAgABc3UBGAAAAABJRU5ErkJggg==")}),
    [](const testing::TestParamInfo<RefusedVideoCase> &info) { return std::string(info.param.name); });

TEST(KyFfmpegBridgeTest, aClosedBridgeStaysClosedUntilReopened)
{
    for (bool sequential : {false, true}) {
        SCOPED_TRACE(sequential);
        const auto bridge = makeBridge(clipPath(QStringLiteral("counter-25fps.mp4")), sequential);
        EXPECT_EQ(shownFrameNumber(bridge->frameAt(40), 0), 40);
        bridge->close();
        EXPECT_FALSE(bridge->isOpen());
        // A step back would restart the sequential bridge's file.
        EXPECT_TRUE(bridge->frameAt(20).isNull());
        EXPECT_FALSE(bridge->isOpen());
        EXPECT_EQ(bridge->durationInMS(), -1);
        ASSERT_TRUE(bridge->reopen());
        EXPECT_EQ(shownFrameNumber(bridge->frameAt(41), 0), 41);
        EXPECT_EQ(bridge->durationInMS(), 3000);
    }
}

} // namespace
