#include "KyColorProfileConverter.h"
#include "KyColorProfileConverterImpl.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QColorSpace>
#include <QImage>

#include <lcms2.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace {

QByteArray savedProfile(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    QByteArray bytes;
    if (cmsSaveProfileToMem(profile, nullptr, &size) && size > 0) {
        bytes.resize(int(size));
        cmsSaveProfileToMem(profile, bytes.data(), &size);
    }
    cmsCloseProfile(profile);
    return bytes;
}

QByteArray sRGBProfileBytes()
{
    return savedProfile(cmsCreate_sRGBProfile());
}

QByteArray grayProfileBytes()
{
    cmsToneCurve *gamma = cmsBuildGamma(nullptr, 2.2);
    const QByteArray bytes = savedProfile(cmsCreateGrayProfile(cmsD50_xyY(), gamma));
    cmsFreeToneCurve(gamma);
    return bytes;
}

// A CMYK profile whose colours are greys: the lightness falls with the
// total ink. Enough to see that the CMYK path ran and kept alpha.
cmsInt32Number colourGreyInks(const cmsUInt16Number in[], cmsUInt16Number out[], void *)
{
    const double ink = (in[0] + in[1] + in[2]) / (3.0 * 65535.0);
    const double black = in[3] / 65535.0;
    const double lightness = 100.0 * (1.0 - ink) * (1.0 - black);
    cmsCIELab lab{lightness, 0.0, 0.0};
    cmsFloat2LabEncoded(out, &lab);
    return TRUE;
}

QByteArray cmykProfileBytes()
{
    cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(profile, 2.1);
    cmsSetDeviceClass(profile, cmsSigOutputClass);
    cmsSetColorSpace(profile, cmsSigCmykData);
    cmsSetPCS(profile, cmsSigLabData);
    cmsPipeline *pipeline = cmsPipelineAlloc(nullptr, 4, 3);
    cmsStage *table = cmsStageAllocCLut16bit(nullptr, 5, 4, 3, nullptr);
    cmsStageSampleCLut16bit(table, colourGreyInks, nullptr, 0);
    cmsPipelineInsertStage(pipeline, cmsAT_BEGIN, table);
    cmsWriteTag(profile, cmsSigAToB0Tag, pipeline);
    cmsPipelineFree(pipeline);
    return savedProfile(profile);
}

QImage ramp(int width, int height, QImage::Format format)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba((x * 7) & 255, (y * 5) & 255, (x + y) & 255, 255 - (x & 127)));
    }
    return image.convertToFormat(format);
}

int saturation(QRgb colour)
{
    return std::max({qRed(colour), qGreen(colour), qBlue(colour)})
        - std::min({qRed(colour), qGreen(colour), qBlue(colour)});
}

KyColorProfileConverter &converter()
{
    return *KyColorProfileConverter::instance();
}

TEST(KyColorProfileConverterTest, WithoutProfileOrAdobeMarkThePictureComesBackUnchanged)
{
    const QImage image = ramp(8, 8, QImage::Format_RGB32);
    bool converted = true;
    const QImage result = converter().convert(image, QByteArray(), false, &converted);
    EXPECT_FALSE(converted);
    EXPECT_EQ(result.cacheKey(), image.cacheKey());
}

TEST(KyColorProfileConverterTest, AnSRGBProfileLeavesTheColoursAndTagsTheResult)
{
    const QImage image = ramp(40, 30, QImage::Format_RGB32);
    bool converted = false;
    const QImage result = converter().convert(image, sRGBProfileBytes(), false, &converted);
    ASSERT_TRUE(converted);
    EXPECT_EQ(result.format(), QImage::Format_RGB32);
    EXPECT_EQ(result.colorSpace(), QColorSpace(QColorSpace::SRgb));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb a = image.pixel(x, y);
            const QRgb b = result.pixel(x, y);
            ASSERT_NEAR(qRed(a), qRed(b), 2) << x << "," << y;
            ASSERT_NEAR(qGreen(a), qGreen(b), 2);
            ASSERT_NEAR(qBlue(a), qBlue(b), 2);
        }
    }
}

// Adobe RGB has the wider gamut: its greys stay grey in sRGB, its colours
// come out more saturated.
TEST(KyColorProfileConverterTest, TheAdobeMarkConvertsFromTheBuiltInAdobeProfile)
{
    QImage image(3, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(128, 128, 128));
    image.setPixel(1, 0, qRgb(90, 150, 90));
    image.setPixel(2, 0, qRgb(160, 100, 80));
    bool converted = false;
    const QImage result = converter().convert(image, QByteArray(), true, &converted);
    ASSERT_TRUE(converted);
    EXPECT_LE(saturation(result.pixel(0, 0)), 1);
    EXPECT_NEAR(qGreen(result.pixel(0, 0)), 128, 2);
    EXPECT_GT(saturation(result.pixel(1, 0)), saturation(image.pixel(1, 0)) + 10);
    EXPECT_GT(saturation(result.pixel(2, 0)), saturation(image.pixel(2, 0)) + 10);
}

struct FormatCase
{
    const char *name;
    std::function<QImage()> make;
    QImage::Format expected;
};

class KyColorProfileConverterFormatTest : public testing::TestWithParam<FormatCase>
{
};

// Every input format ends in RGB32, or ARGB32 with the alpha values the
// picture had.
TEST_P(KyColorProfileConverterFormatTest, ConvertsIntoThirtyTwoBitsKeepingAlpha)
{
    const FormatCase c = GetParam();
    const QImage image = c.make();
    bool converted = false;
    const QImage result = converter().convert(image, sRGBProfileBytes(), false, &converted);
    ASSERT_TRUE(converted);
    EXPECT_EQ(result.format(), c.expected);
    EXPECT_EQ(result.size(), image.size());
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(qAlpha(result.pixel(x, y)), qAlpha(straight.pixel(x, y))) << x << "," << y;
    }
}

QImage indexedImage()
{
    QImage image(6, 4, QImage::Format_Indexed8);
    image.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 0)});
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x)
            image.setPixel(x, y, uint((x + y) % 2));
    }
    return image;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, KyColorProfileConverterFormatTest,
    testing::Values(FormatCase{"indexed", indexedImage, QImage::Format_RGB32},
                    FormatCase{"rgb888", [] { return ramp(9, 5, QImage::Format_RGB888); }, QImage::Format_RGB32},
                    FormatCase{"argb32", [] { return ramp(9, 5, QImage::Format_ARGB32); }, QImage::Format_ARGB32},
                    FormatCase{"premultiplied",
                               [] { return ramp(9, 5, QImage::Format_ARGB32_Premultiplied); }, QImage::Format_ARGB32}),
    [](const testing::TestParamInfo<FormatCase> &info) { return std::string(info.param.name); });

struct UnusableCase
{
    const char *name;
    std::function<QByteArray()> profile;
};

class KyColorProfileConverterUnusableTest : public testing::TestWithParam<UnusableCase>
{
};

// A profile that cannot be used costs once: it is remembered, and the
// picture comes back as it was.
TEST_P(KyColorProfileConverterUnusableTest, LeavesThePictureAndIsTriedOnce)
{
    const UnusableCase c = GetParam();
    const QByteArray profile = c.profile();
    const QImage image = ramp(8, 8, QImage::Format_RGB32);
    bool converted = true;
    EXPECT_EQ(converter().convert(image, profile, true, &converted).cacheKey(), image.cacheKey());
    EXPECT_FALSE(converted);
    const int cached = converter().cachedTransformCount();
    converter().convert(image, profile, false, &converted);
    EXPECT_FALSE(converted);
    EXPECT_EQ(converter().cachedTransformCount(), cached);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, KyColorProfileConverterUnusableTest,
    testing::Values(UnusableCase{"garbage", [] { return QByteArray(600, 'x'); }},
                    UnusableCase{"cut_profile", [] { return sRGBProfileBytes().left(200); }},
                    UnusableCase{"gray", grayProfileBytes},
                    // A colour space that is no signature at all.
                    UnusableCase{"unknown_colour_space",
                                 [] {
                                     QByteArray bytes = sRGBProfileBytes();
                                     bytes.replace(16, 4, QByteArray("\xd2\x47\x42\x20", 4));
                                     return bytes;
                                 }}),
    [](const testing::TestParamInfo<UnusableCase> &info) { return std::string(info.param.name); });

TEST(KyColorProfileConverterTest, ATransformIsMadeOncePerProfile)
{
    const QByteArray cmyk = cmykProfileBytes();
    const QImage image = ramp(8, 8, QImage::Format_RGB32);
    converter().convert(image, cmyk, false);
    const int cached = converter().cachedTransformCount();
    converter().convert(image, cmyk, false);
    converter().convert(image, QByteArray(cmyk), false);
    EXPECT_EQ(converter().cachedTransformCount(), cached);
}

// A CMYK profile gets the ink amounts worked out from the RGB pixels, and
// the alpha values stay.
TEST(KyColorProfileConverterTest, ACmykProfileConvertsThroughInkAmounts)
{
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 255, 255, 255));
    image.setPixel(1, 0, qRgba(0, 0, 0, 100));
    image.setPixel(2, 0, qRgba(255, 0, 0, 30));
    bool converted = false;
    const QImage result = converter().convert(image, cmykProfileBytes(), false, &converted);
    ASSERT_TRUE(converted);
    EXPECT_GE(qRed(result.pixel(0, 0)), 250);
    EXPECT_LE(qRed(result.pixel(1, 0)), 5);
    // Red is magenta and yellow ink without black: a middle grey here.
    const QRgb red = result.pixel(2, 0);
    EXPECT_LE(saturation(red), 2);
    EXPECT_GT(qRed(red), 40);
    EXPECT_LT(qRed(red), 220);
    EXPECT_EQ(qAlpha(result.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(result.pixel(1, 0)), 100);
    EXPECT_EQ(qAlpha(red), 30);
}

// The rows of a big picture are converted in bands on several threads;
// the bands must add up to what one row at a time gives.
TEST(KyColorProfileConverterTest, ParallelBandsGiveWhatRowsOneByOneGive)
{
    const QImage image = ramp(600, 500, QImage::Format_ARGB32);
    const QByteArray adobe = KyColorProfileConverterImpl::readProfileFromFile(QStringLiteral(":/compatibleWithAdobeRGB1998.icc"));
    ASSERT_EQ(adobe.size(), 580);
    bool converted = false;
    const QImage whole = converter().convert(image, adobe, false, &converted);
    ASSERT_TRUE(converted);
    for (int y = 0; y < image.height(); y += 37) {
        const QImage row = converter().convert(image.copy(0, y, image.width(), 1), adobe, false);
        ASSERT_EQ(row, whole.copy(0, y, image.width(), 1)) << y;
    }
}

TEST(KyColorProfileConverterTest, ProfileFilesAreReadWithWarnings)
{
    KyTest::MessageCapture capture;
    EXPECT_TRUE(KyColorProfileConverterImpl::readProfileFromFile(QStringLiteral("/no/such/profile.icc")).isEmpty());
    EXPECT_TRUE(capture.warnings().join(QLatin1Char('\n')).contains(QStringLiteral(" file /no/such/profile.icc does not exist")));
}

// Loading threads convert at the same time with shared transforms.
TEST(KyColorProfileConverterThreads, ConcurrentConversionsAgree)
{
    const QImage image = ramp(300, 300, QImage::Format_RGB32);
    const QByteArray profiles[2] = {sRGBProfileBytes(), cmykProfileBytes()};
    const QImage expected[2] = {converter().convert(image, profiles[0], false),
                                converter().convert(image, profiles[1], false)};
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 10; ++i) {
                const int which = (t + i) % 2;
                if (converter().convert(image, profiles[which], false) != expected[which])
                    ++failures;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
}

} // namespace
