#include "KyFacePositions.h"

#include <QDomDocument>
#include <QImage>

#include <gtest/gtest.h>

namespace {

KyFacePosition facePositionAt(const QRectF &rect, int regionIndex = -1, int faceId = -1,
                              KyFaceDetectionEngineType engine = faceDetectionEngineOrvex)
{
    return KyFacePosition(rect, engine, KyFaceId(faceId), KyClusterId(), -1, QString(), regionIndex);
}

void expectRectNear(const QRectF &actual, const QRectF &expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

struct RotationCase
{
    const char *name;
    int orientation;
    QRectF expected;
};

class KyFacePositionRotationTest : public testing::TestWithParam<RotationCase>
{
};

// The face (0.1, 0.2, 0.2, 0.1) has its centre at (0.2, 0.25).
TEST_P(KyFacePositionRotationTest, followsThePixelMapping)
{
    const RotationCase &c = GetParam();
    const KyFacePosition face = facePositionAt(QRectF(0.1, 0.2, 0.2, 0.1), 3, 17);
    const KyFacePosition turned = face.rotated(KyImageOrientation(c.orientation));
    expectRectNear(turned.rect(), c.expected);
    EXPECT_EQ(turned.faceId(), KyFaceId(17));
    EXPECT_EQ(turned.xmpRegionIndex(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Orientations, KyFacePositionRotationTest,
    testing::Values(RotationCase{"none", 0, QRectF(0.1, 0.2, 0.2, 0.1)},
                    RotationCase{"upright", 1, QRectF(0.1, 0.2, 0.2, 0.1)},
                    RotationCase{"mirrored", 2, QRectF(0.7, 0.2, 0.2, 0.1)},
                    RotationCase{"turned180", 3, QRectF(0.7, 0.7, 0.2, 0.1)},
                    RotationCase{"flipped", 4, QRectF(0.1, 0.7, 0.2, 0.1)},
                    RotationCase{"transposed", 5, QRectF(0.2, 0.1, 0.1, 0.2)},
                    RotationCase{"quarterClockwise", 6, QRectF(0.7, 0.1, 0.1, 0.2)},
                    RotationCase{"transverse", 7, QRectF(0.7, 0.7, 0.1, 0.2)},
                    RotationCase{"quarterAnticlockwise", 8, QRectF(0.2, 0.7, 0.1, 0.2)},
                    RotationCase{"outOfRange", 9, QRectF(0.1, 0.2, 0.2, 0.1)}),
    [](const testing::TestParamInfo<RotationCase> &info) { return info.param.name; });

TEST(KyFacePositionTest, defaultFaceIsInvalidWithoutRegionOrEpoch)
{
    const KyFacePosition face;
    EXPECT_FALSE(face.isValid());
    EXPECT_FALSE(face.isXmpRegionIndexValid());
    EXPECT_FALSE(face.isCoverImageEpochValid());
    EXPECT_EQ(face.coveredArea(), 0.0);
    EXPECT_EQ(face.engine(), faceDetectionEngineUnknown);
    EXPECT_TRUE(face.faceId() == KyFaceId::null());
}

TEST(KyFacePositionTest, quarterTurnOfTheCornerFace)
{
    expectRectNear(facePositionAt(QRectF(0, 0, 0.2, 0.1)).rotated(IMAGE_ORIENTATION_TURNED_90).rect(),
                   QRectF(0.9, 0, 0.1, 0.2));
}

TEST(KyFacePositionTest, stretchesTruncatingTowardZero)
{
    const KyFacePosition face = facePositionAt(QRectF(0.25, 0.5, 0.5, 0.25));
    EXPECT_EQ(face.rectStretched(QSize(101, 41)), QRect(25, 20, 50, 10));
    EXPECT_EQ(face.centerStretched(QSize(101, 41)), QPoint(50, 25));
}

TEST(KyFacePositionTest, seriousOverlapNeedsMoreThanThreeQuarters)
{
    const KyFacePosition big = facePositionAt(QRectF(0, 0, 0.5, 0.5));
    // Exactly 75 % of the small face lies inside the big one.
    const KyFacePosition threeQuarters = facePositionAt(QRectF(0.4, 0, 0.4, 0.2));
    EXPECT_FALSE(big.isSeriouslyOverlapping(threeQuarters));
    EXPECT_FALSE(threeQuarters.isSeriouslyOverlapping(big));
    const KyFacePosition inside = facePositionAt(QRectF(0.1, 0.1, 0.1, 0.1));
    EXPECT_TRUE(big.isSeriouslyOverlapping(inside));
    EXPECT_TRUE(inside.isSeriouslyOverlapping(big));
    EXPECT_FALSE(big.isSeriouslyOverlapping(facePositionAt(QRectF(0.6, 0.6, 0.1, 0.1))));
}

TEST(KyFacePositionTest, textFormKeepsPercentSignsOfTheName)
{
    const KyFacePosition face(QRectF(0.125, 0.5, 0.25, 1.0 / 3), faceDetectionEngineExifCanon, KyFaceId(4),
                              KyClusterId(-100), 1234, QStringLiteral("Ann %1"), 2);
    EXPECT_EQ(face.toString(), QStringLiteral("faceId 4, faceRect 0.125, 0.5 0.25x0.333333, engine 2, clusterId "
                                              "-100, name Ann %1, xmpRegionIndex 2, coverImageEpoch 1234"));
}

TEST(KyFacePositionTest, xmlKeepsRectangleAndEngineOnly)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("faces"));
    document.appendChild(root);
    KyFacePositions faces;
    faces.append(KyFacePosition(QRectF(0.1, 0.2, 0.3, 0.4), faceDetectionEngineFotoNation, KyFaceId(5),
                                KyClusterId(6), 7, QStringLiteral("Bo"), 8));
    faces.append(facePositionAt(QRectF(0.5, 0.5, 0.25, 0.125), -1, -1, faceDetectionEngineExifFuji));
    faces.toXml(root);
    EXPECT_EQ(root.firstChildElement(QStringLiteral("facePosition")).firstChildElement(QStringLiteral("engine")).text(),
              QStringLiteral("faceDetectionEngineFotoNation"));

    const KyFacePositions read(root);
    ASSERT_EQ(read.count(), 2);
    EXPECT_TRUE(read.isSurveyComplete());
    expectRectNear(read.facePositions().at(0).rect(), QRectF(0.1, 0.2, 0.3, 0.4));
    EXPECT_EQ(read.facePositions().at(0).engine(), faceDetectionEngineFotoNation);
    EXPECT_EQ(read.facePositions().at(0).faceId(), KyFaceId());
    EXPECT_EQ(read.facePositions().at(0).name(), QString());
    EXPECT_EQ(read.facePositions().at(0).xmpRegionIndex(), -1);
    EXPECT_EQ(read.facePositions().at(1).engine(), faceDetectionEngineExifFuji);
}

TEST(KyFacePositionTest, xmlWithoutEngineOrRectGivesUnknownOrInvalid)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QStringLiteral(
        "<faces><facePosition><rect><x>0.5</x><y>zz</y><width>0.1</width><height>0.2</height></rect></facePosition>"
        "<facePosition><engine>FACEDETECTIONENGINEEXIFCANON</engine></facePosition><other/></faces>")));
    const KyFacePositions read(document.documentElement());
    ASSERT_EQ(read.count(), 2);
    expectRectNear(read.facePositions().at(0).rect(), QRectF(0.5, 0, 0.1, 0.2));
    EXPECT_EQ(read.facePositions().at(0).engine(), faceDetectionEngineUnknown);
    EXPECT_FALSE(read.facePositions().at(1).isValid());
    EXPECT_EQ(read.facePositions().at(1).engine(), faceDetectionEngineExifCanon);

    ASSERT_TRUE(document.setContent(QStringLiteral("<faces><face/></faces>")));
    const KyFacePositions none(document.documentElement());
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(none.isSurveyComplete());
}

TEST(KyFacePositionsTest, databaseEntriesComeOutSortedAndRelative)
{
    const QList<KyFaceRectEntry> entries{
        KyFaceRectEntry(KyFaceId(7), QRect(10, 0, 5, 5), KyClusterId(2), QStringLiteral("Seven")),
        KyFaceRectEntry(KyFaceId(3), QRect(50, 50, 5, 5), KyClusterId(-100), QStringLiteral("Three"))};
    const KyFacePositions faces(QSize(100, 200), entries, faceDetectionEngineOrvex);
    ASSERT_EQ(faces.count(), 2);
    EXPECT_TRUE(faces.isSurveyComplete());
    EXPECT_EQ(faces.facePositions().at(0).faceId(), KyFaceId(3));
    EXPECT_EQ(faces.facePositions().at(0).name(), QStringLiteral("Three"));
    EXPECT_EQ(faces.facePositions().at(0).clusterId(), KyClusterId::unnamedClusterId());
    expectRectNear(faces.facePositions().at(0).rect(), QRectF(0.5, 0.25, 0.05, 0.025));
    EXPECT_EQ(faces.facePositions().at(1).faceId(), KyFaceId(7));
}

TEST(KyFacePositionsTest, entryOrderFallsBackToLeftThenTopEdge)
{
    const KyFaceRectEntry a(KyFaceId(1), QRect(5, 9, 1, 1), KyClusterId(), QString());
    const KyFaceRectEntry b(KyFaceId(1), QRect(5, 2, 1, 1), KyClusterId(), QString());
    const KyFaceRectEntry c(KyFaceId(1), QRect(4, 50, 1, 1), KyClusterId(), QString());
    EXPECT_TRUE(b < a);
    EXPECT_TRUE(c < b);
    EXPECT_FALSE(a < a);
    EXPECT_FALSE(KyFaceRectEntry().isValid());
    EXPECT_TRUE(a.isValid());
}

TEST(KyFacePositionsTest, centreFacesAreClippedToTheImage)
{
    const KyFacePositions faces(QSize(200, 100), QList<QPoint>{QPoint(0, 0), QPoint(100, 50)},
                                QList<KyFaceDetectionEngineType>{faceDetectionEngineExifCanon,
                                                                 faceDetectionEngineExifCanon});
    ASSERT_EQ(faces.count(), 2);
    // A 20 x 10 box around the corner keeps its quarter inside the image.
    expectRectNear(faces.facePositions().at(0).rect(), QRectF(0, 0, 0.05, 0.05));
    expectRectNear(faces.facePositions().at(1).rect(), QRectF(0.45, 0.45, 0.1, 0.1));
    EXPECT_EQ(faces.facePositions().at(1).engine(), faceDetectionEngineExifCanon);
}

TEST(KyFacePositionsTest, imageWithoutSizeGivesInvalidFacesNotInfiniteOnes)
{
    const KyFacePositions faces(QSize(0, 0), QRect(1, 1, 5, 5), faceDetectionEngineExifFuji);
    ASSERT_EQ(faces.count(), 1);
    EXPECT_FALSE(faces.isValid());
    EXPECT_EQ(faces.percentCoverdByFaces(), 0.0);
}

TEST(KyFacePositionsTest, coverageIsCappedAtTheWholeImage)
{
    KyFacePositions faces;
    for (int i = 0; i < 3; ++i)
        faces.append(facePositionAt(QRectF(0, 0, 0.5, 0.9)));
    EXPECT_DOUBLE_EQ(faces.percentCoverdByFaces(), 1.0);
    KyFacePositions two;
    two.append(facePositionAt(QRectF(0, 0, 0.5, 0.5)));
    two.append(facePositionAt(QRectF(0.5, 0.5, 0.2, 0.1)));
    EXPECT_DOUBLE_EQ(two.percentCoverdByFaces(), 0.27);
}

TEST(KyFacePositionsTest, regionsAreGivenToOneEngineFaceEach)
{
    KyFacePositions regions;
    regions.append(facePositionAt(QRectF(0, 0, 0.5, 0.5), 0, 40));
    regions.append(facePositionAt(QRectF(0.5, 0.5, 0.5, 0.5), 1, 41));
    KyFacePositions engine;
    engine.append(facePositionAt(QRectF(0.1, 0.1, 0.1, 0.1), -1, 1));
    engine.append(facePositionAt(QRectF(0.2, 0.2, 0.1, 0.1), -1, 2)); // same region, loses to face 1
    engine.append(facePositionAt(QRectF(0.6, 0.6, 0.1, 0.1), -1, 3));

    EXPECT_EQ(regions.bestMatch(engine.facePositions().at(0), {}), 0);
    EXPECT_EQ(regions.bestMatch(engine.facePositions().at(0), {0, 1}), -1);
    EXPECT_EQ(regions.xmpRegionIndices(), (QSet<int>{0, 1}));

    const QHash<KyFacePosition, KyFacePosition> map = regions.mapFacePositionsOrvextoXMP(engine);
    ASSERT_EQ(map.size(), 3);
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        switch (it.key().faceId().id()) {
        case 1:
            EXPECT_EQ(it.key().xmpRegionIndex(), 0);
            EXPECT_EQ(it.value().faceId(), KyFaceId(40));
            break;
        case 2:
            EXPECT_EQ(it.key().xmpRegionIndex(), -1);
            EXPECT_FALSE(it.value().isValid());
            break;
        case 3:
            EXPECT_EQ(it.key().xmpRegionIndex(), 1);
            EXPECT_EQ(it.value().faceId(), KyFaceId(41));
            break;
        default:
            ADD_FAILURE() << "unexpected face " << it.key().faceId().id();
        }
    }
}

TEST(KyFacePositionsTest, surveyFlagsFollowAppendAddAndEngineFilter)
{
    KyFacePositions empty;
    EXPECT_FALSE(empty.isSurveyComplete());
    EXPECT_TRUE(empty.isValid());
    KyFacePositions surveyed;
    surveyed.setSurveyComplete(true);
    empty.add(surveyed);
    EXPECT_TRUE(empty.isSurveyComplete());

    KyFacePositions mixed;
    mixed.append(facePositionAt(QRectF(0, 0, 0.1, 0.1), -1, 1, faceDetectionEngineExifFuji));
    mixed.append(facePositionAt(QRectF(0, 0, 0.1, 0.1), -1, 2, faceDetectionEngineExifCanon));
    mixed.append(facePositionAt(QRectF(0, 0, 0.1, 0.1), -1, 3, faceDetectionEngineExifFuji));
    const KyFacePositions fuji = mixed.forEngine(faceDetectionEngineExifFuji);
    ASSERT_EQ(fuji.count(), 2);
    EXPECT_EQ(fuji.facePositions().at(1).faceId(), KyFaceId(3));
    EXPECT_EQ(mixed.faceDetectionEngineTypes(),
              (QList<KyFaceDetectionEngineType>{faceDetectionEngineExifFuji, faceDetectionEngineExifCanon,
                                                 faceDetectionEngineExifFuji}));

    mixed.setCoverImageEpochToCurrentTime(KyFaceId());
    EXPECT_FALSE(mixed.facePositions().at(0).isCoverImageEpochValid());
    mixed.setCoverImageEpochToCurrentTime(KyFaceId(2));
    EXPECT_TRUE(mixed.facePositions().at(1).isCoverImageEpochValid());
    EXPECT_FALSE(mixed.facePositions().at(2).isCoverImageEpochValid());
}

TEST(KyFacePositionsTest, pixelFormsUseTheTarget)
{
    KyFacePositions faces;
    faces.append(facePositionAt(QRectF(0.1, 0.1, 0.2, 0.2)));
    faces.append(facePositionAt(QRectF(0.5, 0.5, 0.4, 0.1)));
    EXPECT_EQ(faces.rects(QRect(10, 20, 100, 100)), (QList<QRect>{QRect(20, 30, 20, 20), QRect(60, 70, 40, 10)}));
    EXPECT_EQ(faces.biggestRect(QSize(100, 100)), QRect(10, 10, 20, 20));
    EXPECT_EQ(faces.unitedRect(QSize(100, 100)), QRect(10, 10, 80, 50));
    EXPECT_EQ(faces.centers(QSize(100, 100)), (QList<QPoint>{QPoint(20, 20), QPoint(70, 55)}));
    EXPECT_EQ(faces.positions(QRectF(10.2, 20.4, 100, 100)).at(1).rect(), QRectF(60, 70, 40, 10));
    EXPECT_TRUE(KyFacePositions().biggestRect(QSize(10, 10)).isNull());

    KyFacePositions other;
    other.append(facePositionAt(QRectF(0.52, 0.5, 0.4, 0.1)));
    other.append(facePositionAt(QRectF(0.1, 0.1, 0.2, 0.19)));
    EXPECT_TRUE(faces.isSeriouslyOverlapping(other));
    other.append(facePositionAt(QRectF(0.1, 0.1, 0.2, 0.19)));
    EXPECT_FALSE(faces.isSeriouslyOverlapping(other));
    EXPECT_TRUE(KyFacePositions().isSeriouslyOverlapping(KyFacePositions()));
}

TEST(KyFacePositionsTest, rendersOneDottedFrameInTheEngineColour)
{
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    KyFacePositions faces;
    faces.append(facePositionAt(QRectF(0.2, 0.2, 0.5, 0.5), -1, -1, faceDetectionEngineExifCanon));
    faces.renderInto(&image);
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::white));
    int green = 0;
    for (int x = 18; x < 72; ++x)
        green += image.pixelColor(x, 20) == QColor(Qt::green) ? 1 : 0;
    // Dotted: the frame is drawn, but not as a solid line.
    EXPECT_GT(green, 10);
    EXPECT_LT(green, 54);
}

} // namespace
