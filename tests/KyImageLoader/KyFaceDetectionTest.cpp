#include "KyFaceDetection.h"
#include "KyFacePositions.h"

#include "KyTestSupport.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Opens the protected steps of the service; a private instance per test keeps
// the pool counts independent of the other tests.
class FaceDetectionProbe : public KyFaceDetection
{
public:
    using KyFaceDetection::aquireWorker;
    using KyFaceDetection::createSampleImage;
    using KyFaceDetection::idleWorkerCount;
    using KyFaceDetection::releaseWorker;
};

QImage faceTestImage(const char *name)
{
    QImage image(KyTest::dataFile(QStringLiteral("images/faces/") + QString::fromLatin1(name)));
    EXPECT_FALSE(image.isNull()) << name;
    return image;
}

QImage astronaut()
{
    return faceTestImage("astronaut-320.jpg");
}

void expectNear(const QRectF &actual, const QRectF &expected, double tolerance)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
    EXPECT_NEAR(actual.width(), expected.width(), tolerance);
    EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

struct SampleCase
{
    const char *name;
    QSize input;
    QImage::Format format;
    QSize expected;
};

class KyFaceDetectionSampleTest : public testing::TestWithParam<SampleCase>
{
};

TEST_P(KyFaceDetectionSampleTest, fitsIntoFiveHundredAsTwentyFourBitRgb)
{
    const SampleCase &row = GetParam();
    QImage input(row.input, row.format);
    input.fill(QColor(200, 40, 90, 128));
    const QImage sample = FaceDetectionProbe::createSampleImage(input);
    EXPECT_EQ(sample.size(), row.expected);
    EXPECT_EQ(sample.format(), QImage::Format_RGB888);
    EXPECT_EQ(sample.depth(), 24);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, KyFaceDetectionSampleTest,
    testing::Values(SampleCase{"landscape4000x3000", {4000, 3000}, QImage::Format_RGB32, {500, 375}},
                    SampleCase{"wideStrip4000x600", {4000, 600}, QImage::Format_RGB32, {500, 75}},
                    SampleCase{"portrait600x4000", {600, 4000}, QImage::Format_ARGB32, {75, 500}},
                    SampleCase{"exactly500", {500, 500}, QImage::Format_Grayscale8, {500, 500}},
                    SampleCase{"small84", {84, 84}, QImage::Format_ARGB32_Premultiplied, {84, 84}},
                    SampleCase{"oneSideOver1000x300", {1000, 300}, QImage::Format_RGB888, {500, 150}}),
    [](const testing::TestParamInfo<SampleCase> &info) { return std::string(info.param.name); });

TEST(KyFaceDetectionTest, findsTheAstronautAsOneEngineFaceWithACompleteSurvey)
{
    FaceDetectionProbe service;
    const KyFacePositions faces = service.detectFaces(astronaut());
    ASSERT_EQ(faces.count(), 1);
    EXPECT_TRUE(faces.isSurveyComplete());
    const KyFacePosition face = faces.facePositions().front();
    EXPECT_EQ(face.engine(), faceDetectionEngineFotoNation);
    EXPECT_EQ(face.faceId(), KyFaceId());
    EXPECT_EQ(face.clusterId(), KyClusterId());
    EXPECT_EQ(face.coverImageEpoch(), -1);
    EXPECT_EQ(face.xmpRegionIndex(), -1);
    EXPECT_TRUE(face.name().isEmpty());
    // Right of the centre, in the upper half.
    const QPointF centre = face.rect().center();
    EXPECT_GT(centre.x(), 0.3);
    EXPECT_LT(centre.x(), 0.65);
    EXPECT_GT(centre.y(), 0.1);
    EXPECT_LT(centre.y(), 0.45);
}

// The rectangles are relative to the picture: the same face on a larger
// canvas, which the service scales down first, lands on the same spot of the
// picture as a whole.
TEST(KyFaceDetectionTest, relativeRectanglesHoldForTheFullSizePicture)
{
    FaceDetectionProbe service;
    const QImage small = astronaut();
    const KyFacePositions reference = service.detectFaces(small);
    ASSERT_EQ(reference.count(), 1);
    const QRectF base = reference.facePositions().front().rect();

    // 4000 × 3000 with the photo, scaled to 3000 × 3000, on its left three
    // quarters: sampled at 500 × 375.
    QImage canvas(4000, 3000, QImage::Format_RGB32);
    canvas.fill(QColor(128, 128, 128));
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, 3000, 3000), small);
    }
    const KyFacePositions faces = service.detectFaces(canvas);
    ASSERT_EQ(faces.count(), 1);
    const QRectF expected(base.x() * 0.75, base.y(), base.width() * 0.75, base.height());
    expectNear(faces.facePositions().front().rect(), expected, 0.03);
    EXPECT_NEAR(faces.facePositions().front().rect().width() * 4000,
                faces.facePositions().front().rect().height() * 3000, 4000 * 0.03);
}

struct NoFaceCase
{
    const char *name;
    QImage (*make)();
};

class KyFaceDetectionEmptyTest : public testing::TestWithParam<NoFaceCase>
{
};

TEST_P(KyFaceDetectionEmptyTest, returnsNoFacesWithTheSurveyOpen)
{
    FaceDetectionProbe service;
    const KyFacePositions faces = service.detectFaces(GetParam().make());
    EXPECT_TRUE(faces.isEmpty());
    EXPECT_FALSE(faces.isSurveyComplete());
}

// The face with a margin around it, scaled to a square of the given side;
// tight gives a margin of a seventh of the face, else two thirds.
QImage astronautCrop(int side, bool tight = false)
{
    const QRect crop = tight ? QRect(100, 32, 79, 79) : QRect(90, 22, 100, 100);
    return astronaut().copy(crop).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, KyFaceDetectionEmptyTest,
    testing::Values(NoFaceCase{"gradient", [] { return faceTestImage("gradient-400x300.png"); }},
                    NoFaceCase{"landscape", [] { return faceTestImage("landscape-480x360.png"); }},
                    NoFaceCase{"nullImage", [] { return QImage(); }},
                    // Sampled at 500 × 75: below the lowest side examined,
                    // though a face is on it.
                    NoFaceCase{"wideStripWithFace",
                               [] {
                                   QImage strip(4000, 600, QImage::Format_RGB32);
                                   strip.fill(Qt::gray);
                                   QPainter painter(&strip);
                                   painter.drawImage(QRect(1700, 0, 600, 600), astronautCrop(600));
                                   return strip;
                               }},
                    NoFaceCase{"faceAt84", [] { return astronautCrop(84); }}),
    [](const testing::TestParamInfo<NoFaceCase> &info) { return std::string(info.param.name); });

TEST(KyFaceDetectionTest, examinesPicturesFromEightyFivePixels)
{
    FaceDetectionProbe service;
    const KyFacePositions faces = service.detectFaces(astronautCrop(85));
    ASSERT_EQ(faces.count(), 1);
    EXPECT_TRUE(faces.isSurveyComplete());
}

TEST(KyFaceDetectionTest, keepsAtMostOneHundredFaces)
{
    // 11 × 11 copies of the face on a 495-pixel picture, which is not scaled.
    const QImage face = astronautCrop(45, true);
    QImage grid(495, 495, QImage::Format_RGB32);
    {
        QPainter painter(&grid);
        for (int row = 0; row < 11; ++row)
            for (int column = 0; column < 11; ++column)
                painter.drawImage(column * 45, row * 45, face);
    }
    FaceDetectionProbe service;
    const KyFacePositions faces = service.detectFaces(grid);
    EXPECT_EQ(faces.count(), 100);
}

TEST(KyFaceDetectionTest, poolHandsOutTheLastReturnedWorkerFirstAndNeverShrinks)
{
    FaceDetectionProbe service;
    EXPECT_EQ(service.idleWorkerCount(), 0);
    KyFaceDetectionFotoNation *first = service.aquireWorker();
    KyFaceDetectionFotoNation *second = service.aquireWorker();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    service.releaseWorker(first);
    service.releaseWorker(second);
    EXPECT_EQ(service.idleWorkerCount(), 2);

    EXPECT_EQ(service.aquireWorker(), second);
    EXPECT_EQ(service.aquireWorker(), first);
    EXPECT_EQ(service.idleWorkerCount(), 0);
    service.releaseWorker(first);
    service.releaseWorker(second);

    // A detection borrows the most recent worker and puts it back.
    EXPECT_EQ(service.detectFaces(astronaut()).count(), 1);
    EXPECT_EQ(service.idleWorkerCount(), 2);
    EXPECT_EQ(service.aquireWorker(), second);
    service.releaseWorker(second);
}

// Bounded: a fixed number of threads and calls. Each result must match the
// single-threaded one, and the pool ends with no more workers than threads.
TEST(KyFaceDetectionStressTest, concurrentDetectionsShareThePool)
{
    FaceDetectionProbe service;
    const QImage withFace = astronaut();
    const QImage withoutFace = faceTestImage("landscape-480x360.png");
    const KyFacePositions expectedFace = service.detectFaces(withFace);
    ASSERT_EQ(expectedFace.count(), 1);
    const QRectF expectedRect = expectedFace.facePositions().front().rect();

    constexpr int threadCount = 6;
    constexpr int callsPerThread = 6;
    std::atomic<int> mismatches{0};
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            ++ready;
            while (ready.load() < threadCount)
                std::this_thread::yield();
            for (int call = 0; call < callsPerThread; ++call) {
                const bool face = (t + call) % 2 == 0;
                const KyFacePositions result = service.detectFaces(face ? withFace : withoutFace);
                const bool ok = face ? result.count() == 1 && result.isSurveyComplete()
                                           && result.facePositions().front().rect() == expectedRect
                                     : result.isEmpty() && !result.isSurveyComplete();
                if (!ok)
                    ++mismatches;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);
    EXPECT_GE(service.idleWorkerCount(), 1);
    EXPECT_LE(service.idleWorkerCount(), threadCount);
}

TEST(KyFaceDetectionTest, instanceIsOneServiceForTheProcess)
{
    KyFaceDetection *service = KyFaceDetection::instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(KyFaceDetection::instance(), service);
    EXPECT_EQ(service->detectFaces(astronaut()).count(), 1);
}

} // namespace
