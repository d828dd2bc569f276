#include "KyImageTester.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>

namespace {

struct AlphaCase
{
    const char *name;
    std::function<QImage()> make;
    bool expected;
};

QImage filled(QImage::Format format, QRgb colour, int size = 7)
{
    QImage image(size, size, format);
    image.fill(colour);
    return image;
}

QImage withPixel(QImage image, int x, int y, QRgb colour)
{
    image.setPixel(x, y, colour);
    return image;
}

QImage indexed(QRgb used, QRgb unused)
{
    QImage image(5, 4, QImage::Format_Indexed8);
    image.setColorTable({used, unused});
    image.fill(0);
    return image;
}

class KyImageTesterTest : public testing::TestWithParam<AlphaCase>
{
};

TEST_P(KyImageTesterTest, findsEveryPixelThatIsNotFullyOpaque)
{
    EXPECT_EQ(KyImageTester().imageContainsAlphaInformation(GetParam().make()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, KyImageTesterTest,
    testing::Values(
        AlphaCase{"nullImage", [] { return QImage(); }, false},
        // Without an alpha channel the pixel words are never read.
        AlphaCase{"rgb32WithZeroTopBytes", [] { return filled(QImage::Format_RGB32, 0x00123456); }, false},
        AlphaCase{"opaqueArgb32", [] { return filled(QImage::Format_ARGB32, 0xffffffff); }, false},
        AlphaCase{"alpha254InLastPixel",
                  [] { return withPixel(filled(QImage::Format_ARGB32, 0xffffffff), 6, 6, qRgba(255, 255, 255, 254)); },
                  true},
        AlphaCase{"alpha254InFirstPixel",
                  [] { return withPixel(filled(QImage::Format_ARGB32, 0xffffffff), 0, 0, qRgba(10, 20, 30, 254)); },
                  true},
        AlphaCase{"transparentPremultiplied", [] { return filled(QImage::Format_ARGB32_Premultiplied, 0); }, true},
        AlphaCase{"opaqueRgba8888", [] { return filled(QImage::Format_RGBA8888, 0xff102030); }, false},
        AlphaCase{"translucentRgba8888",
                  [] { return withPixel(filled(QImage::Format_RGBA8888, 0xff102030), 3, 2, qRgba(1, 2, 3, 128)); },
                  true},
        // Formats of other depths go through one conversion rule.
        AlphaCase{"opaqueRgba64", [] { return filled(QImage::Format_RGBA64, 0xff405060); }, false},
        AlphaCase{"translucentRgba64",
                  [] { return withPixel(filled(QImage::Format_RGBA64, 0xff405060), 6, 0, qRgba(1, 2, 3, 200)); },
                  true},
        AlphaCase{"translucentArgb8565",
                  [] { return withPixel(filled(QImage::Format_ARGB8565_Premultiplied, 0xffffffff), 1, 5, qRgba(0, 0, 0, 0)); },
                  true},
        AlphaCase{"opaqueAlpha8", [] { return filled(QImage::Format_Alpha8, 0xffffffff); }, false},
        // Odd widths leave padding at the row ends: it must not be read.
        AlphaCase{"opaqueArgb32OddWidth",
                  [] {
                      QImage image(3, 2, QImage::Format_ARGB32);
                      image.fill(0xff000000);
                      return image;
                  },
                  false},
        AlphaCase{"emptyRows", [] { return QImage(0, 5, QImage::Format_ARGB32); }, false},
        // A palette's unused transparent entry is no transparency.
        AlphaCase{"indexedUnusedTransparentEntry", [] { return indexed(0xffff0000, 0x00000000); }, false},
        AlphaCase{"indexedUsedTransparentEntry", [] { return withPixel(indexed(0xffff0000, 0x00000000), 4, 3, 1); },
                  true}),
    [](const testing::TestParamInfo<AlphaCase> &info) { return info.param.name; });

} // namespace
