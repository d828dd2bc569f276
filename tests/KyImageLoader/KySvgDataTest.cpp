#include "KyBitmapDecoderSVG.h"
#include "KyDrawable.h"
#include "KyMediaDescriptor.h"
#include "KySvgData.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

const char *const svgDataDocument =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
    "<rect width=\"40\" height=\"20\" fill=\"#ff0000\"/></svg>";

// As an svgz file holds it.
QByteArray gzipped(const QByteArray &plain)
{
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, 1, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    QByteArray out(int(deflateBound(&stream, uLong(plain.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.constData()));
    stream.avail_in = uInt(plain.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(int(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// A comment of blanks inflates a thousandfold.
QByteArray svgBomb(int inflatedSize)
{
    QByteArray plain = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><!--";
    plain += QByteArray(inflatedSize, ' ');
    plain += "--></svg>";
    return gzipped(plain);
}

TEST(KySvgDataTest, plainDocumentsPassAndCompressedOnesInflate)
{
    EXPECT_EQ(KySvgData::rendererInput(svgDataDocument), QByteArray(svgDataDocument));
    const QByteArray compressed = gzipped(svgDataDocument);
    EXPECT_TRUE(KySvgData::isCompressed(compressed));
    EXPECT_EQ(KySvgData::rendererInput(compressed), QByteArray(svgDataDocument));

    // The drawable keeps the bytes it was given, compressed or not.
    const KyDrawable drawable(compressed);
    EXPECT_FALSE(drawable.isNull());
    EXPECT_EQ(drawable.size(), QSize(40, 20));
    EXPECT_EQ(drawable.svg(), compressed);
    EXPECT_EQ(KyBitmapDecoderSVG().size(compressed, "svgz"), QSize(40, 20));
}

TEST(KySvgDataTest, bombsAndBrokenStreamsAreRefused)
{
    KyTest::MessageCapture messages;
    const QByteArray bomb = svgBomb(KySvgData::MaximumInflatedSize + 1024);
    ASSERT_LT(bomb.size(), 400000);
    EXPECT_TRUE(KySvgData::rendererInput(bomb).isEmpty());
    EXPECT_TRUE(KyDrawable(bomb).isNull());
    EXPECT_TRUE(KyBitmapDecoderSVG().decode(bomb, "svgz", QSize(100, 100), KyMediaDescriptor()).isNull());
    EXPECT_FALSE(KyBitmapDecoderSVG().size(bomb, "svgz").isValid());
    EXPECT_FALSE(messages.warnings().isEmpty());

    // Just within the bound is a document like any other.
    EXPECT_EQ(KyBitmapDecoderSVG().size(svgBomb(KySvgData::MaximumInflatedSize - 1024), "svgz"), QSize(10, 10));

    const QByteArray compressed = gzipped(svgDataDocument);
    EXPECT_TRUE(KySvgData::rendererInput(compressed.left(compressed.size() / 2)).isEmpty());
    EXPECT_TRUE(KySvgData::rendererInput(QByteArray("\x1f\x8bgarbage", 9)).isEmpty());
}

} // namespace
