#include "KyDrawable.h"
#include "KyMediaDescriptor.h"
#include "KyMediaLoaderAbstract.h"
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

} // namespace
