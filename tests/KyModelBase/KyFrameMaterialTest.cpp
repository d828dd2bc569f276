#include "KyFrameMaterial.h"
#include "KyFrameMaterialConfig.h"
#include "KyFrameMaterialRegistry.h"
#include "KyTestSupport.h"

#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(KyFrameMaterialTest, DecodesKeywordsIntoBits)
{
    const struct
    {
        const char *text;
        qint64 bits;
        bool posterStrip;
        bool upright;
    } cases[] = {
        {"poster_strip_white_100", qint64(1) << 32, true, false},
        {"poster_strip_oak_upright_200", qint64(1) << 43, true, true},
        {"poster_strip_black_upright_100,poster_strip_oak_200", (qint64(1) << 38) | (qint64(1) << 41), true, true},
        {"oak_wide", qint64(1) << 45, false, false},
        {"wood_pine", 1, false, false},
        {"none", 0, false, false},
        {"no such frame", 0, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const KyFrameMaterial material(QString::fromLatin1(c.text));
        EXPECT_EQ(qint64(material.value()), c.bits);
        EXPECT_EQ(material.isPosterStrip(), c.posterStrip);
        EXPECT_EQ(material.isUpright(), c.upright);
        EXPECT_EQ(material.isRemoveItem(), c.bits == 0);
    }
    EXPECT_EQ(KyFrameMaterial(KyFrameMaterialOakWide).encode(), QStringLiteral("oak_wide"));
}

TEST(KyFrameMaterialTest, ReadsTheMaterialAttribute)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("frame"));
    EXPECT_TRUE(KyFrameMaterial::fromXml(element.attributes()).isRemoveItem());
    element.setAttribute(QStringLiteral("material"), QStringLiteral(" walnut "));
    EXPECT_EQ(KyFrameMaterial::fromXml(element.attributes()).value(), KyFrameMaterialWalnut);
}

class KyFrameMaterialRegistryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = QFileInfo(dir.filePath(QStringLiteral("framematerials.xml")));
        ASSERT_TRUE(QFile::copy(KyTest::dataFile(QStringLiteral("modelbase/jigs/framematerials.xml")),
                                file.absoluteFilePath()));
        QImage sample(200, 50, QImage::Format_RGB32);
        sample.fill(Qt::darkYellow);
        ASSERT_TRUE(sample.save(dir.filePath(QStringLiteral("metal_gold.png"))));
    }

    QTemporaryDir dir;
    QFileInfo file;
};

TEST_F(KyFrameMaterialRegistryTest, ReadsWidthsPaddingAndSample)
{
    const KyFrameMaterialRegistry registry(file);

    // A later element for the same material replaces the earlier one.
    const KyFrameMaterialConfig walnut = registry.config(KyFrameMaterial(KyFrameMaterialWalnut));
    EXPECT_EQ(walnut.width(), QMargins(22, 11, 22, 11));
    EXPECT_EQ(walnut.padding(), QMargins(4, 3, 4, 3));
    EXPECT_TRUE(walnut.hasShadowGap());
    EXPECT_EQ(walnut.sampleSize(), QSize(22, 22));

    const KyFrameMaterialConfig gold = registry.config(KyFrameMaterial(KyFrameMaterialMetalGold));
    EXPECT_EQ(gold.width(), QMargins(20, 30, 20, 10));
    EXPECT_FALSE(gold.hasShadowGap());
    // 200 x 50 scaled to the widest frame side, 30.
    EXPECT_EQ(gold.sampleSize(), QSize(120, 30));
    EXPECT_EQ(gold.sampleImage().size(), QSize(200, 50));

    const KyFrameMaterialConfig strip = registry.config(KyFrameMaterial(KyFrameMaterialPosterStripOakUpright200));
    EXPECT_EQ(strip.width(), QMargins(0, 5, 0, 5));
    // A missing sample gives a transparent square as high as the frame.
    const QImage transparent = strip.sampleImage();
    EXPECT_EQ(transparent.size(), QSize(5, 5));
    EXPECT_EQ(transparent.pixel(2, 2), 0u);

    // "none" decodes to the remove item.
    EXPECT_EQ(registry.config(KyFrameMaterial()).width(), QMargins(1, 0, 0, 0));
}

TEST_F(KyFrameMaterialRegistryTest, UnknownMaterialGivesDefaultConfig)
{
    const KyFrameMaterialRegistry registry(file);
    const KyFrameMaterialConfig config = registry.config(KyFrameMaterial(KyFrameMaterialArtGold));
    EXPECT_TRUE(config.material().isRemoveItem());
    EXPECT_EQ(config.width(), QMargins());
    EXPECT_TRUE(config.sampleImage().isNull());
}

TEST(KyFrameMaterialRegistryFaultTest, UnreadableFilesGiveAnEmptyRegistry)
{
    const QString files[] = {QStringLiteral("modelbase/jigs/framematerials-malformed.xml"),
                             QStringLiteral("modelbase/jigs/does-not-exist.xml")};
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        KyTest::MessageCapture capture;
        const KyFrameMaterialRegistry registry(QFileInfo(KyTest::dataFile(name)));
        EXPECT_EQ(registry.config(KyFrameMaterial(KyFrameMaterialWalnut)).width(), QMargins());
        EXPECT_FALSE(capture.warnings().isEmpty());
    }
}

TEST(KyFrameMaterialConfigTest, SampleImageIsCachedPerMaterial)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("material"));
    element.setAttribute(QStringLiteral("type"), QStringLiteral("gallery_bronze"));
    QDomElement width = document.createElement(QStringLiteral("width"));
    width.setAttribute(QStringLiteral("vertical"), 8);
    element.appendChild(width);
    const KyFrameMaterialConfig withoutSample(element, QFileInfo(QStringLiteral("/nowhere/framematerials.xml")));

    const QImage first = withoutSample.sampleImage();
    EXPECT_EQ(first.size(), QSize(8, 8));
    EXPECT_EQ(qAlpha(first.pixel(0, 0)), 0);

    // Another configuration of the same material gets the first one's image.
    width.setAttribute(QStringLiteral("vertical"), 16);
    const KyFrameMaterialConfig wider(element, QFileInfo(QStringLiteral("/nowhere/framematerials.xml")));
    EXPECT_EQ(wider.sampleSize(), QSize(16, 16));
    EXPECT_EQ(wider.sampleImage().cacheKey(), first.cacheKey());
}

} // namespace
