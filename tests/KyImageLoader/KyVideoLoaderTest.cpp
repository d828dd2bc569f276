#include "KyDrawable.h"
#include "KyMediaDescriptor.h"
#include "KyMediaLoaderAbstract.h"
#include "KyMetaData.h"
#include "KyMetaDataField.h"
#include "KyVideoDecoderRegistry.h"
#include "KyVideoLoader.h"
#include "KyVideoTestClips.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(KyVideoLoaderInterfaceTest, answersThroughTheLoaderInterface)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("holiday.mp4"));
    ASSERT_TRUE(QFile::copy(KyVideoTest::clipPath(QStringLiteral("rotated-90.mp4")), path));
    // A copied clip is newer than its recording: the modification time,
    // set back here as a camera's copy keeps it, is the earlier one.
    const QDateTime recorded(QDate(2019, 7, 14), QTime(12, 34, 56));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(recorded, QFileDevice::FileModificationTime));
    }
    const KyMediaDescriptor video{QFileInfo(path), KyVideoFrameIndex(7)};

    const KyMediaLoaderAbstract *loader = KyVideoLoader::instance();
    EXPECT_TRUE(loader->hasSupportedMediaFormat(video));
    EXPECT_EQ(loader->recordingDate(video), recorded);
    // Turned by the video's display matrix already: upright and as shown.
    EXPECT_EQ(loader->imageOrientation(video), IMAGE_ORIENTATION_UPRIGHT);
    EXPECT_EQ(loader->size(video), QSize(48, 64));
    EXPECT_EQ(KyVideoTest::shownFrameNumber(loader->bitmap(video, QSize()), 90), 7);
    EXPECT_EQ(loader->convertableFormats(KyMediaFormat(MEDIA_FORMAT_MP4)),
              KyMediaFormatList{KyMediaFormat(MEDIA_FORMAT_MP4)});
}

TEST(KyVideoLoaderInterfaceTest, stillImagesAreNotItsBusiness)
{
    const KyMediaLoaderAbstract *loader = KyVideoLoader::instance();
    const KyMediaDescriptor photo{QFileInfo(QStringLiteral("/nonexistent/photo.jpg"))};
    EXPECT_FALSE(loader->hasSupportedMediaFormat(photo));
    EXPECT_FALSE(loader->isSupportedWritableFormat(KyMediaFormat(MEDIA_FORMAT_JPEG)));
    EXPECT_TRUE(loader->drawable(photo, QSize(100, 100), IMAGE_OPTION_NONE).isNull());
    EXPECT_FALSE(loader->unrotatedSize(photo).isValid());
}

TEST(KyVideoLoaderInterfaceTest, metadataTellsSizeDateCameraFrameAndFile)
{
    const KyMediaDescriptor video{QFileInfo(KyVideoTest::clipPath(QStringLiteral("anamorphic.mov"))),
                                  KyVideoFrameIndex(12)};
    const KyMetaData metaData = KyVideoDecoderRegistry::instance()->metaData(video);
    EXPECT_EQ(metaData.unrotatedSize(), QSize(91, 48));
    // The clock of "creation_time" read as local time, its zone ignored.
    EXPECT_EQ(metaData.pictureTaken(), QDateTime(QDate(2019, 7, 14), QTime(12, 34, 56)));
    EXPECT_EQ(metaData.read(KyMetaDataField(META_DATA_FIELD_EXIF_MODEL)), QStringLiteral("Test Camera 7"));
    EXPECT_EQ(metaData.read(KyMetaDataField(META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION)), QStringLiteral("12"));
    EXPECT_EQ(metaData.read(KyMetaDataField(META_DATA_FIELD_ORIGINAL_FILENAME)), video.absoluteFilePath());

    // A video without those entries and without a frame: no date, no camera.
    const KyMediaDescriptor plain{QFileInfo(KyVideoTest::clipPath(QStringLiteral("counter-25fps.mkv")))};
    const KyMetaData plainData = KyVideoDecoderRegistry::instance()->metaData(plain);
    EXPECT_EQ(plainData.unrotatedSize(), QSize(64, 48));
    EXPECT_FALSE(plainData.pictureTaken().isValid());
    EXPECT_TRUE(plainData.read(KyMetaDataField(META_DATA_FIELD_EXIF_MODEL)).isEmpty());
    EXPECT_EQ(plainData.read(KyMetaDataField(META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION)), QStringLiteral("-1"));
}

TEST(KyVideoLoaderInterfaceTest, metadataOfWhatNoDecoderReadsIsEmpty)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("broken.mp4"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no video at all");
    }
    // The decoder still answers for a file it cannot open, with what it knows.
    const KyMetaData broken = KyVideoDecoderRegistry::instance()->metaData(KyMediaDescriptor{QFileInfo(path)});
    EXPECT_FALSE(broken.unrotatedSize().isValid());
    EXPECT_FALSE(broken.pictureTaken().isValid());
    EXPECT_EQ(broken.read(KyMetaDataField(META_DATA_FIELD_ORIGINAL_FILENAME)), path);

    const KyMetaData photo =
        KyVideoDecoderRegistry::instance()->metaData(KyMediaDescriptor{QFileInfo(folder.filePath(QStringLiteral("a.jpg")))});
    EXPECT_FALSE(photo.unrotatedSize().isValid());
    EXPECT_TRUE(photo.read(KyMetaDataField(META_DATA_FIELD_ORIGINAL_FILENAME)).isEmpty());
}

} // namespace
