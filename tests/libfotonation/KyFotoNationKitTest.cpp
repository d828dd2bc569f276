#include "KyFotoNationKit.h"

#include "KyTestSupport.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct DetectorDeleter
{
    void operator()(FnDetector *detector) const
    {
        if (detector)
            detector->operations->release(detector);
    }
};
using DetectorPtr = std::unique_ptr<FnDetector, DetectorDeleter>;

FnParameters defaultParameters()
{
    FnParameters parameters{};
    parameters.size = sizeof(FnParameters);
    parameters.options = FN_OPTION_FRONTAL;
    parameters.minFaceSize = 25;
    return parameters;
}

DetectorPtr createDetector()
{
    const FnParameters parameters = defaultParameters();
    FnDetector *detector = nullptr;
    EXPECT_EQ(fnCreateDetector(nullptr, &parameters, &detector), FN_OK);
    return DetectorPtr(detector);
}

FnImage describe(const QImage &rgb)
{
    FnImage image{};
    image.size = sizeof(FnImage);
    image.width = rgb.width();
    image.height = rgb.height();
    image.bytesPerLine = rgb.bytesPerLine();
    image.format = FN_PIXEL_FORMAT_RGB24;
    image.pixels = rgb.constBits();
    return image;
}

QImage loadRgb(const QString &name)
{
    QImage image(KyTest::dataFile(QStringLiteral("images/faces/") + name));
    EXPECT_FALSE(image.isNull()) << name.toStdString();
    return image.convertToFormat(QImage::Format_RGB888);
}

std::vector<FnFace> allFaces(FnDetector *detector)
{
    std::vector<FnFace> faces;
    for (const FnFace *face = detector->operations->nextFace(detector, nullptr); face;
         face = detector->operations->nextFace(detector, face))
        faces.push_back(*face);
    return faces;
}

struct ParameterCase
{
    const char *name;
    bool withAllocator;
    bool nullParameters;
    int32_t size;
    int32_t options;
    int32_t minFaceSize;
    int32_t expected;
};

class KyFotoNationCreateTest : public testing::TestWithParam<ParameterCase>
{
};

TEST_P(KyFotoNationCreateTest, refusesRecordsItCannotHonour)
{
    const ParameterCase &row = GetParam();
    FnParameters parameters = defaultParameters();
    parameters.size = row.size;
    parameters.options = row.options;
    parameters.minFaceSize = row.minFaceSize;
    int allocator = 0;
    // A stale handle in the out parameter must be overwritten, not left.
    FnDetector *detector = reinterpret_cast<FnDetector *>(&allocator);
    const int32_t result = fnCreateDetector(row.withAllocator ? &allocator : nullptr,
                                            row.nullParameters ? nullptr : &parameters, &detector);
    DetectorPtr owned(result == FN_OK ? detector : nullptr);
    EXPECT_EQ(result, row.expected);
    if (row.expected != FN_OK)
        EXPECT_EQ(detector, nullptr);
    else
        EXPECT_NE(detector, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Records, KyFotoNationCreateTest,
    testing::Values(ParameterCase{"defaults", false, false, 80, 0, 0, FN_OK},
                    ParameterCase{"frontalWithMinimum", false, false, 80, FN_OPTION_FRONTAL, 25, FN_OK},
                    ParameterCase{"ownAllocator", true, false, 80, 0, 0, FN_ERROR_UNSUPPORTED},
                    ParameterCase{"noRecord", false, true, 80, 0, 0, FN_ERROR_ARGUMENT},
                    ParameterCase{"shortRecord", false, false, 40, 0, 0, FN_ERROR_ARGUMENT},
                    ParameterCase{"unknownOption", false, false, 80, 1, 0, FN_ERROR_UNSUPPORTED},
                    ParameterCase{"negativeMinimum", false, false, 80, 0, -1, FN_ERROR_ARGUMENT}),
    [](const testing::TestParamInfo<ParameterCase> &info) { return std::string(info.param.name); });

TEST(KyFotoNationKitTest, createWithoutOutParameterFails)
{
    const FnParameters parameters = defaultParameters();
    EXPECT_EQ(fnCreateDetector(nullptr, &parameters, nullptr), FN_ERROR_ARGUMENT);
}

struct DescriptorCase
{
    const char *name;
    void (*spoil)(FnImage &image);
    int32_t expected;
};

class KyFotoNationDescriptorTest : public testing::TestWithParam<DescriptorCase>
{
};

TEST_P(KyFotoNationDescriptorTest, refusesDescriptorsAndForgetsEarlierFaces)
{
    DetectorPtr detector = createDetector();
    ASSERT_TRUE(detector);
    const QImage rgb = loadRgb(QStringLiteral("astronaut-320.jpg"));
    FnImage image = describe(rgb);
    ASSERT_EQ(detector->operations->detect(detector.get(), &image, 0, 0), FN_OK);
    ASSERT_FALSE(allFaces(detector.get()).empty());

    GetParam().spoil(image);
    EXPECT_EQ(detector->operations->detect(detector.get(), &image, 0, 0), GetParam().expected);
    EXPECT_EQ(detector->operations->nextFace(detector.get(), nullptr), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Descriptors, KyFotoNationDescriptorTest,
    testing::Values(
        DescriptorCase{"wrongSize", [](FnImage &image) { image.size = 64; }, FN_ERROR_ARGUMENT},
        DescriptorCase{"otherFormat", [](FnImage &image) { image.format = 5; }, FN_ERROR_UNSUPPORTED},
        DescriptorCase{"noPixels", [](FnImage &image) { image.pixels = nullptr; }, FN_ERROR_ARGUMENT},
        DescriptorCase{"zeroWidth", [](FnImage &image) { image.width = 0; }, FN_ERROR_ARGUMENT},
        DescriptorCase{"negativeHeight", [](FnImage &image) { image.height = -5; }, FN_ERROR_ARGUMENT},
        DescriptorCase{"linesTooShort", [](FnImage &image) { image.bytesPerLine = image.width * 3 - 1; },
                       FN_ERROR_ARGUMENT},
        // width * 3 wraps in 32 bits; the check must not be fooled by it.
        DescriptorCase{"wrappingWidth", [](FnImage &image) { image.width = 0x55555556; }, FN_ERROR_ARGUMENT}),
    [](const testing::TestParamInfo<DescriptorCase> &info) { return std::string(info.param.name); });

TEST(KyFotoNationKitTest, findsTheAstronautsFaceInPixelsOfTheImage)
{
    DetectorPtr detector = createDetector();
    ASSERT_TRUE(detector);
    const QImage rgb = loadRgb(QStringLiteral("astronaut-320.jpg"));
    const FnImage image = describe(rgb);
    ASSERT_EQ(detector->operations->detect(detector.get(), &image, 0, 0), FN_OK);
    const std::vector<FnFace> faces = allFaces(detector.get());
    ASSERT_EQ(faces.size(), 1u);
    // The face lies right of the centre in the upper half of the picture.
    const FnFace &face = faces.front();
    const int centreX = face.x + face.width / 2;
    const int centreY = face.y + face.height / 2;
    EXPECT_GT(centreX, 100);
    EXPECT_LT(centreX, 200);
    EXPECT_GT(centreY, 40);
    EXPECT_LT(centreY, 140);
    EXPECT_GE(face.width, 25);
    EXPECT_LT(face.width, 160);
}

TEST(KyFotoNationKitTest, readsLinesByTheGivenStride)
{
    DetectorPtr detector = createDetector();
    ASSERT_TRUE(detector);
    const QImage rgb = loadRgb(QStringLiteral("astronaut-320.jpg"));
    const FnImage packed = describe(rgb);
    ASSERT_EQ(detector->operations->detect(detector.get(), &packed, 0, 0), FN_OK);
    const std::vector<FnFace> expected = allFaces(detector.get());
    ASSERT_EQ(expected.size(), 1u);

    // The same pixels with 37 bytes of stripes after every line: a kit that
    // ignored the stride would read a sheared picture.
    const int padding = 37;
    const int stride = rgb.width() * 3 + padding;
    QByteArray buffer(stride * rgb.height(), '\0');
    for (int y = 0; y < rgb.height(); ++y) {
        char *line = buffer.data() + y * stride;
        memcpy(line, rgb.constScanLine(y), size_t(rgb.width() * 3));
        for (int i = 0; i < padding; ++i)
            line[rgb.width() * 3 + i] = char((i % 2) ? 0xff : 0x00);
    }
    FnImage padded = packed;
    padded.bytesPerLine = stride;
    padded.pixels = reinterpret_cast<const uint8_t *>(buffer.constData());
    ASSERT_EQ(detector->operations->detect(detector.get(), &padded, 0, 0), FN_OK);
    const std::vector<FnFace> faces = allFaces(detector.get());
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].x, expected[0].x);
    EXPECT_EQ(faces[0].y, expected[0].y);
    EXPECT_EQ(faces[0].width, expected[0].width);
    EXPECT_EQ(faces[0].height, expected[0].height);
}

TEST(KyFotoNationKitTest, nextFaceEndsAfterTheLastAndRejectsForeignRecords)
{
    DetectorPtr detector = createDetector();
    ASSERT_TRUE(detector);
    const QImage rgb = loadRgb(QStringLiteral("astronaut-320.jpg"));
    const FnImage image = describe(rgb);
    ASSERT_EQ(detector->operations->detect(detector.get(), &image, 0, 0), FN_OK);
    const FnFace *first = detector->operations->nextFace(detector.get(), nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(detector->operations->nextFace(detector.get(), first), nullptr);
    const FnFace foreign = *first;
    EXPECT_EQ(detector->operations->nextFace(detector.get(), &foreign), nullptr);
    const auto *misaligned =
        reinterpret_cast<const FnFace *>(reinterpret_cast<const char *>(first) + 4);
    EXPECT_EQ(detector->operations->nextFace(detector.get(), misaligned), nullptr);
}

// The image-loader's face service caps its result at 100 faces and relies on
// this crowd having more.
TEST(KyFotoNationKitTest, reportsEveryFaceOfACrowd)
{
    DetectorPtr detector = createDetector();
    ASSERT_TRUE(detector);
    const QImage face = loadRgb(QStringLiteral("astronaut-320.jpg"))
                            .copy(100, 32, 79, 79)
                            .scaled(45, 45, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage grid(495, 495, QImage::Format_RGB888);
    {
        QPainter painter(&grid);
        for (int row = 0; row < 11; ++row)
            for (int column = 0; column < 11; ++column)
                painter.drawImage(column * 45, row * 45, face);
    }
    const FnImage image = describe(grid);
    ASSERT_EQ(detector->operations->detect(detector.get(), &image, 0, 0), FN_OK);
    const std::vector<FnFace> faces = allFaces(detector.get());
    EXPECT_GT(faces.size(), 100u);
    EXPECT_LE(faces.size(), 121u);
}

class KyFotoNationNoFaceTest : public testing::TestWithParam<const char *>
{
};

TEST_P(KyFotoNationNoFaceTest, findsNothingOnPicturesWithoutFaces)
{
    DetectorPtr detector = createDetector();
    ASSERT_TRUE(detector);
    const QImage rgb = loadRgb(QString::fromLatin1(GetParam()));
    const FnImage image = describe(rgb);
    ASSERT_EQ(detector->operations->detect(detector.get(), &image, 0, 0), FN_OK);
    EXPECT_EQ(detector->operations->nextFace(detector.get(), nullptr), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Pictures, KyFotoNationNoFaceTest,
                         testing::Values("gradient-400x300.png", "landscape-480x360.png"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             return QString::fromLatin1(info.param).section(QLatin1Char('-'), 0, 0).toStdString();
                         });

} // namespace
