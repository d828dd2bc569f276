#include "KyDrawable.h"
#include "KyMediaDescriptor.h"
#include "KyMetaData.h"
#include "KyVideoDecoder.h"
#include "KyVideoDecoderFfmpeg.h"
#include "KyVideoDecoderRegistry.h"
#include "KyVideoLoader.h"
#include "KyVideoTestClips.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using KyVideoTest::clipPath;
using KyVideoTest::shownFrameNumber;

KyMediaDescriptor videoClip(const QString &fileName, int frame = -1)
{
    return KyMediaDescriptor(QFileInfo(clipPath(fileName)), KyVideoFrameIndex(frame));
}

TEST(KyVideoDecoderRegistryTest, offersTheThirteenVideoFormatsOfTheFfmpegDecoder)
{
    KyVideoDecoderRegistry *registry = KyVideoDecoderRegistry::instance();
    const KyMediaFormatList expected = {MEDIA_FORMAT_AVI, MEDIA_FORMAT_3GP, MEDIA_FORMAT_MPG, MEDIA_FORMAT_WMV,
                                        MEDIA_FORMAT_MP4, MEDIA_FORMAT_MOV, MEDIA_FORMAT_MOD, MEDIA_FORMAT_MTS,
                                        MEDIA_FORMAT_VRO, MEDIA_FORMAT_VOB, MEDIA_FORMAT_M4V, MEDIA_FORMAT_OGG,
                                        MEDIA_FORMAT_MKV};
    EXPECT_EQ(registry->supportedMediaFormats(), expected);
    for (const KyMediaFormat &format : expected)
        EXPECT_NE(dynamic_cast<KyVideoDecoderFfmpeg *>(registry->decoder(format)), nullptr) << format.encode().toStdString();
    EXPECT_EQ(registry->decoder(KyMediaFormat(MEDIA_FORMAT_JPEG)), nullptr);
    EXPECT_EQ(registry->decoder(KyMediaFormat()), nullptr);
    EXPECT_EQ(KyVideoLoader::instance()->writableMediaFormats(), expected);
    EXPECT_TRUE(KyVideoLoader::instance()->supportsMediaFormat(KyMediaFormat(MEDIA_FORMAT_MKV)));
    EXPECT_FALSE(KyVideoLoader::instance()->supportsMediaFormat(KyMediaFormat(MEDIA_FORMAT_PNG)));
}

struct VideoFileNameCase
{
    const char *name;
    const char *fileName;
    bool supported;
};

class KyVideoDecoderRegistryFileNameTest : public testing::TestWithParam<VideoFileNameCase>
{
};

TEST_P(KyVideoDecoderRegistryFileNameTest, decidesByTheNameAlone)
{
    const QFileInfo file(QDir::temp().filePath(QStringLiteral("no-such-folder/") + QLatin1String(GetParam().fileName)));
    EXPECT_EQ(KyVideoDecoderRegistry::instance()->hasSupportedFileFormat(file), GetParam().supported);
}

INSTANTIATE_TEST_SUITE_P(Names, KyVideoDecoderRegistryFileNameTest,
                         testing::Values(VideoFileNameCase{"lowerCase", "clip.mp4", true},
                                         VideoFileNameCase{"upperCase", "CLIP.MP4", true},
                                         VideoFileNameCase{"mixedCase", "clip.Mts", true},
                                         VideoFileNameCase{"photo", "photo.jpg", false},
                                         VideoFileNameCase{"backupOfAVideo", "clip.mp4.bak", false},
                                         VideoFileNameCase{"noSuffix", "mp4", false}),
                         [](const testing::TestParamInfo<VideoFileNameCase> &info) { return std::string(info.param.name); });

TEST(KyVideoDecoderRegistryTest, answersNeutrallyForAFormatWithoutDecoder)
{
    KyVideoDecoderRegistry *registry = KyVideoDecoderRegistry::instance();
    const KyMediaDescriptor photo(QFileInfo(QStringLiteral("/tmp/photo.jpg")), KyVideoFrameIndex(3));
    EXPECT_TRUE(registry->decodeDrawable(photo, QSize(100, 100)).isNull());
    EXPECT_FALSE(registry->size(photo).isValid());
    EXPECT_EQ(registry->durationInMS(photo), 0);
    EXPECT_TRUE(registry->framesPerSecond(photo).isNull());
    EXPECT_EQ(registry->defaultFrameIndex(photo), KyVideoFrameIndex(0));
    EXPECT_TRUE(registry->usedCodec(photo).isEmpty());
    registry->freeResource(photo);
}

TEST(KyVideoDecoderRegistryTest, aVideoThatDoesNotOpenGivesNeutralAnswers)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("broken.mp4"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2000, 'x'));
    file.close();
    KyVideoDecoderRegistry *registry = KyVideoDecoderRegistry::instance();
    const KyMediaDescriptor broken{QFileInfo(path), KyVideoFrameIndex()};
    EXPECT_TRUE(registry->decodeDrawable(broken, QSize()).isNull());
    EXPECT_FALSE(registry->size(broken).isValid());
    EXPECT_EQ(registry->durationInMS(broken), -1);
    EXPECT_TRUE(registry->framesPerSecond(broken).isNull());
    EXPECT_EQ(registry->defaultFrameIndex(broken), KyVideoFrameIndex(0));
    // Still answered after a second try.
    EXPECT_TRUE(registry->usedCodec(broken).isEmpty());
    registry->freeResource(broken);
}

// Stands for a video of the given length and rate.
class KyFixedVideoDecoder : public KyVideoDecoder
{
public:
    KyFixedVideoDecoder(int durationMs, double rate)
        : m_durationMs(durationMs)
        , m_rate(rate)
    {
    }
    KyMediaFormatList supportedMediaFormats() const override { return {}; }
    QImage decode(const KyMediaDescriptor &, const QSize &) override { return QImage(); }
    KyMetaData metaData(const KyMediaDescriptor &) override { return KyMetaData(); }
    QSize size(const KyMediaDescriptor &) override { return QSize(); }
    KyFramesPerSecond framesPerSecond(const KyMediaDescriptor &) override { return m_rate; }
    int durationInMS(const KyMediaDescriptor &) override { return m_durationMs; }
    QString usedCodec(const KyMediaDescriptor &) override { return QString(); }
    void freeResources() override {}
    void freeResource(const KyMediaDescriptor &) override {}

private:
    int m_durationMs;
    KyFramesPerSecond m_rate;
};

struct VideoDefaultFrameCase
{
    const char *name;
    int durationMs;
    double rate;
    int frame;
};

class KyVideoDecoderDefaultFrameTest : public testing::TestWithParam<VideoDefaultFrameCase>
{
};

TEST_P(KyVideoDecoderDefaultFrameTest, isHalfTheVideoAtMostFiveSecondsIn)
{
    KyFixedVideoDecoder decoder(GetParam().durationMs, GetParam().rate);
    EXPECT_EQ(decoder.defaultFrameIndex(KyMediaDescriptor()).frame(), GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(Videos, KyVideoDecoderDefaultFrameTest,
                         testing::Values(VideoDefaultFrameCase{"fourSecondsAt25", 4000, 25.0, 50},
                                         VideoDefaultFrameCase{"twoSecondsAt30", 2000, 30.0, 30},
                                         VideoDefaultFrameCase{"tenSeconds", 10000, 25.0, 125},
                                         VideoDefaultFrameCase{"anHour", 3600000, 25.0, 125},
                                         // 1.5015 s at 29.97/s is frame 44.985.
                                         VideoDefaultFrameCase{"ntsc", 3003, 30000.0 / 1001.0, 45},
                                         VideoDefaultFrameCase{"unknownDuration", -1, 25.0, 0},
                                         VideoDefaultFrameCase{"unknownRate", 8000, 0.0, 0}),
                         [](const testing::TestParamInfo<VideoDefaultFrameCase> &info) { return std::string(info.param.name); });

TEST(KyVideoLoaderTest, drawsTheNamedFrameOrTheDefaultOneFittedIntoTheSize)
{
    KyVideoLoader *loader = KyVideoLoader::instance();
    const KyDrawable named = loader->drawable(videoClip(QStringLiteral("counter-25fps.mp4"), 40), QSize(),
                                              IMAGE_OPTION_NONE);
    EXPECT_EQ(named.size(), QSize(64, 48));
    EXPECT_EQ(shownFrameNumber(named.image(), 0), 40);

    // 3 s at 25/s: frame 37.5 rounds up.
    const KyMediaDescriptor unnamed = videoClip(QStringLiteral("counter-25fps.mp4"));
    EXPECT_EQ(loader->defaultFrameIndex(unnamed), KyVideoFrameIndex(38));
    const KyDrawable fitted = loader->drawable(unnamed, QSize(32, 32), IMAGE_OPTION_EXIF_THUMBNAIL);
    EXPECT_EQ(fitted.size(), QSize(32, 24));
    EXPECT_EQ(shownFrameNumber(fitted.image(), 0), 38);

    const KyMediaDescriptor turned = videoClip(QStringLiteral("rotated-90.mp4"), 7);
    EXPECT_EQ(loader->size(turned), QSize(48, 64));
    EXPECT_EQ(loader->unrotatedSize(turned), QSize(48, 64));
    EXPECT_EQ(loader->imageOrientation(turned), IMAGE_ORIENTATION_UPRIGHT);
    EXPECT_EQ(shownFrameNumber(loader->drawable(turned, QSize(), IMAGE_OPTION_NONE).image(), 90), 7);

    EXPECT_EQ(loader->durationInMS(videoClip(QStringLiteral("counter-ntsc.mts"))), 3003);
    EXPECT_DOUBLE_EQ(loader->framesPerSecond(videoClip(QStringLiteral("counter-ntsc.mts"))).value(), 30000.0 / 1001.0);
    EXPECT_EQ(KyVideoDecoderRegistry::instance()->usedCodec(videoClip(QStringLiteral("counter-25fps.ogg"))),
              QStringLiteral("theora"));
}

TEST(KyVideoLoaderTest, neverWritesAVideo)
{
    KyVideoLoader *loader = KyVideoLoader::instance();
    const KyMediaDescriptor video = videoClip(QStringLiteral("counter-25fps.avi"), 3);
    const KyDrawable frame = loader->drawable(video, QSize(), IMAGE_OPTION_NONE);
    ASSERT_FALSE(frame.isNull());
    const QByteArray before = [&] {
        QFile file(video.absoluteFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    EXPECT_FALSE(loader->save(video, frame));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_FALSE(loader->save(&buffer, KyMediaFormat(MEDIA_FORMAT_MP4), frame));
    EXPECT_TRUE(buffer.data().isEmpty());
    QFile after(video.absoluteFilePath());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
}

// Whether the process holds a descriptor of the file open (Linux).
bool fileIsHeldOpen(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo &entry : descriptors.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        if (entry.symLinkTarget() == canonical)
            return true;
    }
    return false;
}

TEST(KyVideoDecoderRegistryTest, lettingGoOfAVideoClosesItsFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("copy.mkv"));
    ASSERT_TRUE(QFile::copy(clipPath(QStringLiteral("counter-25fps.mkv")), path));
    const KyMediaDescriptor video(QFileInfo(path), KyVideoFrameIndex(12));
    KyVideoDecoderRegistry *registry = KyVideoDecoderRegistry::instance();

    EXPECT_EQ(shownFrameNumber(registry->decodeDrawable(video, QSize()).image(), 0), 12);
    EXPECT_TRUE(fileIsHeldOpen(path));
    registry->freeResource(video);
    EXPECT_FALSE(fileIsHeldOpen(path));

    // Asked again, the video opens anew.
    EXPECT_EQ(shownFrameNumber(registry->decodeDrawable(video, QSize()).image(), 0), 12);
    registry->freeResources();
    EXPECT_FALSE(fileIsHeldOpen(path));
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(registry->decodeDrawable(video, QSize()).isNull());
}

TEST(KyVideoDecoderFfmpegTest, keepsAtMostAboutFiftyVideosOpen)
{
    QTemporaryDir folder;
    KyVideoDecoderFfmpeg decoder;
    const int copies = KyVideoDecoderFfmpeg::MaximumOpenBridges + 5;
    QStringList paths;
    for (int i = 0; i < copies; ++i) {
        paths.append(folder.filePath(QStringLiteral("clip-%1.wmv").arg(i)));
        ASSERT_TRUE(QFile::copy(clipPath(QStringLiteral("counter-25fps.wmv")), paths.last()));
        EXPECT_EQ(decoder.durationInMS(KyMediaDescriptor(QFileInfo(paths.last()), KyVideoFrameIndex())), 2000);
    }
    int open = 0;
    for (const QString &path : qAsConst(paths))
        open += fileIsHeldOpen(path) ? 1 : 0;
    EXPECT_GT(open, 0);
    EXPECT_LE(open, KyVideoDecoderFfmpeg::MaximumOpenBridges + 1);
    decoder.freeResources();
    for (const QString &path : qAsConst(paths))
        EXPECT_FALSE(fileIsHeldOpen(path)) << path.toStdString();
}

} // namespace
