#include "ImgSource5.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

using namespace ImgSource5;

namespace {

QByteArray readImageFile(const QString &relativePath)
{
    QFile file(KyTest::dataFile(QStringLiteral("images/") + relativePath));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relativePath.toStdString();
    return file.readAll();
}

using Reader = HGLOBAL (*)(HISSRC, quint32 *, quint32 *);

HGLOBAL readBmp(HISSRC s, quint32 *w, quint32 *h) { return _is5_ReadBMP(s, w, h, 24, nullptr, 0); }
HGLOBAL readJpg(HISSRC s, quint32 *w, quint32 *h) { return _is5_ReadJPG(s, w, h, 24, 0); }
HGLOBAL readPng(HISSRC s, quint32 *w, quint32 *h) { return _is5_ReadPNG(s, w, h, 24, nullptr, 0); }
HGLOBAL readPcx(HISSRC s, quint32 *w, quint32 *h) { return _is5_ReadPCX(s, w, h, 24, nullptr, 0); }
HGLOBAL readTiff(HISSRC s, quint32 *w, quint32 *h) { return _is5_ReadTIFF(s, w, h, 24, nullptr, 0, 0); }
HGLOBAL readPsd(HISSRC s, quint32 *w, quint32 *h) { return _is5_ReadPSD(s, w, h, 24, nullptr, 0); }
HGLOBAL readTga(HISSRC s, quint32 *w, quint32 *h) { return _is5_ReadTGA(s, w, h, 24, nullptr, 0); }

const std::vector<Reader> &allReaders()
{
    static const std::vector<Reader> readers = {readBmp, readJpg, readPng, readPcx, readTiff, readPsd, readTga};
    return readers;
}

// One source over bytes, closed at the end of the scope.
class Source
{
public:
    explicit Source(const QByteArray &bytes)
        : m_bytes(bytes)
        , m_source(_is5_OpenMemorySource(reinterpret_cast<const uchar *>(m_bytes.constData()),
                                         quint32(m_bytes.size())))
    {
    }
    ~Source() { _is5_CloseSource(m_source); }
    Source(const Source &) = delete;
    Source &operator=(const Source &) = delete;
    HISSRC get() const { return m_source; }

private:
    QByteArray m_bytes;
    HISSRC m_source;
};

struct Pixels
{
    QByteArray rgb;
    quint32 width = 0;
    quint32 height = 0;
    bool isNull() const { return rgb.isNull(); }
    QColor at(quint32 x, quint32 y) const
    {
        const char *p = rgb.constData() + (size_t(y) * width + x) * 3;
        return QColor(uchar(p[0]), uchar(p[1]), uchar(p[2]));
    }
};

Pixels take(HGLOBAL block, quint32 width, quint32 height)
{
    Pixels pixels;
    if (block) {
        pixels.rgb = QByteArray(static_cast<const char *>(block), int(width * height * 3));
        pixels.width = width;
        pixels.height = height;
        GlobalFree(block);
    }
    return pixels;
}

Pixels readWith(HISSRC source, Reader reader)
{
    quint32 width = 99;
    quint32 height = 99;
    HGLOBAL block = reader(source, &width, &height);
    if (!block) {
        EXPECT_EQ(width, 0u);
        EXPECT_EQ(height, 0u);
    }
    return take(block, width, height);
}

bool near(const QColor &actual, const QColor &expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

void expectQuadrants(const Pixels &pixels, int tolerance)
{
    ASSERT_FALSE(pixels.isNull());
    const quint32 w = pixels.width;
    const quint32 h = pixels.height;
    EXPECT_TRUE(near(pixels.at(w / 4, h / 4), Qt::red, tolerance)) << pixels.at(w / 4, h / 4).name().toStdString();
    EXPECT_TRUE(near(pixels.at(3 * w / 4, h / 4), Qt::green, tolerance));
    EXPECT_TRUE(near(pixels.at(w / 4, 3 * h / 4), Qt::blue, tolerance));
    EXPECT_TRUE(near(pixels.at(3 * w / 4, 3 * h / 4), Qt::white, tolerance));
}

struct FormatCase
{
    const char *name;
    const char *file;
    quint32 type;
    Reader reader;
    int tolerance;
};

class ImgSource5FormatTest : public testing::TestWithParam<FormatCase>
{
};

// The type comes from the content alone, and the reader of that type gives
// the stored picture the right way up, in its colours.
TEST_P(ImgSource5FormatTest, GuessesTheTypeAndReadsThePicture)
{
    const FormatCase c = GetParam();
    Source source(readImageFile(QLatin1String(c.file)));
    ASSERT_NE(source.get(), nullptr);
    EXPECT_EQ(_is5_GuessFileType(source.get()), c.type);
    ASSERT_TRUE(_is5_Seek(source.get(), 0, IS5_SEEK_SET));

    quint32 width = 0;
    quint32 height = 0;
    EXPECT_TRUE(_is5_GetImageDims(source.get(), &width, &height));
    EXPECT_EQ(width, 64u);
    EXPECT_EQ(height, 48u);

    const Pixels pixels = readWith(source.get(), c.reader);
    ASSERT_FALSE(pixels.isNull());
    EXPECT_EQ(pixels.width, 64u);
    EXPECT_EQ(pixels.height, 48u);
    expectQuadrants(pixels, c.tolerance);
}

// A reader bound to one format never decodes another, whatever Qt could
// make of the bytes.
TEST_P(ImgSource5FormatTest, EveryOtherReaderRefusesTheContent)
{
    const FormatCase c = GetParam();
    Source source(readImageFile(QLatin1String(c.file)));
    for (Reader reader : allReaders()) {
        if (reader == c.reader)
            continue;
        ASSERT_TRUE(_is5_Seek(source.get(), 0, IS5_SEEK_SET));
        EXPECT_TRUE(readWith(source.get(), reader).isNull());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ImgSource5FormatTest,
    testing::Values(FormatCase{"png", "formats/quadrants.png", IS5_TYPE_PNG, readPng, 0},
                    FormatCase{"bmp", "formats/quadrants.bmp", IS5_TYPE_BMP, readBmp, 0},
                    FormatCase{"tga", "formats/quadrants.tga", IS5_TYPE_TGA, readTga, 0},
                    FormatCase{"pcx", "formats/quadrants.pcx", IS5_TYPE_PCX, readPcx, 0},
                    FormatCase{"psd", "formats/quadrants.psd", IS5_TYPE_PSD, readPsd, 0},
                    FormatCase{"tiff", "formats/quadrants.tif", IS5_TYPE_TIFF, readTiff, 0},
                    FormatCase{"tiff_without_extension", "formats/tiff-without-extension", IS5_TYPE_TIFF, readTiff, 0},
                    FormatCase{"jpeg", "formats/quadrants.jpg", IS5_TYPE_JPG, readJpg, 24}),
    [](const testing::TestParamInfo<FormatCase> &info) { return std::string(info.param.name); });

struct ForeignCase
{
    const char *name;
    QByteArray bytes;
};

class ImgSource5ForeignTest : public testing::TestWithParam<ForeignCase>
{
};

// Content outside the allow-list is unknown, and no reader hands it to the
// plug-in that would take it (PostScript would start Ghostscript).
TEST_P(ImgSource5ForeignTest, IsUnknownAndNoReaderTakesIt)
{
    const ForeignCase c = GetParam();
    Source source(c.bytes);
    ASSERT_NE(source.get(), nullptr);
    EXPECT_EQ(_is5_GuessFileType(source.get()), quint32(IS5_TYPE_UNKNOWN));
    quint32 width = 1;
    quint32 height = 1;
    ASSERT_TRUE(_is5_Seek(source.get(), 0, IS5_SEEK_SET));
    EXPECT_FALSE(_is5_GetImageDims(source.get(), &width, &height));
    EXPECT_EQ(width, 0u);
    for (Reader reader : allReaders()) {
        ASSERT_TRUE(_is5_Seek(source.get(), 0, IS5_SEEK_SET));
        EXPECT_TRUE(readWith(source.get(), reader).isNull());
    }
}

QByteArray eps()
{
    return QByteArrayLiteral("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 16 16\n"
                             "newpath 0 0 moveto 16 16 lineto stroke showpage\n%%EOF\n");
}

INSTANTIATE_TEST_SUITE_P(
    Contents, ImgSource5ForeignTest,
    testing::Values(
        ForeignCase{"postscript", eps()},
        ForeignCase{"svg", QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>")},
        ForeignCase{"gif", QByteArrayLiteral("GIF89a\x01\x00\x01\x00\x00\x00\x00;")},
        ForeignCase{"heic", readImageFile(QStringLiteral("heic/quadrants.heic"))},
        ForeignCase{"text", QByteArray(300, 'x')},
        ForeignCase{"zeros", QByteArray(300, '\0')}),
    [](const testing::TestParamInfo<ForeignCase> &info) { return std::string(info.param.name); });

struct BombCase
{
    const char *name;
    const char *file;
    Reader reader;
    quint32 width;
    quint32 height;
};

class ImgSource5BombTest : public testing::TestWithParam<BombCase>
{
};

// A picture over the limit is refused from its header at once: nothing of
// its size is ever allocated, yet its size can still be told.
TEST_P(ImgSource5BombTest, IsRefusedBeforeDecodingAndStillSized)
{
    const BombCase c = GetParam();
    Source source(readImageFile(QLatin1String(c.file)));
    quint32 width = 0;
    quint32 height = 0;
    EXPECT_TRUE(_is5_GetImageDims(source.get(), &width, &height));
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);

    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(readWith(source.get(), c.reader).isNull());
    EXPECT_LT(timer.elapsed(), 5000);
}

INSTANTIATE_TEST_SUITE_P(
    Bombs, ImgSource5BombTest,
    testing::Values(BombCase{"png_complete", "bombs/bomb-png-30000x30000.png", readPng, 30000, 30000},
                    BombCase{"png_header", "bombs/bomb-png-header-100000.png", readPng, 100000, 100000},
                    BombCase{"jpeg_header", "bombs/bomb-jpeg-65000x65000.jpg", readJpg, 65000, 65000},
                    BombCase{"bmp_header", "bombs/bomb-bmp-50000x50000.bmp", readBmp, 50000, 50000},
                    BombCase{"tga_header", "bombs/bomb-tga-65535x65535.tga", readTga, 65535, 65535},
                    BombCase{"psd_header", "bombs/bomb-psd-30000x30000.psd", readPsd, 30000, 30000}),
    [](const testing::TestParamInfo<BombCase> &info) { return std::string(info.param.name); });

TEST(ImgSource5Limits, ThePixelLimitIsInclusive)
{
    Source source(readImageFile(QStringLiteral("formats/quadrants.png")));
    _is5_SetSourceMaxPixels(source.get(), 64 * 48 - 1);
    EXPECT_TRUE(readWith(source.get(), readPng).isNull());
    _is5_SetSourceMaxPixels(source.get(), 64 * 48);
    EXPECT_FALSE(readWith(source.get(), readPng).isNull());
}

// A JPEG decodes at the size the caller will use, and only that size has to
// fit the limit: a thumbnail of a photo too big to decode whole still works.
TEST(ImgSource5Limits, JpegDecodesReducedAndIsLimitedOnTheReducedSize)
{
    Source source(readImageFile(QStringLiteral("goexif/sample1.jpg")));
    // 500 x 375 decodes at an eighth in the DCT (63 x 47) for 50 x 50.
    _is5_SetSourceMaxPixels(source.get(), 63 * 47);
    EXPECT_TRUE(readWith(source.get(), readJpg).isNull());

    _is5_SetSourceScaleHint(source.get(), 50, 50);
    const Pixels small = readWith(source.get(), readJpg);
    ASSERT_FALSE(small.isNull());
    EXPECT_EQ(small.width, 50u);
    EXPECT_EQ(small.height, 37u);

    // What the DCT step allocates counts, not just the final size: 100 x 75
    // of it decodes at a quarter (125 x 94) first.
    _is5_SetSourceScaleHint(source.get(), 100, 100);
    _is5_SetSourceMaxPixels(source.get(), 125 * 94 - 1);
    EXPECT_TRUE(readWith(source.get(), readJpg).isNull());
    _is5_SetSourceMaxPixels(source.get(), 125 * 94);
    EXPECT_EQ(readWith(source.get(), readJpg).width, 100u);

    // A hint larger than the picture never enlarges it.
    _is5_SetSourceMaxPixels(source.get(), IS5_DEFAULT_MAX_PIXELS);
    _is5_SetSourceScaleHint(source.get(), 4000, 4000);
    const Pixels full = readWith(source.get(), readJpg);
    EXPECT_EQ(full.width, 500u);
    EXPECT_EQ(full.height, 375u);
}

TEST(ImgSource5Sources, SeekStaysInsideTheDataAndGuessingMovesThePosition)
{
    Source source(readImageFile(QStringLiteral("formats/quadrants.bmp")));
    EXPECT_EQ(_is5_GuessFileType(source.get()), quint32(IS5_TYPE_BMP));
    // Without going back the read starts in the middle of the header.
    EXPECT_TRUE(readWith(source.get(), readBmp).isNull());

    EXPECT_FALSE(_is5_Seek(source.get(), -1, IS5_SEEK_SET));
    EXPECT_FALSE(_is5_Seek(source.get(), 1, IS5_SEEK_END));
    EXPECT_FALSE(_is5_Seek(source.get(), 0, 7));
    EXPECT_TRUE(_is5_Seek(source.get(), 0, IS5_SEEK_END));
    EXPECT_EQ(_is5_GuessFileType(source.get()), quint32(IS5_TYPE_UNKNOWN));
    EXPECT_TRUE(_is5_Seek(source.get(), 0, IS5_SEEK_SET));
    EXPECT_FALSE(readWith(source.get(), readBmp).isNull());

    EXPECT_EQ(_is5_OpenMemorySource(nullptr, 10), nullptr);
    const uchar byte = 0;
    EXPECT_EQ(_is5_OpenMemorySource(&byte, 0), nullptr);
}

TEST(ImgSource5Sources, OnlyTwentyFourBitReadsWithoutFlags)
{
    Source source(readImageFile(QStringLiteral("formats/quadrants.png")));
    quint32 w = 0;
    quint32 h = 0;
    EXPECT_EQ(_is5_ReadPNG(source.get(), &w, &h, 8, nullptr, 0), nullptr);
    EXPECT_EQ(_is5_ReadPNG(source.get(), &w, &h, 24, nullptr, 1), nullptr);
    EXPECT_EQ(_is5_ReadPNG(nullptr, &w, &h, 24, nullptr, 0), nullptr);
    // A single-page TIFF has no second page.
    Source tiff(readImageFile(QStringLiteral("formats/quadrants.tif")));
    EXPECT_EQ(_is5_ReadTIFF(tiff.get(), &w, &h, 24, nullptr, 1, 0), nullptr);
}

// Alpha is no part of a 24-bit read: transparent pixels keep their colour.
TEST(ImgSource5Sources, AlphaIsDroppedNotComposited)
{
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(qRgba(200, 100, 50, 0));
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    Source source(png);
    const Pixels pixels = readWith(source.get(), readPng);
    ASSERT_FALSE(pixels.isNull());
    EXPECT_EQ(pixels.at(3, 1), QColor(200, 100, 50));
}

std::vector<uchar> resized(const std::vector<uchar> &in, quint32 w, quint32 h, quint32 tw, quint32 th)
{
    std::vector<uchar> out(size_t(tw) * th * 3, 7);
    EXPECT_NE(_is5_ResizeImage(in.data(), w, h, w * 3, out.data(), tw, th, tw * 3, 3, IS5_RESIZE_FILTER_CUBIC,
                               IS5_RESIZE_RADIUS_CUBIC),
              0u);
    return out;
}

TEST(ImgSource5Resize, FlatColourStaysFlatBothWays)
{
    std::vector<uchar> flat(size_t(40) * 30 * 3);
    for (size_t i = 0; i < flat.size(); i += 3) {
        flat[i] = 10;
        flat[i + 1] = 128;
        flat[i + 2] = 250;
    }
    for (const QSize &target : {QSize(7, 5), QSize(97, 61)}) {
        const std::vector<uchar> out = resized(flat, 40, 30, quint32(target.width()), quint32(target.height()));
        for (size_t i = 0; i < out.size(); i += 3) {
            ASSERT_EQ(out[i], 10);
            ASSERT_EQ(out[i + 1], 128);
            ASSERT_EQ(out[i + 2], 250);
        }
    }
}

// Shrinking averages every source pixel: a one-pixel checkerboard becomes
// mid grey, where a sampling scaler would give black or white.
TEST(ImgSource5Resize, ShrinkingAveragesInsteadOfSampling)
{
    const quint32 w = 400;
    const quint32 h = 300;
    std::vector<uchar> board(size_t(w) * h * 3);
    for (quint32 y = 0; y < h; ++y) {
        for (quint32 x = 0; x < w; ++x)
            std::memset(&board[(size_t(y) * w + x) * 3], (x + y) % 2 ? 255 : 0, 3);
    }
    const std::vector<uchar> out = resized(board, w, h, 40, 30);
    for (uchar v : out)
        ASSERT_NEAR(int(v), 128, 3);
}

TEST(ImgSource5Resize, EnlargingKeepsARampARamp)
{
    std::vector<uchar> ramp(size_t(16) * 3);
    for (int x = 0; x < 16; ++x)
        std::memset(&ramp[size_t(x) * 3], x * 16, 3);
    const std::vector<uchar> out = resized(ramp, 16, 1, 64, 1);
    for (int x = 1; x < 63; ++x)
        EXPECT_LE(out[size_t(x) * 3], out[size_t(x + 1) * 3]) << x;
    EXPECT_LT(out[0], 8);
    EXPECT_GT(out[63 * 3], 232);
}

struct BadResize
{
    const char *name;
    quint32 sourceStride;
    quint32 targetWidth;
    quint32 bytesPerPixel;
    quint32 filter;
    quint32 radius;
};

class ImgSource5BadResizeTest : public testing::TestWithParam<BadResize>
{
};

TEST_P(ImgSource5BadResizeTest, FailsAndLeavesTheTargetAlone)
{
    const BadResize c = GetParam();
    std::vector<uchar> in(size_t(8) * 8 * 4, 1);
    std::vector<uchar> out(size_t(8) * 8 * 4, 7);
    EXPECT_EQ(_is5_ResizeImage(in.data(), 8, 8, c.sourceStride, out.data(), c.targetWidth, 4, 32, c.bytesPerPixel,
                               c.filter, c.radius),
              0u);
    for (uchar v : out)
        ASSERT_EQ(v, 7);
}

INSTANTIATE_TEST_SUITE_P(Arguments, ImgSource5BadResizeTest,
                         testing::Values(BadResize{"short_stride", 23, 4, 3, 16, 20},
                                         BadResize{"empty_target", 24, 0, 3, 16, 20},
                                         BadResize{"two_bytes_per_pixel", 24, 4, 2, 16, 20},
                                         BadResize{"unknown_filter", 24, 4, 3, 3, 20},
                                         BadResize{"no_radius", 24, 4, 3, 16, 0}),
                         [](const testing::TestParamInfo<BadResize> &info) { return std::string(info.param.name); });

// Loading threads decode at the same time, each on its own source.
TEST(ImgSource5Threads, ConcurrentReadsGiveTheSamePixels)
{
    const QByteArray tiff = readImageFile(QStringLiteral("formats/quadrants.tif"));
    const QByteArray jpeg = readImageFile(QStringLiteral("goexif/sample1.jpg"));
    Source reference(tiff);
    const Pixels expected = readWith(reference.get(), readTiff);
    ASSERT_FALSE(expected.isNull());

    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) {
                Source source(t % 2 ? tiff : jpeg);
                if (t % 2) {
                    if (readWith(source.get(), readTiff).rgb != expected.rgb)
                        ++failures;
                } else {
                    _is5_SetSourceScaleHint(source.get(), 64, 64);
                    if (readWith(source.get(), readJpg).width != 64)
                        ++failures;
                }
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
}

} // namespace
