#include "KyArticleList.h"
#include "KyArticlePriceCalculator.h"
#include "KyContentStatistic.h"
#include "KyKeyAccount.h"
#include "KyModelAddOnStatistic.h"
#include "KyPricingTestCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

// Prices of the pricing book 1100 and its add-ons in the catalogue, in cents,
// partner / shop: book 2000/2500, page package SP02 100/150, map LM01 50/75,
// video VI01 200/250, VI02 150/180, VI03 none, gloss SG01 500/600, gold and
// silver SF01 -/900, cheap clipart 1A 30/40, template T01 200/300, T02 none,
// calendar strip KL01 400/500, fly leaf VS01 300/350, design style "12"
// 700/800; shipping 495 under both. Packages hold two pages beyond 24.

namespace {

struct Project
{
    int pages = 24;
    QMap<QString, int> content;
    int maps = 0;
    int videos = 0;
    QString video = QStringLiteral("VI01");
    QString spotColor;
    QString flyLeaf;
    QString flyLeafValue;
    QStringList designStyles;
};

struct Row
{
    QString label;
    qint64 cents;
    int count;
};

class KyPriceCalculatorTest : public KyPricingFixtures::PricingTest
{
protected:
    static KyArticlePriceCalculator calculator(const Project &project, const KyArticle &main = article(1100))
    {
        QMap<KyPriceClass, int> bought;
        for (auto it = project.content.cbegin(); it != project.content.cend(); ++it)
            bought.insert(KyPriceClass::create(it.key()), it.value());
        KyModelAddOnStatistic addOns(KyContentStatistic(project.maps, project.videos, bought),
                                     KyPriceClass::create(project.video), KyPriceClass::create(project.spotColor));
        addOns.setFlyLeafAddOn(KyPriceClass::create(project.flyLeaf),
                               KyArticleVariants(QStringLiteral("flyleaf"), project.flyLeafValue));
        addOns.setDesignStyleAddOns(KyPriceClassSet(project.designStyles));
        return KyArticlePriceCalculator(main, project.pages, addOns);
    }

    static QString row(const Row &row)
    {
        const QString count = row.count > 1 ? QStringLiteral("%1x ").arg(row.count) : QString();
        return QStringLiteral("<tr><td align=left>%1:</td><td align=right>%2%3*</td></tr>")
            .arg(row.label, count, euro(row.cents).fullText(true, true, false));
    }

    // The bill of the rows, the rule and the total.
    static QString bill(const QList<Row> &rows, qint64 totalCents)
    {
        QString text = QStringLiteral("<html><table width=\"100%\">");
        for (const Row &each : rows)
            text += row(each);
        text += QStringLiteral("<tr><td colspan=\"2\"><hr></td></tr>");
        text += row({QStringLiteral("Gesamt"), totalCents, 1});
        return text + QStringLiteral("</table></html>");
    }
};

// Opens the row builder, which the bill uses for every line.
class BillRows : public KyArticlePriceCalculator
{
public:
    using KyAbstractPriceCalculator::priceLine;
};

TEST_F(KyPriceCalculatorTest, TheBillMatchesHandComputedTotals)
{
    // 30 pages: three packages. Clipart used 5 times is billed once, the
    // calendar strip once for 7 uses, the template for each of its 3 uses.
    Project project;
    project.pages = 30;
    project.content = {{QStringLiteral("1A"), 5}, {QStringLiteral("T01"), 3}, {QStringLiteral("KL01"), 7}};
    project.maps = 2;
    project.videos = 1;
    project.flyLeaf = QStringLiteral("VS01");
    project.flyLeafValue = QStringLiteral("white");
    project.designStyles = QStringList{QStringLiteral("12")};

    const QString templateLabel = QStringLiteral("Vorlage %4 &lt;Rot &amp; Blau&gt;");
    const struct
    {
        const char *name;
        QString spotColor;
        QList<Row> rows;
        qint64 total;
        qint64 productUnderDefaultKey;
    } cases[] = {
        {"underTheDefaultKey", QStringLiteral("SG01"),
         {{QStringLiteral("Grundpreis"), 2000, 1}, {QStringLiteral("3 Extraseiten"), 300, 1},
          {QStringLiteral("Vorsatz"), 300, 1}, {QStringLiteral("Clipart"), 30, 1}, {templateLabel, 200, 3},
          {QStringLiteral("Kalenderleiste"), 400, 1}, {QStringLiteral("2 Landkarten"), 100, 1},
          {QStringLiteral("1 Videos"), 200, 1}, {QStringLiteral("Veredelung"), 500, 1},
          {QStringLiteral("Premium Buchvorlage"), 700, 1}},
         5130, 2000},
        // The gold and silver finish has no partner price: everything is
        // billed under the next key, while the product's own price still
        // answers for the default key.
        {"underTheSecondKey", QStringLiteral("SF01"),
         {{QStringLiteral("Grundpreis"), 2500, 1}, {QStringLiteral("3 Extraseiten"), 450, 1},
          {QStringLiteral("Vorsatz"), 350, 1}, {QStringLiteral("Clipart"), 40, 1}, {templateLabel, 300, 3},
          {QStringLiteral("Kalenderleiste"), 500, 1}, {QStringLiteral("2 Landkarten"), 150, 1},
          {QStringLiteral("1 Videos"), 250, 1}, {QStringLiteral("Veredelung"), 900, 1},
          {QStringLiteral("Premium Buchvorlage"), 800, 1}},
         6840, 2000},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        project.spotColor = each.spotColor;
        const KyArticlePriceCalculator priced = calculator(project);
        qint64 sumOfRows = 0;
        for (const Row &line : each.rows)
            sumOfRows += line.cents * line.count;
        ASSERT_EQ(sumOfRows, each.total);
        EXPECT_EQ(priced.createBillText(QStringLiteral("Extraseiten")), bill(each.rows, each.total));
        EXPECT_EQ(priced.unitPrice(), euro(each.total));
        EXPECT_EQ(priced.priceOfProduct(), euro(each.productUnderDefaultKey));
    }
}

TEST_F(KyPriceCalculatorTest, OnlyWhatCostsGetsARow)
{
    const struct
    {
        const char *name;
        int pages;
        QString flyLeafValue;
        QList<Row> rows;
        qint64 total;
    } cases[] = {
        {"bareBook", 24, QString(), {{QStringLiteral("Grundpreis"), 2000, 1}}, 2000},
        {"notAccountableFlyLeaf", 24, QStringLiteral("gold"), {{QStringLiteral("Grundpreis"), 2000, 1}}, 2000},
        {"accountableFlyLeaf", 24, QStringLiteral("white"),
         {{QStringLiteral("Grundpreis"), 2000, 1}, {QStringLiteral("Vorsatz"), 300, 1}}, 2300},
        {"twoPackages", 28, QString(),
         {{QStringLiteral("Grundpreis"), 2000, 1}, {QStringLiteral("2 Extraseiten"), 200, 1}}, 2200},
        {"pagesShortOfAPackage", 25, QString(), {{QStringLiteral("Grundpreis"), 2000, 1}}, 2000},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        Project project;
        project.pages = each.pages;
        if (!each.flyLeafValue.isEmpty()) {
            project.flyLeaf = QStringLiteral("VS01");
            project.flyLeafValue = each.flyLeafValue;
        }
        const KyArticlePriceCalculator priced = calculator(project);
        EXPECT_EQ(priced.createBillText(QStringLiteral("Extraseiten")), bill(each.rows, each.total));
        EXPECT_EQ(priced.unitPrice(partner), euro(each.total));
    }
}

TEST_F(KyPriceCalculatorTest, ContentUseIsCorrectedBeforeBilling)
{
    const struct
    {
        const char *name;
        const char *priceClass;
        int uses;
        int addOnId;
        int billed;
    } cases[] = {
        {"cheapContentTwiceIsFree", "1A", 2, 2108, 0},
        {"cheapContentFiveTimesOnce", "1A", 5, 2108, 1},
        {"cheapContentSixTimesTwice", "1A", 6, 2108, 2},
        {"calendarStripAlwaysOnce", "KL01", 7, 2111, 1},
        {"ordinaryContentPerUse", "T01", 4, 2109, 4},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        Project project;
        project.content = {{QString::fromLatin1(each.priceClass), each.uses}};
        const KyArticlePriceCalculator priced = calculator(project);
        EXPECT_EQ(priced.boughtTemplates().countItems(article(each.addOnId)), each.billed);
        EXPECT_EQ(priced.countAdditionalContents(), each.billed);
    }
}

TEST_F(KyPriceCalculatorTest, UnpricedAddOnsStayOutOfEveryTotal)
{
    Project project;
    project.content = {{QStringLiteral("T01"), 1}, {QStringLiteral("T02"), 2}};
    project.videos = 2;
    project.video = QStringLiteral("VI03");
    const KyArticlePriceCalculator priced = calculator(project);

    EXPECT_EQ(priced.boughtTemplates().countItems(article(2110)), 2);
    EXPECT_EQ(priced.priceOfContents(partner), euro(200));
    EXPECT_EQ(priced.priceOfVideoAreas(partner), KyMoney());
    EXPECT_EQ(priced.unitPrice(partner), euro(2200));
    // The catalogue bills nothing it cannot price, so no key fits.
    EXPECT_FALSE(priced.isOrderable(partner));
    EXPECT_FALSE(priced.isOrderable(shop));

    // A book without a partner price: its price is no part of the sum.
    const KyArticlePriceCalculator unpricedBook(article(1001), 26);
    EXPECT_FALSE(unpricedBook.priceOfProduct(partner).isValid());
    const KyMoney total = unpricedBook.unitPrice(partner);
    EXPECT_TRUE(total.isValid());
    EXPECT_EQ(total, KyMoney());
}

TEST_F(KyPriceCalculatorTest, EachChosenDesignStyleIsBoughtOnceThroughItsAddOn)
{
    const struct
    {
        const char *name;
        QStringList styles;
        QList<int> articles;
    } cases[] = {
        {"noStyle", {}, {}},
        {"premiumStyle", {QStringLiteral("12")}, {2113}},
        {"twoStyles", {QStringLiteral("12"), QStringLiteral("T01")}, {2109, 2113}},
        {"styleWithoutAddOn", {QStringLiteral("NOSUCH")}, {}},
        {"unpricedStyleIsStillBought", {QStringLiteral("T02")}, {2110}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        Project project;
        project.designStyles = each.styles;
        const KyOrderStatistic bought = calculator(project).boughtDesignStyleSupplements();
        QList<int> ids;
        for (const KyArticle &style : bought.articles()) {
            ids << style.articleId().id();
            EXPECT_EQ(bought.countItems(style), 1) << style.articleId().id();
        }
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, each.articles);
    }
}

TEST_F(KyPriceCalculatorTest, ASpotColorIsPricedByItsAddOnWhicheverWasChosen)
{
    // The project chose the gloss finish; the price asked for is the other
    // colour's all the same.
    Project project;
    project.spotColor = QStringLiteral("SG01");
    const KyArticlePriceCalculator priced = calculator(project);
    const struct
    {
        const char *name;
        KySpotColorEnum color;
        KyAPMPriceKey key;
        KyMoney expected;
    } cases[] = {
        {"varnishUnderThePartnerKey", KySpotColorEffectVarnish, partner, euro(500)},
        {"varnishUnderTheShopKey", KySpotColorEffectVarnish, shop, euro(600)},
        {"goldFoil", KySpotColorGold, shop, euro(900)},
        {"silverFoil", KySpotColorSilver, shop, euro(900)},
        {"foilWithoutAPriceUnderTheKey", KySpotColorGold, partner, KyMoney()},
        {"colourWithoutAnAddOn", KySpotColorSilverInk, shop, KyMoney()},
        {"noColour", KySpotColorNone, shop, KyMoney()},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(priced.priceOfSpotColor(KySpotColor(each.color), each.key), each.expected);
        // Without a key: the key in force.
        KyAPMGlobalStatus::instance()->setPriceKey(each.key);
        EXPECT_EQ(priced.priceOfSpotColor(KySpotColor(each.color)), each.expected);
    }
}

TEST_F(KyPriceCalculatorTest, WithoutAChosenVideoTheCheapestPricedOneIsBilled)
{
    const struct
    {
        const char *name;
        QString video;
        int expectedId;
        qint64 partnerCents;
    } cases[] = {
        {"chosen", QStringLiteral("VI01"), 2103, 400},
        // VI03 has no price at all and must not pass for the cheapest.
        {"noneChosen", QString(), 2104, 300},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        Project project;
        project.videos = 2;
        project.video = each.video;
        const KyOrderStatistic videos = calculator(project).boughtVideoAreas();
        ASSERT_EQ(videos.items().size(), 1);
        EXPECT_EQ(videos.countItems(article(each.expectedId)), 2);
        EXPECT_EQ(videos.totalPrice(partner), euro(each.partnerCents));
    }
}

TEST_F(KyPriceCalculatorTest, ProjectsNoKeyFitsAreNotOrderable)
{
    KyKeyAccount::instance()->setKeyAccountId(QStringLiteral("4711"));
    Project unpricedContent;
    unpricedContent.content = {{QStringLiteral("T02"), 1}};
    const struct
    {
        const char *name;
        KyArticlePriceCalculator calculator;
        QString visibleName;
    } cases[] = {
        {"unpricedContent", calculator(unpricedContent), QStringLiteral("Fotobuch Preisprobe")},
        {"noArticle", KyArticlePriceCalculator(), QStringLiteral("UNKNOWN")},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        KyTest::MessageCapture messages;
        EXPECT_EQ(each.calculator.createBillText(QStringLiteral("Extraseiten")),
                  QStringLiteral("Dieses Produkt ist nicht bestellbar."));
        ASSERT_EQ(messages.warnings().size(), 1);
        const QString warning = messages.warnings().constFirst();
        EXPECT_TRUE(warning.contains(QStringLiteral("Name: ") + each.visibleName)) << qPrintable(warning);
        EXPECT_TRUE(warning.contains(QStringLiteral("Keyaccount 4711"))) << qPrintable(warning);
    }
    KyKeyAccount::instance()->setKeyAccountId(QString());
}

TEST_F(KyPriceCalculatorTest, EachBillRowIsFilledInOnePassAndEscaped)
{
    const struct
    {
        const char *name;
        QString label;
        KyMoney money;
        int count;
        bool bold;
        QString expected;
    } cases[] = {
        {"placeholdersInTheLabelSurvive", QStringLiteral("Rabatt %4 %5 %1"), euro(1999), 1, false,
         QStringLiteral("<tr><td align=left>Rabatt %4 %5 %1:</td><td align=right>{amount}*</td></tr>")},
        {"markupInTheLabelIsEscaped", QStringLiteral("<i>Rot & Blau</i>"), euro(1999), 1, false,
         QStringLiteral("<tr><td align=left>&lt;i&gt;Rot &amp; Blau&lt;/i&gt;:</td>"
                        "<td align=right>{amount}*</td></tr>")},
        {"countAboveOne", QStringLiteral("Clipart"), euro(40), 3, false,
         QStringLiteral("<tr><td align=left>Clipart:</td><td align=right>3x {amount}*</td></tr>")},
        {"bold", QStringLiteral("Gesamt"), euro(100), 1, true,
         QStringLiteral("<tr><td align=left><b>Gesamt</b>:</td><td align=right><b>{amount}*</b></td></tr>")},
        {"blanksCollapsed", QStringLiteral("  Zwei   Worte "), euro(100), 0, false,
         QStringLiteral("<tr><td align=left> Zwei Worte :</td><td align=right>{amount}*</td></tr>")},
        {"zeroVanishes", QStringLiteral("Basis"), euro(0), 2, false, QString()},
        {"unpricedVanishes", QStringLiteral("Basis"), KyMoney::invalid(), 1, false, QString()},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        QString expected = each.expected;
        expected.replace(QStringLiteral("{amount}"), each.money.fullText(true, true, false));
        EXPECT_EQ(BillRows::priceLine(each.label, each.money, each.count, each.bold), expected);
    }
}

} // namespace
