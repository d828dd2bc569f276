#include "KyAppearanceConfig.h"
#include "KyArticle.h"
#include "KyArticleTestCatalogue.h"

#include <QDomDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// 6100 is a 305 x 203 mm book whose catalogue definition gives crop sizes,
// spine rules, quality thresholds and barcodes; its product description
// has barcodes of its own.
const int kBook = 6100;
// No catalogue entry, so no valid definition.
const int kUnknown = 99999;

KyArticle definitionArticle(int id)
{
    return KyArticle::createFromArticleId(KyArticleId(id));
}

class KyArticleDefinitionQueriesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(KyArticleFixtures::useTestCatalogue()); }
};

TEST_F(KyArticleDefinitionQueriesTest, PrintSizesFollowTheCropTypeAndRatio)
{
    const KyArticle book = definitionArticle(kBook);
    EXPECT_EQ(book.printSizeInPixel(), QSize(3050, 2030));
    EXPECT_EQ(book.printSizeInPixel(KyCropType(KyCropTypeFit)), QSize(2950, 1930));
    EXPECT_EQ(book.printSizeInPixel(KyCropType(KyCropTypeCrop)), QSize(3050, 2030));
    EXPECT_TRUE(book.printSizeIs2By3());
    EXPECT_FALSE(book.printSizeIs3By4());

    const KyArticle unknown = definitionArticle(kUnknown);
    EXPECT_FALSE(unknown.printSizeIs2By3());
    EXPECT_FALSE(unknown.printSizeIs3By4());
    EXPECT_TRUE(unknown.printSizeInPixel(KyCropType(KyCropTypeFit)).isEmpty());
}

TEST_F(KyArticleDefinitionQueriesTest, SpineMaxFontHeightGrowsWithThePagesUpToTheCap)
{
    const KyArticle book = definitionArticle(kBook);
    const struct {
        unsigned pages;
        int points;
    } cases[] = {{0, 0}, {10, 8}, {24, 20}, {100, 30}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pages);
        EXPECT_EQ(book.spineMaxFontHeight(c.pages, QStringLiteral("DejaVu Sans")), c.points);
    }
    EXPECT_EQ(definitionArticle(kUnknown).spineMaxFontHeight(100, QString()), 0);
}

TEST_F(KyArticleDefinitionQueriesTest, DescriptionBarcodesReplaceOrJoinTheCatalogues)
{
    // The description's first barcode sits where the catalogue's first does
    // and takes its place; both of the description's come after the
    // catalogue's barcode that stays.
    QDomDocument expected;
    ASSERT_TRUE(expected.setContent(QStringLiteral(
        "<barcodes>"
        "<barcode position_x='1000' position_y='500' width='200' height='100' pageNr='2' image='catalogue-inner.png'/>"
        "<barcode position_x='100' position_y='2900' width='400' height='150' pageNr='0' image='description-back.png'/>"
        "<barcode position_x='2500' position_y='2900' width='400' height='150' pageNr='1'"
        " image='description-extra.png'/>"
        "</barcodes>")));
    const KyBarcodeDefinitionList merged = definitionArticle(kBook).barcodeDefinitions();
    EXPECT_EQ(merged.size(), 3);
    EXPECT_TRUE(merged == KyBarcodeDefinitionList::createFromProductsXML(expected.documentElement(),
                                                                         KyDistanceUnit(KyDistanceUnitBase)));

    EXPECT_TRUE(definitionArticle(kUnknown).barcodeDefinitions().isEmpty());
}

TEST_F(KyArticleDefinitionQueriesTest, QualityNeedsAValidDefinition)
{
    const struct {
        int articleId;
        double pixelsPerMM;
        KyQualityScale quality;
    } cases[] = {
        {kBook, 9.0, KyQualityScaleGood},     {kBook, 8.0, KyQualityScaleGood},
        {kBook, 7.9, KyQualityScaleMedium},   {kBook, 5.0, KyQualityScaleMedium},
        {kBook, 4.9, KyQualityScaleBad},      {kUnknown, 9.0, KyQualityScaleNotRated},
        {kUnknown, 0.0, KyQualityScaleNotRated},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.articleId) + " at " + std::to_string(c.pixelsPerMM));
        EXPECT_EQ(definitionArticle(c.articleId).qualityOnScaleForPPMM(c.pixelsPerMM), c.quality);
    }
}

TEST_F(KyArticleDefinitionQueriesTest, UsableLayoutingSizeIsShownInTheUsersUnit)
{
    QTemporaryDir configDir;
    ASSERT_TRUE(configDir.isValid());
    KyTest::ScopedEnvironment configVariable("KY_CONFIG_DIR", configDir.path().toLocal8Bit());
    KyAppearanceConfig *appearance = KyAppearanceConfig::instance();

    // 3050 x 2030 less a frame of 50 on every side.
    const struct {
        KyDistanceUnitEnum unit;
        QSizeF size;
    } cases[] = {
        {KyDistanceUnitMillimetre, QSizeF(295.0, 193.0)},
        {KyDistanceUnitCentimetre, QSizeF(29.5, 19.3)},
        {KyDistanceUnitInch, QSizeF(2950.0 / 254.0, 1930.0 / 254.0)},
    };
    const KyArticle book = definitionArticle(kBook);
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.unit));
        ASSERT_TRUE(appearance->setDistanceUnitSystem(KyDistanceUnit(c.unit)));
        const QSizeF size = book.usableLayoutingSize(KyPageType(KyPageTypeNormalPage));
        EXPECT_NEAR(size.width(), c.size.width(), 1e-9);
        EXPECT_NEAR(size.height(), c.size.height(), 1e-9);
    }
    ASSERT_TRUE(appearance->setDistanceUnitSystem(KyDistanceUnit(KyDistanceUnitMillimetre)));
}

} // namespace
