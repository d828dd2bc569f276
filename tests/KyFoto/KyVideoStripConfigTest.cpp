#include "KyFoto.h"
#include "KyMediaFormat.h"
#include "KyTestSupport.h"
#include "KyVideo.h"
#include "KyVideoStripConfig.h"
#include "KyVideoStripPainterConfig.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QPointF>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// The image loader's test clip: 3 s at 25 frames per second, 75 frames.
KyVideo stripTestClip()
{
    return KyVideo::create(KyFoto(QFileInfo(KyTest::dataFile("videos/counter-25fps.mp4"))), true);
}

QString stripConfigXml(const KyVideoStripConfig &config)
{
    QDomDocument document;
    QDomElement area = document.createElement("area");
    document.appendChild(area);
    config.toXML(area);
    return document.toString(-1);
}

TEST(KyVideoStripConfig, NullAndDefaultConfigurationsAreVerticalDecoratedBlackAndEmpty)
{
    const KyVideoStripConfig config;
    EXPECT_EQ(config, KyVideoStripConfig::null());
    EXPECT_FALSE(config.isValid());
    EXPECT_FALSE(config.layoutIsHorizontal());
    EXPECT_TRUE(config.showVideoStrip());
    EXPECT_EQ(config.stripColor(), QColor(Qt::black));
    EXPECT_EQ(config.rotation(), KyAngle(0));
    EXPECT_TRUE(config.refAreaID().isEmpty());
    EXPECT_EQ(KyVideoStripPainterConfig(), KyVideoStripPainterConfig::null());

    // Writing into a copy leaves the shared null instance alone.
    KyVideoStripConfig changed;
    changed.setFrames({4});
    changed.setRefAreaID("a1");
    EXPECT_FALSE(KyVideoStripConfig::null().isValid());
    EXPECT_TRUE(KyVideoStripConfig::null().refAreaID().isEmpty());
    EXPECT_TRUE(changed.isValid());

    // No frames, nothing written.
    EXPECT_EQ(stripConfigXml(config), QStringLiteral("<area/>"));
}

TEST(KyVideoStripConfig, ProjectElementRoundTripsAndMissingElementGivesHorizontalDefaults)
{
    const KyVideoStripConfig config({7, 3, 12}, KyAngle(90), false, false, QColor(0x12, 0xab, 0xef), "area-9");
    const QString xml = stripConfigXml(config);
    EXPECT_TRUE(xml.contains("frameNumbers=\"7,3,12\"")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("stripColor=\"#12abef\"")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("IsHorizontal=\"0\"")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("refAreaID=\"area-9\"")) << xml.toStdString();

    const QDomDocument document = KyTest::parseXml(xml);
    const KyVideoStripConfig read(document.documentElement());
    EXPECT_EQ(read, config);

    // Unlike the null instance, a missing element reads as horizontal.
    const QDomDocument bare = KyTest::parseXml("<area/>");
    const KyVideoStripConfig none(bare.documentElement());
    EXPECT_FALSE(none.isValid());
    EXPECT_TRUE(none.layoutIsHorizontal());
    EXPECT_TRUE(none.showVideoStrip());
    EXPECT_EQ(none.stripColor(), QColor(Qt::black));

    // Attributes left out take their defaults; empty frame parts are skipped.
    const QDomDocument sparse = KyTest::parseXml("<area><frames frameNumbers=\"1,,5\"/></area>");
    const KyVideoStripConfig partial(sparse.documentElement());
    EXPECT_EQ(partial.frameIndices(), KyVideoFrameIndexList({1, 5}));
    EXPECT_TRUE(partial.layoutIsHorizontal());
    EXPECT_TRUE(partial.showVideoStrip());
    EXPECT_EQ(partial.stripColor(), QColor(Qt::black));
}

TEST(KyVideoStripConfig, TextFormRoundTripsEveryField)
{
    const KyVideoStripConfig config({40, 2, 2}, KyAngle(180), true, false, QColor(255, 0, 0), "ref-1");
    const QString text = config.toCsv();
    EXPECT_TRUE(text.contains("stripColor=ffff0000")) << text.toStdString();
    EXPECT_FALSE(text.contains('/')) << "the strip URL splits at the first slash";
    const KyVideoStripConfig read(text);
    EXPECT_EQ(read, config);
    EXPECT_EQ(read.refAreaID(), QStringLiteral("ref-1"));
    EXPECT_EQ(read.hash(), config.hash());

    // Missing keys: flags off, colour invalid (painted black).
    const KyVideoStripConfig sparse(QStringLiteral("frames=1"));
    EXPECT_FALSE(sparse.layoutIsHorizontal());
    EXPECT_FALSE(sparse.showVideoStrip());
    EXPECT_FALSE(sparse.stripColor().isValid());
}

struct StripRotationCase
{
    const char *name;
    const char *text;
    int degrees;
};

class KyVideoStripRotationTest : public ::testing::TestWithParam<StripRotationCase>
{
};

TEST_P(KyVideoStripRotationTest, RotationIsBroughtIntoOneTurn)
{
    const StripRotationCase &row = GetParam();
    const KyVideoStripConfig config(QStringLiteral("frames=1&rotate=") + row.text);
    EXPECT_EQ(config.rotation().degrees(), row.degrees);
}

INSTANTIATE_TEST_SUITE_P(
    KyVideoStripConfig, KyVideoStripRotationTest,
    ::testing::Values(StripRotationCase{"MinusQuarter", "-90", 270}, StripRotationCase{"OverOneTurn", "450", 90},
                      StripRotationCase{"MinusFullTurn", "-360", 0}, StripRotationCase{"SmallestInt", "-2147483648", 232},
                      StripRotationCase{"NotANumber", "x", 0}),
    [](const ::testing::TestParamInfo<StripRotationCase> &info) { return info.param.name; });

TEST(KyVideoStripConfig, EqualityAndHashCoverTheirFields)
{
    const KyVideoStripConfig base({1, 2}, KyAngle(0), true, true, QColor(Qt::black), "a");
    KyVideoStripConfig otherArea = base;
    otherArea.setRefAreaID("b");
    EXPECT_NE(otherArea, base);
    EXPECT_EQ(otherArea.hash(), base.hash()) << "the hash ignores the area";

    KyVideoStripConfig otherColour = base;
    otherColour.setStripColor(Qt::white);
    EXPECT_NE(otherColour, base);
    KyVideoStripConfig otherOrder = base;
    otherOrder.setFrames({2, 1});
    EXPECT_NE(otherOrder, base);
    EXPECT_NE(otherOrder.hash(), base.hash());
    KyVideoStripConfig flat = base;
    flat.setLayoutHorizontal(false);
    EXPECT_EQ(flat.hash(), base.hash() ^ 2605u);
    KyVideoStripConfig plain = base;
    plain.setShowFilmStrip(false);
    EXPECT_EQ(plain.hash(), base.hash() ^ 2511u);
    EXPECT_EQ(base.painterConfig().hash(), base.hash());
}

TEST(KyVideoStripConfig, FrameEditsAndPositions)
{
    KyVideoStripConfig config({5, 6, 7, 8}, KyAngle(0), true, true, QColor(Qt::black), QString());
    config.replaceFrame(9, 4);
    config.replaceFrame(9, -1);
    EXPECT_EQ(config.frameIndices(), KyVideoFrameIndexList({5, 6, 7, 8}));
    config.replaceFrame(9, 3);
    EXPECT_EQ(config.frameIndices(), KyVideoFrameIndexList({5, 6, 7, 9}));

    EXPECT_EQ(config.indexAt(QPointF(0.5, 7)), 2);
    EXPECT_EQ(config.indexAt(QPointF(1.2, 0.5)), -1);
    EXPECT_EQ(config.indexAt(QPointF(1.0, 0.5)), 4);
    EXPECT_EQ(config.indexAt(QPointF(-0.1, 0.5)), -1);
    config.setLayoutHorizontal(false);
    EXPECT_EQ(config.indexAt(QPointF(7, 0.25)), 1) << "a column is measured along y";

    EXPECT_EQ(config.filenameHint(), QStringLiteral("5,6,7,9"));
    EXPECT_EQ(config.sugestedMediaFormat(), KyMediaFormat(MEDIA_FORMAT_PNG));
    config.setShowFilmStrip(false);
    EXPECT_EQ(config.sugestedMediaFormat(), KyMediaFormat(MEDIA_FORMAT_JPEG));
}

TEST(KyVideoStripConfig, NeutralityOfThePainterConfiguration)
{
    EXPECT_TRUE(KyVideoStripPainterConfig({1}, KyAngle(0), true, false, Qt::black).isNeutralToMetaData());
    EXPECT_FALSE(KyVideoStripPainterConfig({1}, KyAngle(0), true, true, Qt::black).isNeutralToMetaData());
    EXPECT_FALSE(KyVideoStripPainterConfig({1, 2}, KyAngle(0), true, false, Qt::black).isNeutralToMetaData());
    EXPECT_FALSE(KyVideoStripPainterConfig({1}, KyAngle(0), true, false, Qt::black).isNeutralToBitmap());
    // The strip configuration always changes the metadata.
    EXPECT_FALSE(KyVideoStripConfig({1}, KyAngle(0), true, false, Qt::black, QString()).isNeutral());
}

TEST(KyVideoStripConfig, FrameCountGrowsAfterTheLastFrameAndWrapsAtTheVideoEnd)
{
    const KyVideo clip = stripTestClip();
    ASSERT_EQ(clip.numFrames(), 75);

    KyVideoStripConfig config({40}, KyAngle(0), true, true, QColor(Qt::black), QString());
    config.setFrameCount(5, clip);
    // 140, 141, ... wrapped at 75 frames.
    EXPECT_EQ(config.frameIndices(), KyVideoFrameIndexList({40, 65, 66, 67, 68}));
    config.setFrameCount(2, clip);
    EXPECT_EQ(config.frameIndices(), KyVideoFrameIndexList({40, 65}));

    KyVideoStripConfig empty({}, KyAngle(0), true, true, QColor(Qt::black), QString());
    const int base = clip.defaultFrameIndex().frame();
    ASSERT_GE(base, 0);
    EXPECT_EQ(empty.guessInsertFrame(clip).frame(), base);
    empty.setFrameCount(1, clip);
    EXPECT_EQ(empty.frameIndices(), KyVideoFrameIndexList({(base + 100) % 75}));

    // A video without frames adds none.
    const KyVideo missing = KyVideo::create(KyFoto(QFileInfo("/nowhere/clip.mp4")), true);
    KyVideoStripConfig none({3}, KyAngle(0), true, true, QColor(Qt::black), QString());
    none.setFrameCount(4, missing);
    EXPECT_EQ(none.frameIndices(), KyVideoFrameIndexList({3}));
}

TEST(KyVideoStripConfig, FrameImagesAreTheVideosFramesTurned)
{
    const KyVideo clip = stripTestClip();
    const KyVideoStripConfig upright({0, 10}, KyAngle(0), true, true, QColor(Qt::black), QString());
    const QList<QImage> images = upright.frameImages(clip);
    ASSERT_EQ(images.size(), 2);
    EXPECT_EQ(images.first().size(), QSize(64, 48));

    KyVideoStripConfig turned = upright;
    turned.setRotation(KyAngle(90));
    const QList<QImage> sideways = turned.frameImages(clip);
    ASSERT_EQ(sideways.size(), 2);
    EXPECT_EQ(sideways.first().size(), QSize(48, 64));
    // Two decorated frames of 48 x 64 side by side.
    EXPECT_EQ(turned.targetSize(clip), QSize(qRound(48 * 2 * 1.05), qRound(64 * 1.2)));
    EXPECT_EQ(turned.targetRect(QRect(0, 0, 100, 50)), QRect(0, 0, 105, 60));
}

} // namespace
