#include "KyAPMDataBase.h"
#include "KyProductAbstract.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

class KyAPMDataBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(db()->load(KyTest::dataFile(QStringLiteral("apm/catalogue.xml"))));
    }

    static KyAPMDataBase *db() { return KyAPMDataBase::instance(); }

    QString writeCatalogue(const QString &name, const QString &content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(content.toUtf8());
        return path;
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(KyAPMDataBaseTest, readsEveryArticleField)
{
    const KyProductAbstract *book = db()->productAbstract(KyArticleId(1001));
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->articleId(), 1001);
    EXPECT_EQ(book->name(), QStringLiteral("Fotobuch A4 Hardcover"));
    EXPECT_EQ(book->productType(), KyProductType(QStringLiteral("book_a4_hardcover")));
    EXPECT_EQ(book->orderTxtHead(), QStringLiteral("FB_A4_HC"));
    EXPECT_TRUE(book->isOrderable());
    EXPECT_TRUE(book->isExpressable());

    const KyProductAbstract *calendar = db()->productAbstract(KyArticleId(1002));
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isOrderable());
    EXPECT_FALSE(calendar->isExpressable());

    // Absent flags and texts.
    const KyProductAbstract *fee = db()->productAbstract(KyArticleId(3001));
    ASSERT_NE(fee, nullptr);
    EXPECT_EQ(fee->name(), QStringLiteral("Expresszuschlag"));
    EXPECT_FALSE(fee->isOrderable());
    EXPECT_FALSE(fee->isExpressable());
    EXPECT_TRUE(fee->orderTxtHead().isEmpty());
    EXPECT_FALSE(fee->price(KyAPMPriceKey(QStringLiteral("shop"))).isValid());

    EXPECT_EQ(db()->productAbstract(KyArticleId(9999)), nullptr);
    EXPECT_EQ(db()->productAbstract(KyArticleId(0)), nullptr);
}

TEST_F(KyAPMDataBaseTest, priceDependsOnKeyAndQuantity)
{
    struct Row
    {
        int articleId;
        const char *key;
        int quantity;
        KyMoney expected;
    };
    const KyMoney eur2999(2999, QStringLiteral("EUR"));
    const KyMoney eur2750(2750, QStringLiteral("EUR"));
    const KyMoney eur2499(2499, QStringLiteral("EUR"));
    const Row rows[] = {
        {1001, "shop", 1, eur2999},
        {1001, "shop", 9, eur2999},
        {1001, "shop", 10, eur2750},
        {1001, "shop", 24, eur2750},
        {1001, "shop", 25, eur2499},
        {1001, "shop", 1000, eur2499},
        // Bundles belong to their own price list.
        {1001, "shop_ch", 50, KyMoney(3490, QStringLiteral("CHF"))},
        {1001, "unknown", 1, KyMoney::invalid()},
        {2001, "shop", 3, KyMoney(450, QStringLiteral("EUR"))},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(::testing::Message() << row.articleId << ' ' << row.key << " x" << row.quantity);
        const KyProductAbstract *product = db()->productAbstract(KyArticleId(row.articleId));
        ASSERT_NE(product, nullptr);
        const KyMoney price = product->price(KyAPMPriceKey(QString::fromLatin1(row.key)), row.quantity);
        EXPECT_EQ(price.isValid(), row.expected.isValid());
        EXPECT_EQ(price.amount(), row.expected.amount());
        EXPECT_EQ(price.currency(), row.expected.currency());
    }
}

TEST_F(KyAPMDataBaseTest, bundlesAreSortedByMinimumCount)
{
    const KyProductAbstract *book = db()->productAbstract(KyArticleId(1001));
    ASSERT_NE(book, nullptr);

    // The file lists the larger bundle first.
    const QVector<KyPriceBundle> bundles = book->priceBundles(KyAPMPriceKey(QStringLiteral("shop")));
    ASSERT_EQ(bundles.size(), 2);
    EXPECT_EQ(bundles[0].minimumCount(), 10);
    EXPECT_EQ(bundles[0].price(), KyMoney(2750, QStringLiteral("EUR")));
    EXPECT_EQ(bundles[1].minimumCount(), 25);
    EXPECT_EQ(bundles[1].price(), KyMoney(2499, QStringLiteral("EUR")));
    for (const KyPriceBundle &bundle : bundles) {
        EXPECT_EQ(bundle.articleId(), 1001);
        EXPECT_TRUE(bundle.isValid());
    }
    EXPECT_TRUE(book->priceBundles(KyAPMPriceKey(QStringLiteral("shop_ch"))).isEmpty());
    EXPECT_FALSE(KyPriceBundle().isValid());
}

TEST_F(KyAPMDataBaseTest, successfulLoadReplacesTheCatalogue)
{
    const QString path = writeCatalogue(
        QStringLiteral("other.xml"),
        QStringLiteral("<catalogue><article id=\"4711\" name=\"Fotobuch A5\"><price key=\"shop\">14.99 EUR</price>"
                       "</article></catalogue>"));
    ASSERT_TRUE(db()->load(path));

    EXPECT_EQ(db()->productAbstract(KyArticleId(1001)), nullptr);
    const KyProductAbstract *book = db()->productAbstract(KyArticleId(4711));
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->name(), QStringLiteral("Fotobuch A5"));
}

TEST_F(KyAPMDataBaseTest, loadAllProductsReadsTheInstalledCatalogue)
{
    const QString other = writeCatalogue(QStringLiteral("other.xml"),
                                         QStringLiteral("<catalogue><article id=\"4711\"/></catalogue>"));
    ASSERT_TRUE(db()->load(other));
    ASSERT_EQ(db()->productAbstract(KyArticleId(1001)), nullptr);

    // The test data folder has the resource layout: apm/catalogue.xml.
    const bool wasSet = qEnvironmentVariableIsSet("KY_RESOURCE_DIR");
    const QByteArray previous = qgetenv("KY_RESOURCE_DIR");
    qputenv("KY_RESOURCE_DIR", QFile::encodeName(KyTest::dataDir()));
    const bool loaded = db()->loadAllProducts();
    if (wasSet)
        qputenv("KY_RESOURCE_DIR", previous);
    else
        qunsetenv("KY_RESOURCE_DIR");

    EXPECT_TRUE(loaded);
    EXPECT_NE(db()->productAbstract(KyArticleId(1001)), nullptr);
    EXPECT_EQ(db()->productAbstract(KyArticleId(4711)), nullptr);
}

TEST_F(KyAPMDataBaseTest, unreadableFileKeepsTheCatalogue)
{
    const QString paths[] = {
        m_dir.filePath(QStringLiteral("missing.xml")),
        KyTest::dataFile(QStringLiteral("apm/catalogue-truncated.xml")),
    };
    for (const QString &path : paths) {
        SCOPED_TRACE(qPrintable(path));
        KyTest::MessageCapture capture;
        EXPECT_FALSE(db()->load(path));
        ASSERT_EQ(capture.warnings().size(), 1);
        EXPECT_TRUE(capture.warnings().first().contains(path));
        EXPECT_NE(db()->productAbstract(KyArticleId(1001)), nullptr);
        EXPECT_EQ(db()->productAbstract(KyArticleId(4711)), nullptr);
    }
}

namespace {

struct MalformedCase
{
    const char *name;
    // Follows a valid article 4711, which must not survive the failed load.
    const char *articles;
    // Part of the warning that tells what is wrong.
    const char *complaint;
};

const MalformedCase kMalformedCases[] = {
    {"idNotANumber", "<article id=\"abc\"/>", "article id \"abc\""},
    {"idZero", "<article id=\"0\"/>", "article id \"0\""},
    {"idMissing", "<article name=\"x\"/>", "article id \"\""},
    {"idTwice", "<article id=\"4711\"/>", "article id 4711 appears twice"},
    {"flagTypo", "<article id=\"5\" orderable=\"yes\"/>", "orderable is \"yes\""},
    {"priceWithoutKey", "<article id=\"5\"><price>1.00 EUR</price></article>", "price without key"},
    {"priceWithoutAmount", "<article id=\"5\"><price key=\"shop\"> </price></article>", "price without amount"},
    {"priceMalformed", "<article id=\"5\"><price key=\"shop\">12,99 EUR</price></article>",
     "malformed amount \"12,99 EUR\""},
    // incrediblyMuch() must stay above every price, and a negative amount
    // would pass for "no price".
    {"priceWithoutCurrency", "<article id=\"5\"><price key=\"shop\">7</price></article>", "amount \"7\""},
    {"priceNegative", "<article id=\"5\"><price key=\"shop\">-1.00 EUR</price></article>", "amount \"-1.00 EUR\""},
    {"priceAtIncrediblyMuch", "<article id=\"5\"><price key=\"shop\">21474836.47 EUR</price></article>",
     "amount \"21474836.47 EUR\""},
    {"bundleAboveIncrediblyMuch",
     "<article id=\"5\"><price key=\"shop\">1.00 EUR</price>"
     "<bundle key=\"shop\" minCount=\"5\">99999999.00 EUR</bundle></article>",
     "amount \"99999999.00 EUR\""},
    {"secondPriceForKey",
     "<article id=\"5\"><price key=\"shop\">1.00 EUR</price><price key=\"shop\">2.00 EUR</price></article>",
     "second price for key shop"},
    {"bundleWithoutPrice",
     "<article id=\"5\"><price key=\"shop\">1.00 EUR</price>"
     "<bundle key=\"shop_ch\" minCount=\"5\">0.90 CHF</bundle></article>",
     "without a price for that key"},
    {"bundleInOtherCurrency",
     "<article id=\"5\"><price key=\"shop\">1.00 EUR</price>"
     "<bundle key=\"shop\" minCount=\"5\">0.90 CHF</bundle></article>",
     "bundle in \"CHF\" for a price in \"EUR\""},
    {"bundleOfOne",
     "<article id=\"5\"><price key=\"shop\">1.00 EUR</price>"
     "<bundle key=\"shop\" minCount=\"1\">0.90 EUR</bundle></article>",
     "minCount \"1\""},
    {"bundleTwice",
     "<article id=\"5\"><price key=\"shop\">1.00 EUR</price><bundle key=\"shop\" minCount=\"5\">0.90 EUR</bundle>"
     "<bundle key=\"shop\" minCount=\"5\">0.80 EUR</bundle></article>",
     "second bundle of 5"},
    {"wrongRoot", nullptr, "root element is \"products\""},
};

class KyAPMDataBaseMalformedTest : public KyAPMDataBaseTest, public ::testing::WithParamInterface<MalformedCase>
{
};

} // namespace

TEST_P(KyAPMDataBaseMalformedTest, keepsTheCatalogueAndSaysWhy)
{
    const MalformedCase &c = GetParam();
    const QString valid = QStringLiteral("<article id=\"4711\"><price key=\"shop\">14.99 EUR</price></article>");
    const QString content = c.articles
        ? QStringLiteral("<catalogue>\n%1\n%2\n</catalogue>").arg(valid, QString::fromUtf8(c.articles))
        : QStringLiteral("<products>%1</products>").arg(valid);
    const QString path = writeCatalogue(QStringLiteral("malformed.xml"), content);
    ASSERT_FALSE(path.isEmpty());

    KyTest::MessageCapture capture;
    EXPECT_FALSE(db()->load(path));

    ASSERT_EQ(capture.warnings().size(), 1);
    const QString warning = capture.warnings().first();
    EXPECT_TRUE(warning.contains(QString::fromUtf8(c.complaint))) << qPrintable(warning);
    EXPECT_TRUE(warning.contains(path)) << qPrintable(warning);
    if (c.articles) {
        EXPECT_TRUE(warning.contains(QStringLiteral("line 3"))) << qPrintable(warning);
    }
    EXPECT_NE(db()->productAbstract(KyArticleId(1001)), nullptr);
    EXPECT_EQ(db()->productAbstract(KyArticleId(4711)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(KyAPMDataBase, KyAPMDataBaseMalformedTest, ::testing::ValuesIn(kMalformedCases),
                         [](const ::testing::TestParamInfo<MalformedCase> &info) { return info.param.name; });

TEST_F(KyAPMDataBaseTest, defaultSellingPagesComeFromTheRoot)
{
    const struct
    {
        const char *name;
        const char *attribute;
        bool loads;
        unsigned pages;
    } cases[] = {
        {"absent", "", true, 0},
        {"given", " defaultSellingPages=\"26\"", true, 26},
        {"notANumber", " defaultSellingPages=\"viele\"", false, 0},
        {"negative", " defaultSellingPages=\"-2\"", false, 0},
        {"absurd", " defaultSellingPages=\"4000000000\"", false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Start from a catalogue with a figure, so that a refused file is
        // seen to keep it.
        ASSERT_TRUE(db()->load(writeCatalogue(
            QStringLiteral("before.xml"), QStringLiteral("<catalogue defaultSellingPages=\"40\"><article id=\"7\"/>"
                                                         "</catalogue>"))));
        const QString path = writeCatalogue(
            QStringLiteral("pages.xml"),
            QStringLiteral("<catalogue%1><article id=\"4711\"/></catalogue>").arg(QString::fromUtf8(c.attribute)));
        KyTest::MessageCapture capture;
        EXPECT_EQ(db()->load(path), c.loads);
        EXPECT_EQ(db()->defaultSellingPages(), c.loads ? c.pages : 40u);
        EXPECT_EQ(capture.warnings().size(), c.loads ? 0 : 1);
    }
}
