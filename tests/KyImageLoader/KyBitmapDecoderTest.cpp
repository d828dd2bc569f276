#include "KyBitmapDecoder.h"
#include "KyDrawable.h"
#include "KyMediaDescriptor.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Answers decode with a fixed picture and records what the file save got,
// so the base's own operations can be seen from outside.
class RecordingDecoder : public KyBitmapDecoder
{
public:
    KyMediaFormatList readableImageFileFormats() const override { return {KyMediaFormat(MEDIA_FORMAT_PNG)}; }
    KyMediaFormatList writableImageFileFormats() const override { return {}; }
    QImage decode(const QByteArray &bytes, const QByteArray &, const QSize &, const KyMediaDescriptor &) const override
    {
        if (bytes.isEmpty())
            return QImage();
        QImage image(12, 9, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    }
    using KyBitmapDecoder::save;
    bool save(QIODevice *, const KyMediaFormat &, const KyDrawable &) const override { return false; }
    bool save(QIODevice *, const KyMediaFormat &, const QImage &) const override { return false; }
    bool save(const QFileInfo &file, const KyDrawable &drawable) const override
    {
        savedPath = file.absoluteFilePath();
        savedSize = drawable.size();
        return true;
    }
    QSize size(const QFileInfo &, const QByteArray &) const override { return QSize(); }
    QSize size(const QByteArray &, const QByteArray &) const override { return QSize(); }
    QSize size(QIODevice *, const QByteArray &) const override { return QSize(); }
    QString name() const override { return QStringLiteral("Recording"); }

    QByteArray read(const QFileInfo &file) const { return readBinaryFile(file); }

    mutable QString savedPath;
    mutable QSize savedSize;
};

TEST(KyBitmapDecoderTest, drawableAndImageSavesGoThroughTheOperationsBeneath)
{
    const RecordingDecoder decoder;
    const KyDrawable drawable = decoder.decodeDrawable("bytes", "png", QSize(), KyMediaDescriptor());
    EXPECT_TRUE(drawable.isBitmap());
    EXPECT_EQ(drawable.size(), QSize(12, 9));
    EXPECT_TRUE(decoder.decodeDrawable(QByteArray(), "png", QSize(), KyMediaDescriptor()).isNull());

    const QFileInfo target(QStringLiteral("/tmp/some/picture.png"));
    EXPECT_TRUE(decoder.save(target, QImage(7, 5, QImage::Format_RGB32)));
    EXPECT_EQ(decoder.savedPath, target.absoluteFilePath());
    EXPECT_EQ(decoder.savedSize, QSize(7, 5));
}

TEST(KyBitmapDecoderTest, readsWholeFilesAndWarnsAboutMissingOnes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("data.bin"));
    QByteArray content(70000, '\0');
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 7);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    const RecordingDecoder decoder;
    EXPECT_EQ(decoder.read(QFileInfo(path)), content);

    KyTest::MessageCapture messages;
    const QString missing = folder.filePath(QStringLiteral("missing.png"));
    EXPECT_TRUE(decoder.read(QFileInfo(missing)).isEmpty());
    ASSERT_EQ(messages.warnings().size(), 1);
    EXPECT_TRUE(messages.warnings().first().startsWith(QStringLiteral("Konnte Datei nicht öffnen: ") + missing + QLatin1Char(' ')))
        << messages.warnings().first().toStdString();
}

struct FitCase
{
    const char *name;
    QSize source;
    QSize requested;
    QSize expected;
};

class KyBitmapDecoderFitTest : public testing::TestWithParam<FitCase>
{
};

TEST_P(KyBitmapDecoderFitTest, keepsTheAspectRatioAndAtLeastOnePixel)
{
    EXPECT_EQ(KyBitmapDecoder::fittedSize(GetParam().source, GetParam().requested), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, KyBitmapDecoderFitTest,
    testing::Values(FitCase{"shrunk", QSize(4000, 3000), QSize(400, 400), QSize(400, 300)},
                    FitCase{"enlarged", QSize(100, 80), QSize(200, 200), QSize(200, 160)},
                    FitCase{"equal", QSize(300, 200), QSize(300, 200), QSize(300, 200)},
                    FitCase{"invalidRequestKeepsTheSource", QSize(300, 200), QSize(-1, -1), QSize(300, 200)},
                    FitCase{"thinSideNeverZero", QSize(1000, 2), QSize(100, 100), QSize(100, 1)},
                    // Nothing to keep the ratio of: the request itself.
                    FitCase{"emptySourceTakesTheRequest", QSize(0, 0), QSize(100, 100), QSize(100, 100)}),
    [](const testing::TestParamInfo<FitCase> &info) { return info.param.name; });

} // namespace
