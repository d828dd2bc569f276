#include "KySpineConfig.h"

#include <KyFontCreator.h>
#include <KyFontSizeManager.h>

#include <QDomDocument>
#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

KySpineConfig spineFromXml(const QString &xml)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(xml)) << qPrintable(xml);
    return KySpineConfig::createFromProductsXML(document.documentElement());
}

QString product(const QString &pageAttributes, const QString &composition)
{
    return QStringLiteral("<product %1>%2</product>").arg(pageAttributes, composition);
}

const QString bookPages = QStringLiteral(R"(pages="24" max_pages="96" page_step="2")");
const QString growingSpine = QStringLiteral(
    R"(<composition><spine packages_per_block="4" base_width="10" block_width="1" additional_width="2"/></composition>)");

struct WidthCase {
    const char *name;
    QString xml;
    uint pageCount;
    int blocks;
    double widthInMillimetres;
};

TEST(KySpineConfigTest, WidthGrowsPerFullBlockOfPackages)
{
    const QString book = product(bookPages, growingSpine);
    const WidthCase cases[] = {
        {"below minimum", book, 20, 0, 14},
        {"at minimum", book, 24, 0, 14},
        {"three packages", book, 30, 0, 14},
        {"four packages", book, 32, 1, 15},
        {"seven packages", book, 38, 1, 15},
        {"eight packages", book, 40, 2, 16},
        {"odd count rounds packages down", book, 41, 2, 16},
        {"at maximum", book, 96, 9, 23},
        {"blocks of zero packages never grow",
         product(bookPages, QStringLiteral(R"(<composition><spine packages_per_block="0" base_width="10"
                 block_width="1" additional_width="2"/></composition>)")),
         96, 0, 14},
        {"no increment, no packages",
         product(QStringLiteral(R"(pages="24" max_pages="96")"), growingSpine), 96, 0, 14},
        {"centimetres",
         product(bookPages, QStringLiteral(R"(<composition units="cm"><spine packages_per_block="1" base_width="1"
                 block_width="0.1" additional_width="0.2"/></composition>)")),
         28, 2, 16},
        {"no composition", product(bookPages, QString()), 96, 0, 0},
        {"no spine", product(bookPages, QStringLiteral("<composition/>")), 96, 0, 0},
    };
    for (const WidthCase &c : cases) {
        SCOPED_TRACE(c.name);
        const KySpineConfig spine = spineFromXml(c.xml);
        EXPECT_EQ(spine.additionalPagePackageBlocks(c.pageCount), c.blocks);
        EXPECT_NEAR(spine.spineWidth(c.pageCount).value(KyDistanceUnitMillimetre), c.widthInMillimetres, 1e-9);
    }
}

TEST(KySpineConfigTest, AdditionalWidthAndCoverReduction)
{
    const KySpineConfig spine = spineFromXml(product(bookPages, growingSpine));
    EXPECT_DOUBLE_EQ(spine.additionalSpineWidth().value(KyDistanceUnitMillimetre), 2.0);
    // Base units of 1/10 mm.
    EXPECT_EQ(spine.coverReduceSize(), QSize(20, 0));
    EXPECT_EQ(KySpineConfig().coverReduceSize(), QSize(0, 0));
}

TEST(KySpineConfigTest, ValidityFollowsThePageCountAttributes)
{
    EXPECT_TRUE(spineFromXml(product(bookPages, growingSpine)).isValid());
    EXPECT_TRUE(spineFromXml(product(bookPages, QString())).isValid());
    EXPECT_FALSE(spineFromXml(product(QStringLiteral(R"(pages="0")"), growingSpine)).isValid());
    EXPECT_FALSE(spineFromXml(product(QStringLiteral(R"(pages="24" max_pages="96")"), growingSpine)).isValid());
    EXPECT_FALSE(KySpineConfig().isValid());
}

TEST(KySpineConfigTest, EqualityComparesRulesAndWidths)
{
    const KySpineConfig spine = spineFromXml(product(bookPages, growingSpine));
    const KySpineConfig copy = spine;
    EXPECT_TRUE(copy == spine);
    EXPECT_TRUE(spineFromXml(product(bookPages, growingSpine)) == spine);
    // The same widths given in other units are the same rule.
    EXPECT_TRUE(spineFromXml(product(bookPages, QStringLiteral(R"(<composition units="cm"><spine packages_per_block="4"
            base_width="1" block_width="0.1" additional_width="0.2"/></composition>)"))) == spine);

    const QString differing[] = {
        product(QStringLiteral(R"(pages="24" max_pages="96" page_step="4")"), growingSpine),
        product(bookPages, QStringLiteral(R"(<composition><spine packages_per_block="3" base_width="10"
                block_width="1" additional_width="2"/></composition>)")),
        product(bookPages, QStringLiteral(R"(<composition><spine packages_per_block="4" base_width="11"
                block_width="1" additional_width="2"/></composition>)")),
        product(bookPages, QStringLiteral(R"(<composition><spine packages_per_block="4" base_width="10"
                block_width="1.5" additional_width="2"/></composition>)")),
        product(bookPages, QStringLiteral(R"(<composition><spine packages_per_block="4" base_width="10"
                block_width="1" additional_width="3"/></composition>)")),
    };
    for (const QString &xml : differing) {
        SCOPED_TRACE(qPrintable(xml));
        EXPECT_TRUE(spineFromXml(xml) != spine);
    }
}

// Restores the standard font sizes after a test that changes them.
class KySpineFontTest : public ::testing::Test
{
protected:
    void SetUp() override { m_sizes = KyFontSizeManager::instance()->defaultFontSizes(); }
    void TearDown() override { KyFontSizeManager::instance()->setDefaultFontSizes(m_sizes); }

    static int lineSpacing(int pointSize)
    {
        QFont font = KyFontCreator::instance()->createDefaultFont();
        font.setPointSize(pointSize);
        return QFontMetrics(font).lineSpacing();
    }
    // A spine whose printable part is the given number of base units wide.
    static KySpineConfig spineOfWidth(double baseUnits)
    {
        return spineFromXml(product(QStringLiteral(R"(pages="24")"),
                               QStringLiteral(R"(<composition units="1/10mm"><spine base_width="%1"
                                              additional_width="30"/></composition>)")
                                   .arg(baseUnits / 0.85, 0, 'g', 17)));
    }

    QList<int> m_sizes;
};

TEST_F(KySpineFontTest, LargestSizeWhoseLineFits)
{
    const QList<int> sizes = KyFontSizeManager::instance()->defaultFontSizes();
    ASSERT_GE(sizes.size(), 3);
    EXPECT_EQ(spineOfWidth(0).spineMaxFontHeigth(24, QString()), sizes.first())
        << "the smallest size is given even when nothing fits";
    EXPECT_EQ(spineOfWidth(1e6).spineMaxFontHeigth(24, QString()), sizes.last());

    // Widths just at and just below each size's line: the answer's line fits
    // (unless it is the smallest size) and the next size's line does not.
    for (int i = 1; i < sizes.size(); ++i) {
        const int needed = lineSpacing(sizes.at(i));
        for (const int width : {needed, needed - 1}) {
            SCOPED_TRACE(testing::Message() << "width " << width << " for size " << sizes.at(i));
            const int answer = spineOfWidth(width).spineMaxFontHeigth(24, QString());
            const int at = sizes.indexOf(answer);
            ASSERT_GE(at, 0) << answer << " is no standard size";
            if (at > 0) {
                EXPECT_LE(lineSpacing(answer), width);
            }
            if (at + 1 < sizes.size()) {
                EXPECT_GT(lineSpacing(sizes.at(at + 1)), width);
            }
        }
    }
}

TEST_F(KySpineFontTest, ShortSizeLists)
{
    const KySpineConfig narrow = spineOfWidth(0);
    KyFontSizeManager::instance()->setDefaultFontSizes({8});
    EXPECT_EQ(narrow.spineMaxFontHeigth(24, QString()), 8);
    KyFontSizeManager::instance()->setDefaultFontSizes({});
    EXPECT_EQ(narrow.spineMaxFontHeigth(24, QString()), 0);
    EXPECT_EQ(spineOfWidth(1e6).spineMaxFontHeigth(24, QString()), 0);
}

// Widths as a product file may hold them, given straight to the spine so
// that no reader in between rounds them off.
class KySpineOfRawWidths : public KySpineConfig
{
public:
    KySpineOfRawWidths(double baseWidth, double additionalWidth)
        : KySpineConfig(KyPageCountOrganization(KyIntRange(24, 96), 2), 0, KyDistance(baseWidth), KyDistance(0.0),
                        KyDistance(additionalWidth))
    {
    }
};

struct RawWidthCase {
    const char *name;
    double baseWidth;
    double additionalWidth;
    bool largestSize;
};

void PrintTo(const RawWidthCase &c, std::ostream *os)
{
    *os << c.name;
}

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// The printable part is 0.85 of the base width; an int holds up to about
// 2.1e9, so 2.5e9 still fits and 2.6e9 no longer does.
const RawWidthCase rawWidthCases[] = {
    {"wideButInRange", 2.5e9, 0.0, true},
    {"negative", -100.0, 0.0, false},
    {"notANumber", nan, 0.0, false},
    {"infinite", inf, 0.0, false},
    {"minusInfinite", -inf, 0.0, false},
    {"justPastTheLargestInt", 2.6e9, 0.0, false},
    {"huge", 1e300, 0.0, false},
    {"hugeNegative", -1e300, 0.0, false},
    {"infiniteFoldsCancelToNotANumber", 100.0, inf, false},
};

class KySpineFontRawWidthTest : public KySpineFontTest, public ::testing::WithParamInterface<RawWidthCase>
{
};

TEST_P(KySpineFontRawWidthTest, UnusableWidthsLeaveNoRoom)
{
    const RawWidthCase &c = GetParam();
    const QList<int> sizes = KyFontSizeManager::instance()->defaultFontSizes();
    ASSERT_GE(sizes.size(), 2);
    const KySpineConfig spine = KySpineOfRawWidths(c.baseWidth, c.additionalWidth);
    EXPECT_EQ(spine.spineMaxFontHeigth(24, QString()), c.largestSize ? sizes.last() : sizes.first());
}

INSTANTIATE_TEST_SUITE_P(KySpineConfig, KySpineFontRawWidthTest, ::testing::ValuesIn(rawWidthCases),
                         [](const ::testing::TestParamInfo<RawWidthCase> &info) { return info.param.name; });

} // namespace
