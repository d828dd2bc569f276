#include "KyDrawable.h"
#include "KyMediaDescriptor.h"
#include "KyVideoDecoderFfmpeg.h"
#include "KyVideoTestClips.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <atomic>
#include <thread>
#include <vector>

namespace {

struct StressClip
{
    const char *file;
    int frames;
};

const StressClip stressClips[] = {{"counter-25fps.mp4", 75}, {"counter-ntsc.mts", 90}, {"counter-25fps.mkv", 50},
                                  {"counter-25fps.mpg", 75}, {"counter-ntsc.mp4", 90}};

// Frame numbers that jump forward and back, different for every thread.
int stressFrame(int thread, int step, int frames)
{
    return (thread * 17 + step * 29 + (step % 3) * 7) % frames;
}

// Several threads ask frames of one shared video and each of a video of its
// own; every answer must be the frame asked for, whatever the others do.
TEST(KyVideoDecoderStressTest, threadsAskingFramesOfTheSameAndOfDifferentVideos)
{
    KyVideoDecoderFfmpeg decoder;
    constexpr int threads = 6;
    constexpr int steps = 40;
    std::atomic<int> wrong{0};
    std::atomic<int> answered{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            const StressClip shared = stressClips[0];
            const StressClip own = stressClips[1 + t % 4];
            for (int step = 0; step < steps; ++step) {
                const StressClip clip = step % 2 ? own : shared;
                const int frame = stressFrame(t, step, clip.frames);
                const KyMediaDescriptor video(QFileInfo(KyVideoTest::clipPath(QLatin1String(clip.file))),
                                              KyVideoFrameIndex(frame));
                const QImage image = decoder.decode(video, QSize());
                if (KyVideoTest::shownFrameNumber(image, 0) != frame)
                    ++wrong;
                ++answered;
            }
        });
    }
    for (std::thread &worker : workers)
        worker.join();
    EXPECT_EQ(answered.load(), threads * steps);
    EXPECT_EQ(wrong.load(), 0);
}

// Letting go of videos while others decode with them: a request may then
// find its video closed and answer nothing, but never a wrong frame, and
// nothing crashes or deadlocks.
TEST(KyVideoDecoderStressTest, lettingGoOfVideosWhileThreadsDecodeThem)
{
    KyVideoDecoderFfmpeg decoder;
    constexpr int threads = 4;
    constexpr int steps = 40;
    std::atomic<int> wrong{0};
    std::atomic<int> pictures{0};
    std::atomic<bool> done{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (int step = 0; step < steps; ++step) {
                const StressClip clip = stressClips[(t + step) % 3];
                const int frame = stressFrame(t, step, clip.frames);
                const KyMediaDescriptor video(QFileInfo(KyVideoTest::clipPath(QLatin1String(clip.file))),
                                              KyVideoFrameIndex(frame));
                const QImage image = decoder.decode(video, QSize(32, 24));
                if (image.isNull())
                    continue;
                ++pictures;
                if (KyVideoTest::shownFrameNumber(image, 0) != frame)
                    ++wrong;
            }
        });
    }
    std::thread releaser([&] {
        for (int round = 0; !done.load() && round < 2000; ++round) {
            const StressClip clip = stressClips[round % 3];
            if (round % 5 == 4)
                decoder.freeResources();
            else
                decoder.freeResource(KyMediaDescriptor(QFileInfo(KyVideoTest::clipPath(QLatin1String(clip.file))),
                                                       KyVideoFrameIndex()));
            std::this_thread::yield();
        }
    });
    for (std::thread &worker : workers)
        worker.join();
    done = true;
    releaser.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_GT(pictures.load(), 0);
}

} // namespace
