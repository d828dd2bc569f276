#include "KyBitmapDecoderSVG.h"
#include "KyDrawable.h"
#include "KyMediaDescriptor.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// 100 x 50, its left half covered in green, the right half empty.
const char *const svgHalfCovered =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\" viewBox=\"0 0 100 50\">"
    "<rect x=\"0\" y=\"0\" width=\"50\" height=\"50\" fill=\"#00ff00\"/></svg>";

TEST(KyBitmapDecoderSVGTest, readsAndWritesSvgOnly)
{
    const KyBitmapDecoderSVG decoder;
    EXPECT_EQ(decoder.name(), QStringLiteral("SVG"));
    EXPECT_EQ(decoder.readableImageFileFormats(), KyMediaFormatList{KyMediaFormat(MEDIA_FORMAT_SVG)});
    EXPECT_EQ(decoder.writableImageFileFormats(), KyMediaFormatList{KyMediaFormat(MEDIA_FORMAT_SVG)});
}

TEST(KyBitmapDecoderSVGTest, decodeRendersTheDocumentFittedOnTransparency)
{
    const QImage image = KyBitmapDecoderSVG().decode(svgHalfCovered, "svg", QSize(300, 300), KyMediaDescriptor());
    ASSERT_EQ(image.size(), QSize(300, 150));
    EXPECT_EQ(image.pixel(60, 75), qRgba(0, 255, 0, 255));
    EXPECT_EQ(qAlpha(image.pixel(240, 75)), 0);
    // Without a request the document's own size.
    EXPECT_EQ(KyBitmapDecoderSVG().decode(svgHalfCovered, "svg", QSize(), KyMediaDescriptor()).size(), QSize(100, 50));
    EXPECT_TRUE(KyBitmapDecoderSVG().decode("<html/>", "svg", QSize(300, 300), KyMediaDescriptor()).isNull());
}

TEST(KyBitmapDecoderSVGTest, decodeDrawableKeepsAVectorScaledToTheRequest)
{
    const KyBitmapDecoderSVG decoder;
    const KyDrawable drawable = decoder.decodeDrawable(svgHalfCovered, "svg", QSize(300, 300), KyMediaDescriptor());
    EXPECT_TRUE(drawable.isVector());
    EXPECT_EQ(drawable.size(), QSize(300, 150));
    EXPECT_EQ(drawable.svg(), QByteArray(svgHalfCovered));
    EXPECT_EQ(decoder.decodeDrawable(svgHalfCovered, "svg", QSize(), KyMediaDescriptor()).size(), QSize(100, 50));
    EXPECT_TRUE(decoder.decodeDrawable("no svg", "svg", QSize(300, 300), KyMediaDescriptor()).isNull());
}

// A document may name any size; rasterising it stays within the limit.
TEST(KyBitmapDecoderSVGTest, hugeDocumentsAreRasterisedWithinThePixelLimit)
{
    const QByteArray huge = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2000000\" height=\"1000000\">"
                            "<rect x=\"999000\" y=\"499000\" width=\"2000\" height=\"2000\" fill=\"#0000ff\"/></svg>";
    const KyBitmapDecoderSVG decoder;
    EXPECT_EQ(decoder.size(huge, "svg"), QSize(2000000, 1000000));
    const QImage image = decoder.decode(huge, "svg", QSize(), KyMediaDescriptor());
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(KyDrawable::isWithinPixelLimit(image.size()));
    EXPECT_NEAR(double(image.width()) / image.height(), 2.0, 0.001);
    EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2), qRgba(0, 0, 255, 255));
}

TEST(KyBitmapDecoderSVGTest, deviceSavesWriteSvgOnlyAndReportFailure)
{
    const KyBitmapDecoderSVG decoder;
    const KyDrawable drawable{QByteArray(svgHalfCovered)};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_FALSE(decoder.save(&buffer, KyMediaFormat(MEDIA_FORMAT_PNG), drawable));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_TRUE(decoder.save(&buffer, KyMediaFormat(MEDIA_FORMAT_SVG), drawable));
    EXPECT_EQ(bytes, QByteArray(svgHalfCovered));

    // A device that takes nothing is a failure, not a success.
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_FALSE(decoder.save(&readOnly, KyMediaFormat(MEDIA_FORMAT_SVG), drawable));
    EXPECT_FALSE(decoder.save(&readOnly, KyMediaFormat(MEDIA_FORMAT_SVG), QImage(10, 10, QImage::Format_RGB32)));
}

TEST(KyBitmapDecoderSVGTest, bitmapsAreWrappedIntoADocumentOfTheirSize)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(KyBitmapDecoderSVG().save(&buffer, KyMediaFormat(MEDIA_FORMAT_PNG), picture));
    EXPECT_TRUE(bytes.contains("converted QImage of KyBitmapDecoderSVG"));
    const KyDrawable wrapped(bytes);
    ASSERT_FALSE(wrapped.isNull());
    EXPECT_EQ(wrapped.size(), QSize(40, 30));
    EXPECT_EQ(wrapped.image().pixel(20, 15), qRgb(255, 0, 0));
}

TEST(KyBitmapDecoderSVGTest, fileSavesReplaceTheDocumentAndSizesReadItBack)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("drawing.svg"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older, longer document that must be gone entirely afterwards");
    old.close();

    const KyBitmapDecoderSVG decoder;
    ASSERT_TRUE(decoder.save(QFileInfo(path), KyDrawable(QByteArray(svgHalfCovered))));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(svgHalfCovered));
    file.close();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("drawing.svg")});

    EXPECT_EQ(decoder.size(QFileInfo(path), "svg"), QSize(100, 50));
    EXPECT_EQ(decoder.size(&file, "svg"), QSize(100, 50));
    EXPECT_FALSE(decoder.size(QByteArray("no svg"), "svg").isValid());
    EXPECT_FALSE(decoder.save(QFileInfo(folder.filePath(QStringLiteral("missing/drawing.svg"))),
                              KyDrawable(QByteArray(svgHalfCovered))));
}

} // namespace
