#include "KyImageFileHandler.h"
#include "KyMetaData.h"
#include "KyMetaDataField.h"
#include "KyTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace {

QImage handlerGradient()
{
    // 32 x 24 flat blocks of 8 pixels, each of its own colour: many more
    // colours than a palette holds, and blocks a JPEG keeps nearly intact.
    QImage image(256, 192, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int bx = x / 8, by = y / 8;
            image.setPixel(x, y, qRgb(bx * 8, by * 10, (bx * 7 + by * 13) % 256));
        }
    }
    return image;
}

class KyImageFileHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString touch(const QString &relative)
    {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return QFileInfo(path).absoluteFilePath();
    }

    QTemporaryDir m_dir;
};

TEST_F(KyImageFileHandlerTest, ListsImagesAloneOrWithVideosByTheLoadersFormats)
{
    const QString photo = touch("b.JPG");
    const QString video = touch("a.mp4");
    touch("notes.txt");
    const QString nested = touch("sub/c.png");
    const QDir folder(m_dir.path());

    EXPECT_EQ(KyImageFileHandler::getImageFilesInDirectory(folder, false), QStringList{photo});
    EXPECT_EQ(KyImageFileHandler::getImageFilesInDirectory(folder, true), (QStringList{photo, nested}));
    EXPECT_EQ(KyImageFileHandler::getSupportedFilesInDirectory(folder, false), (QStringList{video, photo}));
    EXPECT_EQ(KyImageFileHandler::getSupportedFilesInDirectory(folder, true), (QStringList{video, photo, nested}));
    const QList<QFileInfo> infos = KyImageFileHandler::getImageFilesInDirectoryAsFileInfoList(folder, true);
    ASSERT_EQ(infos.size(), 2);
    EXPECT_EQ(infos.at(0).absoluteFilePath(), photo);
    EXPECT_EQ(infos.at(1).absoluteFilePath(), nested);

    // A listing abandoned from elsewhere gives nothing.
    const QAtomicInt moved(2);
    EXPECT_TRUE(KyImageFileHandler::getSupportedFilesInDirectory(folder, true, 1, &moved).isEmpty());
}

struct SaveCase
{
    const char *name;
    const char *target;
    bool force8Bit;
    const char *format;   // what the written file is
    bool keepsMetaData;
};

class KyImageFileHandlerSaveTest : public ::testing::TestWithParam<SaveCase>
{
};

TEST_P(KyImageFileHandlerSaveTest, TheSuffixChoosesTheFormatAndTheMetaData)
{
    const SaveCase &row = GetParam();
    QTemporaryDir dir;
    const QFileInfo target(dir.filePath(QString::fromUtf8(row.target)));
    const QString description = QStringLiteral("Harbour at dawn");
    const KyMetaData metaData(QVariantMap{{QStringLiteral("exifImageDescription"), description}});

    ASSERT_TRUE(KyImageFileHandler::saveQImage(handlerGradient(), target, metaData, row.force8Bit));
    QImageReader reader(target.absoluteFilePath());
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.format(), QByteArray(row.format));
    const QImage written = reader.read();
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), handlerGradient().size());
    const QString readBack = KyMetaData(target).read(KyMetaDataField(META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION));
    EXPECT_EQ(readBack == description, row.keepsMetaData) << qPrintable(readBack);
}

INSTANTIATE_TEST_SUITE_P(KyImageFileHandlerTest, KyImageFileHandlerSaveTest,
                         ::testing::Values(SaveCase{"Jpeg", "photo.jpg", false, "jpeg", true},
                                           SaveCase{"JpegInCapitals", "photo.JPG", false, "jpeg", true},
                                           SaveCase{"ForcedEightBitJpeg", "photo.jpeg", true, "jpeg", true},
                                           SaveCase{"Png", "photo.png", false, "png", false},
                                           SaveCase{"PngInCapitals", "photo.PNG", true, "png", false}),
                         [](const ::testing::TestParamInfo<SaveCase> &info) { return info.param.name; });

TEST(KyImageFileHandler, ForcedEightBitReducesTheColoursFirst)
{
    QTemporaryDir dir;
    const QImage original = handlerGradient();
    const QFileInfo plain(dir.filePath("plain.jpg"));
    const QFileInfo reduced(dir.filePath("reduced.jpg"));
    ASSERT_TRUE(KyImageFileHandler::saveQImageAsJPEG(original, plain, false));
    ASSERT_TRUE(KyImageFileHandler::saveQImageAsJPEG(original, reduced, true));
    const double plainError = KyTest::meanColourDifference(QImage(plain.absoluteFilePath()), original);
    const double reducedError = KyTest::meanColourDifference(QImage(reduced.absoluteFilePath()), original);
    // A palette of 256 for 768 block colours costs far more than the JPEG.
    EXPECT_GT(reducedError, plainError + 1.0) << plainError << " " << reducedError;
    EXPECT_LT(reducedError, 40.0);
}

TEST(KyImageFileHandler, FailuresAreFalseAndOnlyThePngWarns)
{
    QTemporaryDir dir;
    KyTest::MessageCapture messages;
    EXPECT_FALSE(KyImageFileHandler::saveQImageAsJPEG(QImage(), QFileInfo(dir.filePath("a.jpg")), false));
    EXPECT_FALSE(KyImageFileHandler::saveQImage(QImage(), QFileInfo(dir.filePath("a.png")), false));
    EXPECT_TRUE(messages.warnings().isEmpty()) << qPrintable(messages.warnings().join('\n'));

    const QFileInfo png(dir.filePath("b.png"));
    EXPECT_FALSE(KyImageFileHandler::saveQImageAsPNG(QImage(), png));
    EXPECT_EQ(messages.warnings(),
              QStringList{QStringLiteral("size 0x0 pixels saving as file=%1 failed").arg(png.absoluteFilePath())});

    // A folder that does not exist: the JPEG warns with its size and flag.
    messages.clear();
    const QFileInfo nowhere(dir.filePath("missing/c.jpg"));
    EXPECT_FALSE(KyImageFileHandler::saveQImageAsJPEG(handlerGradient(), nowhere, true));
    EXPECT_TRUE(messages.warnings().contains(QStringLiteral("size 256x192 pixels saving as file=%1 failed, force8bit=1")
                                                 .arg(nowhere.absoluteFilePath())))
        << qPrintable(messages.all().join('\n'));
    EXPECT_FALSE(QFileInfo::exists(nowhere.absoluteFilePath()));
}

} // namespace
