#include "KyDrawable.h"
#include "KyMediaDescriptor.h"
#include "KyMediaLoader.h"
#include "KyMetaData.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDateTime>

#include <utility>

namespace {

// A loader with fixed answers, each telling which loader gave it: the
// drawable's width, the size's height and the date's year carry its mark.
class KyMarkedLoader : public KyMediaLoaderAbstract
{
public:
    static constexpr int StillMark = 1;
    static constexpr int VideoMark = 2;

    KyMarkedLoader(int mark, KyMediaFormatList supported, KyMediaFormatList writable)
        : m_mark(mark), m_supported(std::move(supported)), m_writable(std::move(writable))
    {
    }
    KyMediaFormatList writableMediaFormats() const override { return m_writable; }
    KyMediaFormatList supportedMediaFormats() const override { return m_supported; }
    bool supportsMediaFormat(const KyMediaFormat &format) const override { return m_supported.contains(format); }
    KyDrawable drawable(const KyMediaDescriptor &, const QSize &, const KyImageOption &) const override
    {
        QImage image(m_mark, 1, QImage::Format_RGB32);
        image.fill(Qt::white);
        return KyDrawable(image);
    }
    // Turned: the displayed size exchanges the stored one's sides.
    KyImageOrientation imageOrientation(const KyMediaDescriptor &) const override { return IMAGE_ORIENTATION_TURNED_90; }
    QSize size(const KyMediaDescriptor &) const override { return QSize(m_mark, 300); }
    QSize unrotatedSize(const KyMediaDescriptor &) const override { return QSize(300, m_mark); }
    QDateTime recordingDate(const KyMediaDescriptor &) const override
    {
        return QDateTime(QDate(2000 + m_mark, 1, 1), QTime(0, 0));
    }
    bool save(const KyMediaDescriptor &, const KyDrawable &, const KyMetaData &) const override { return wrote(); }
    bool save(const KyMediaDescriptor &, const KyMetaData &) const override { return wrote(); }
    bool save(const KyMediaDescriptor &, const KyDrawable &) const override { return wrote(); }
    bool save(QBuffer *buffer, const KyMediaFormat &, const KyDrawable &) const override
    {
        buffer->write(QByteArray::number(m_mark));
        return wrote();
    }
    bool save(QBuffer *buffer, const KyMediaFormat &format, const KyDrawable &drawable, const KyMetaData &) const override
    {
        return save(buffer, format, drawable);
    }
    void invalidateMetaData(const KyMediaDescriptor &) const override { ++invalidations; }

    mutable int invalidations = 0;
    mutable int saves = 0;

private:
    // The still loader writes, the video loader refuses, as the real ones.
    bool wrote() const
    {
        ++saves;
        return m_mark == StillMark;
    }

    int m_mark;
    KyMediaFormatList m_supported;
    KyMediaFormatList m_writable;
};

class KyMediaLoaderUnderTest : public KyMediaLoader
{
public:
    explicit KyMediaLoaderUnderTest(const QList<const KyMediaLoaderAbstract *> &loaders)
        : KyMediaLoader(loaders)
    {
    }
};

class KyMediaLoaderForwardingTest : public testing::Test
{
protected:
    KyMarkedLoader m_still{KyMarkedLoader::StillMark,
                           {MEDIA_FORMAT_JPEG, MEDIA_FORMAT_PNG, MEDIA_FORMAT_SVG, MEDIA_FORMAT_GIF},
                           {MEDIA_FORMAT_JPEG, MEDIA_FORMAT_PNG, MEDIA_FORMAT_SVG}};
    KyMarkedLoader m_video{KyMarkedLoader::VideoMark, {MEDIA_FORMAT_MP4, MEDIA_FORMAT_MOV},
                           {MEDIA_FORMAT_MP4, MEDIA_FORMAT_MOV}};
    KyMediaLoaderUnderTest m_loader{{&m_still, &m_video}};

    static KyMediaDescriptor medium(const char *name) { return KyMediaDescriptor(QFileInfo(QString::fromLatin1(name))); }
};

struct ForwardCase
{
    const char *name;
    const char *file;
    int mark; // 0: no loader takes it
};

class KyMediaLoaderRouteTest : public KyMediaLoaderForwardingTest, public testing::WithParamInterface<ForwardCase>
{
};

TEST_P(KyMediaLoaderRouteTest, sendsEachRequestToTheLoaderOfTheFormat)
{
    const ForwardCase &c = GetParam();
    const KyMediaDescriptor descriptor = medium(c.file);
    const KyDrawable drawable = m_loader.drawable(descriptor, QSize(10, 10), IMAGE_OPTION_NONE);
    const KyMetaData metaData;
    if (c.mark == 0) {
        EXPECT_TRUE(drawable.isNull());
        EXPECT_FALSE(m_loader.size(descriptor).isValid());
        EXPECT_FALSE(m_loader.unrotatedSize(descriptor).isValid());
        EXPECT_TRUE(m_loader.recordingDate(descriptor).isNull());
        EXPECT_FALSE(m_loader.save(descriptor, KyDrawable(QImage(4, 4, QImage::Format_RGB32))));
        EXPECT_FALSE(m_loader.save(descriptor, metaData));
        m_loader.invalidateMetaData(descriptor);
        EXPECT_EQ(m_still.saves + m_video.saves, 0);
        EXPECT_EQ(m_still.invalidations + m_video.invalidations, 0);
        return;
    }
    EXPECT_EQ(drawable.width(), c.mark);
    EXPECT_EQ(m_loader.size(descriptor), QSize(c.mark, 300));
    EXPECT_EQ(m_loader.unrotatedSize(descriptor), QSize(300, c.mark));
    EXPECT_EQ(m_loader.recordingDate(descriptor).date().year(), 2000 + c.mark);
    const bool writes = c.mark == KyMarkedLoader::StillMark;
    EXPECT_EQ(m_loader.save(descriptor, drawable), writes);
    EXPECT_EQ(m_loader.save(descriptor, metaData), writes);
    EXPECT_EQ(m_loader.save(descriptor, drawable, metaData), writes);
    m_loader.invalidateMetaData(descriptor);
    const KyMarkedLoader &target = writes ? m_still : m_video;
    const KyMarkedLoader &other = writes ? m_video : m_still;
    EXPECT_EQ(target.saves, 3);
    EXPECT_EQ(target.invalidations, 1);
    EXPECT_EQ(other.saves + other.invalidations, 0);
    // The orientation is never forwarded: sizes and pixels are turned already.
    EXPECT_EQ(m_loader.imageOrientation(descriptor), IMAGE_ORIENTATION_UPRIGHT);
}

INSTANTIATE_TEST_SUITE_P(Media, KyMediaLoaderRouteTest,
                         testing::Values(ForwardCase{"jpeg", "/photos/a.jpg", KyMarkedLoader::StillMark},
                                         ForwardCase{"upperCaseSuffix", "/photos/a.JPG", KyMarkedLoader::StillMark},
                                         ForwardCase{"readOnlyStill", "/photos/a.gif", KyMarkedLoader::StillMark},
                                         ForwardCase{"mp4", "/videos/b.mp4", KyMarkedLoader::VideoMark},
                                         ForwardCase{"pdf", "/documents/c.pdf", 0},
                                         ForwardCase{"noSuffix", "/documents/readme", 0}),
                         [](const testing::TestParamInfo<ForwardCase> &info) { return std::string(info.param.name); });

TEST_F(KyMediaLoaderForwardingTest, listsStillFormatsBeforeVideoFormats)
{
    EXPECT_EQ(m_loader.supportedMediaFormats(),
              (KyMediaFormatList{MEDIA_FORMAT_JPEG, MEDIA_FORMAT_PNG, MEDIA_FORMAT_SVG, MEDIA_FORMAT_GIF,
                                 MEDIA_FORMAT_MP4, MEDIA_FORMAT_MOV}));
    EXPECT_EQ(m_loader.writableMediaFormats(),
              (KyMediaFormatList{MEDIA_FORMAT_JPEG, MEDIA_FORMAT_PNG, MEDIA_FORMAT_SVG, MEDIA_FORMAT_MP4,
                                 MEDIA_FORMAT_MOV}));
    EXPECT_TRUE(m_loader.supportsMediaFormat(KyMediaFormat(MEDIA_FORMAT_MOV)));
    EXPECT_FALSE(m_loader.supportsMediaFormat(KyMediaFormat(MEDIA_FORMAT_TIFF)));
    const QStringList filters = m_loader.supportedFormatFileExtensionFilters();
    EXPECT_EQ(filters, m_loader.supportedMediaFormats().fileExtensionFilters());
    for (const char *pattern : {"*.jpg", "*.jpeg", "*.gif", "*.mp4", "*.mov"})
        EXPECT_TRUE(filters.contains(QString::fromLatin1(pattern))) << pattern;
}

TEST_F(KyMediaLoaderForwardingTest, buffersGoToTheLoaderThatWritesTheFormat)
{
    const KyDrawable picture(QImage(4, 4, QImage::Format_RGB32));
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    EXPECT_TRUE(m_loader.save(&svg, KyMediaFormat(MEDIA_FORMAT_SVG), picture));
    EXPECT_EQ(svg.data(), QByteArray("1"));

    QBuffer mp4;
    mp4.open(QIODevice::WriteOnly);
    EXPECT_FALSE(m_loader.save(&mp4, KyMediaFormat(MEDIA_FORMAT_MP4), picture, KyMetaData()));
    EXPECT_EQ(mp4.data(), QByteArray("2"));

    // Readable but not writable anywhere: nobody is asked.
    QBuffer gif;
    gif.open(QIODevice::WriteOnly);
    EXPECT_FALSE(m_loader.save(&gif, KyMediaFormat(MEDIA_FORMAT_GIF), picture));
    EXPECT_TRUE(gif.data().isEmpty());
}

} // namespace

#include "KyImageClipper.h"
#include "KyImageLoader.h"
#include "KyVideoLoader.h"
#include "KyTestSupport.h"
#include "KyVideoTestClips.h"

#include <QTemporaryDir>

#include <cstdlib>

namespace {

// A 300 x 200 photo, left half red and right half blue, on disk.
QString mediaLoaderWritePhoto(const QTemporaryDir &folder, const char *name, const char *format)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(QColor(Qt::red));
    for (int y = 0; y < 200; ++y)
        for (int x = 150; x < 300; ++x)
            image.setPixelColor(x, y, QColor(Qt::blue));
    const QString path = folder.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(image.save(path, format, 95));
    return path;
}

TEST(KyMediaLoaderTest, theProcessWideLoaderAsksTheImageLoaderThenTheVideoLoader)
{
    const KyMediaLoader *loader = KyMediaLoader::instance();
    const KyMediaFormatList still = KyImageLoader::instance()->supportedMediaFormats();
    const KyMediaFormatList video = KyVideoLoader::instance()->supportedMediaFormats();
    ASSERT_FALSE(still.isEmpty());
    EXPECT_EQ(loader->supportedMediaFormats(), still + video);
    EXPECT_EQ(loader->writableMediaFormats(),
              KyImageLoader::instance()->writableMediaFormats() + KyVideoLoader::instance()->writableMediaFormats());
    const QStringList filters = loader->supportedFormatFileExtensionFilters();
    for (const char *pattern : {"*.jpg", "*.png", "*.mp4", "*.mts"})
        EXPECT_TRUE(filters.contains(QString::fromLatin1(pattern))) << pattern;

    QTemporaryDir folder;
    const KyMediaDescriptor photo{QFileInfo(mediaLoaderWritePhoto(folder, "photo.jpg", "JPEG"))};
    EXPECT_EQ(loader->size(photo), QSize(300, 200));
    EXPECT_EQ(loader->drawable(photo, QSize(150, 150), IMAGE_OPTION_NONE).size(), QSize(150, 100));

    const KyMediaDescriptor clip{QFileInfo(KyVideoTest::clipPath(QStringLiteral("rotated-90.mp4"))),
                                 KyVideoFrameIndex(7)};
    EXPECT_EQ(loader->size(clip), QSize(48, 64));
    EXPECT_EQ(KyVideoTest::shownFrameNumber(loader->bitmap(clip, QSize()), 90), 7);
    EXPECT_EQ(loader->convertableFormats(KyMediaFormat(MEDIA_FORMAT_MP4)),
              KyMediaFormatList{KyMediaFormat(MEDIA_FORMAT_MP4)});
    EXPECT_TRUE(loader->convertableFormats(KyMediaFormat(MEDIA_FORMAT_UNKNOWN)).isEmpty());

    const KyMediaDescriptor pdf{QFileInfo(folder.filePath(QStringLiteral("letter.pdf")))};
    EXPECT_TRUE(loader->drawable(pdf, QSize(100, 100), IMAGE_OPTION_NONE).isNull());
    EXPECT_FALSE(loader->size(pdf).isValid());
    EXPECT_FALSE(loader->save(pdf, KyDrawable(QImage(4, 4, QImage::Format_RGB32))));
}

TEST(KyMediaLoaderTest, clipperCutsAPhotoLoadedFromItsFile)
{
    QTemporaryDir folder;
    const KyMediaDescriptor photo{QFileInfo(mediaLoaderWritePhoto(folder, "photo.png", "PNG"))};
    // The right half at one pixel per tenth of a millimetre.
    const QImage blue = KyImageClipper().clipForProduction(photo, QRectF(150, 0, 150, 200), QSizeF(75, 100), 254, false);
    ASSERT_EQ(blue.size(), QSize(75, 100));
    EXPECT_EQ(blue.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(blue.pixelColor(74, 99), QColor(Qt::blue));

    // A video's frame is cut like a photo.
    const KyMediaDescriptor clip{QFileInfo(KyVideoTest::clipPath(QStringLiteral("counter-25fps.mp4"))),
                                 KyVideoFrameIndex(3)};
    EXPECT_EQ(KyImageClipper().clipForProduction(clip, QRectF(0, 0, 64, 48), QSizeF(64, 48), 254, false).size(),
              QSize(64, 48));

    // Nothing to load: nothing is drawn.
    const KyMediaDescriptor missing{QFileInfo(folder.filePath(QStringLiteral("gone.jpg")))};
    EXPECT_TRUE(KyImageClipper().clipForProduction(missing, QRectF(0, 0, 10, 10), QSizeF(10, 10), 254, false).isNull());
}


// The letter F stored upright and stored turned (orientation 6): the clip is
// given in the pixels as shown, so both cut the same part of the letter.
TEST(KyMediaLoaderTest, clipsOfATurnedPhotoAreTakenAsItIsShown)
{
    const KyMediaDescriptor upright{QFileInfo(KyTest::dataFile(QStringLiteral("images/goexif/orientation/f1-exif.jpg")))};
    const KyMediaDescriptor turned{QFileInfo(KyTest::dataFile(QStringLiteral("images/goexif/orientation/f6-exif.jpg")))};
    const KyMediaLoader *loader = KyMediaLoader::instance();
    // The image loader reads the turn; the media loader hands out pictures
    // and sizes turned already, so it reports them upright.
    ASSERT_EQ(KyImageLoader::instance()->imageOrientation(turned), IMAGE_ORIENTATION_TURNED_90);
    EXPECT_EQ(loader->imageOrientation(turned), IMAGE_ORIENTATION_UPRIGHT);
    ASSERT_EQ(loader->size(turned), QSize(40, 80));
    EXPECT_EQ(loader->unrotatedSize(turned), QSize(80, 40));

    const QImage fromUpright =
        KyImageClipper().clipForProduction(upright, QRectF(0, 0, 40, 40), QSizeF(40, 40), 254, false);
    const QImage fromTurned =
        KyImageClipper().clipForProduction(turned, QRectF(0, 0, 40, 40), QSizeF(40, 40), 254, false);
    ASSERT_EQ(fromUpright.size(), QSize(40, 40));
    EXPECT_LT(KyTest::meanColourDifference(fromTurned, fromUpright), 12.0);
    // The lower half holds another part of the letter: the comparison tells.
    const QImage lowerHalf =
        KyImageClipper().clipForProduction(upright, QRectF(0, 40, 40, 40), QSizeF(40, 40), 254, false);
    EXPECT_GT(KyTest::meanColourDifference(lowerHalf, fromUpright), 12.0);
}

} // namespace
