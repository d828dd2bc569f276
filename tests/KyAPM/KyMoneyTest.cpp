#include "KyMoney.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QLocale>

#include <limits>
#include <ostream>

// Lets failing expectations show the amount instead of raw bytes.
void PrintTo(const KyMoney &money, std::ostream *os)
{
    *os << (money.isValid() ? qPrintable(money.toString() + QLatin1Char(' ') + money.currency()) : "invalid");
}

namespace {

struct ParseCase
{
    const char *name;
    const char *text;
    bool valid;
    qint64 amount;
    const char *currency;
};

const ParseCase kParseCases[] = {
    {"wholeUnits", "7", true, 700, ""},
    {"cents", "12.99", true, 1299, ""},
    {"oneDecimalMeansTenths", "5.5", true, 550, ""},
    {"leadingZeros", "007.05", true, 705, ""},
    {"withCurrency", "12.99 EUR", true, 1299, "EUR"},
    {"negativeBelowOneUnit", "-0.5 CHF", true, -50, "CHF"},
    {"surroundingBlanks", "  3.10\t", true, 310, ""},
    {"largestAccepted", "92233720368547757.99", true, 9223372036854775799LL, ""},
    {"beyondLargest", "92233720368547758", false, 0, ""},
    {"digitsOverflowingParse", "99999999999999999999999", false, 0, ""},
    {"decimalComma", "12,99", false, 0, ""},
    {"threeDecimals", "1.234", false, 0, ""},
    {"plusSign", "+5", false, 0, ""},
    {"doubleMinus", "--5", false, 0, ""},
    {"noWholePart", ".5", false, 0, ""},
    {"pointWithoutDecimals", "5.", false, 0, ""},
    {"exponent", "1e3", false, 0, ""},
    {"lowerCaseCurrency", "12.99 eur", false, 0, ""},
    {"currencyGlued", "12.99EUR", false, 0, ""},
    {"currencyFirst", "EUR 12.99", false, 0, ""},
    {"twoLetterCurrency", "12.99 EU", false, 0, ""},
    {"words", "zwölf Euro", false, 0, ""},
};

class KyMoneyParseTest : public ::testing::TestWithParam<ParseCase>
{
};

} // namespace

TEST_P(KyMoneyParseTest, readsMoneyText)
{
    const ParseCase &c = GetParam();
    const KyMoney money = KyMoney::fromXmlAttribute(QString::fromUtf8(c.text));
    EXPECT_EQ(money.isValid(), c.valid);
    EXPECT_EQ(money.amount(), c.amount);
    EXPECT_EQ(money.currency(), QString::fromLatin1(c.currency));
    if (c.valid) {
        // What toString writes must read back to the same money.
        const QString written = money.toString() + QLatin1Char(' ') + money.currency();
        EXPECT_EQ(KyMoney::fromXmlAttribute(written), money) << qPrintable(written);
    }
}

INSTANTIATE_TEST_SUITE_P(KyMoney, KyMoneyParseTest, ::testing::ValuesIn(kParseCases),
                         [](const ::testing::TestParamInfo<ParseCase> &info) { return info.param.name; });

TEST(KyMoney, emptyOrAbsentTextGivesTheDefaultAmount)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QStringLiteral(
        "<order price=\"4.20 EUR\" blank=\"  \"><bill_sum>99.00 EUR</bill_sum><bill_sum>1.00 EUR</bill_sum>"
        "<coupon_sum/></order>")));
    const QDomElement order = document.documentElement();

    EXPECT_EQ(KyMoney::fromXmlAttribute(order, QStringLiteral("price")), KyMoney(420, QStringLiteral("EUR")));
    EXPECT_EQ(KyMoney::fromXmlAttribute(order, QStringLiteral("missing"), 250), KyMoney(250));
    EXPECT_EQ(KyMoney::fromXmlAttribute(order, QStringLiteral("blank"), 250), KyMoney(250));
    EXPECT_EQ(KyMoney::fromXmlAttribute(QString(), 0), KyMoney());

    // The first child of that name counts.
    EXPECT_EQ(KyMoney::fromXmlTag(order, QStringLiteral("bill_sum")), KyMoney(9900, QStringLiteral("EUR")));
    EXPECT_EQ(KyMoney::fromXmlTag(order, QStringLiteral("coupon_sum"), 7), KyMoney(7));
    EXPECT_EQ(KyMoney::fromXmlTag(order, QStringLiteral("missing"), 7), KyMoney(7));
    EXPECT_EQ(KyMoney::fromXmlTag(order.firstChildElement()), KyMoney(9900, QStringLiteral("EUR")));
    EXPECT_EQ(KyMoney::fromXmlTag(QDomElement()), KyMoney());
}

namespace {

struct TextCase
{
    const char *name;
    KyMoney money;
    const char *plain;
    const char *german;
    const char *germanWithoutCurrency;
};

const TextCase kTextCases[] = {
    {"cents", KyMoney(1299, QStringLiteral("EUR")), "12.99", "12,99 EUR", "12,99"},
    {"zeroPaddedCents", KyMoney(705, QStringLiteral("EUR")), "7.05", "7,05 EUR", "7,05"},
    {"negativeBelowOneUnit", KyMoney(-50, QStringLiteral("CHF")), "-0.50", "-0,50 CHF", "-0,50"},
    {"thousandsGrouped", KyMoney(123456789, QStringLiteral("EUR")), "1234567.89", "1.234.567,89 EUR",
     "1.234.567,89"},
    {"beyondDoublePrecision", KyMoney(9007199254740993LL, QStringLiteral("EUR")), "90071992547409.93",
     "90.071.992.547.409,93 EUR", "90.071.992.547.409,93"},
    {"withoutCurrency", KyMoney(5), "0.05", "0,05", "0,05"},
    {"invalid", KyMoney::invalid(), "", "", ""},
};

class KyMoneyTextTest : public ::testing::TestWithParam<TextCase>
{
protected:
    void SetUp() override
    {
        m_previous = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

} // namespace

TEST_P(KyMoneyTextTest, writesPlainAndLocaleText)
{
    const TextCase &c = GetParam();
    EXPECT_EQ(c.money.toString(), QString::fromUtf8(c.plain));
    EXPECT_EQ(c.money.fullText(), QString::fromUtf8(c.german));
    EXPECT_EQ(c.money.fullText(false), QString::fromUtf8(c.germanWithoutCurrency));
}

INSTANTIATE_TEST_SUITE_P(KyMoney, KyMoneyTextTest, ::testing::ValuesIn(kTextCases),
                         [](const ::testing::TestParamInfo<TextCase> &info) { return info.param.name; });

TEST(KyMoney, fullTextFollowsTheDefaultLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString english = KyMoney(123456, QStringLiteral("USD")).fullText();
    QLocale::setDefault(previous);
    EXPECT_EQ(english, QStringLiteral("1,234.56 USD"));
}

TEST(KyMoney, fullTextFlags)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct
    {
        const char *name;
        qint64 amount;
        bool withCurrency;
        bool withGroupSeparator;
        bool withPlusSign;
        const char *expected;
    } rows[] = {
        {"everything", 123456, true, true, true, "+1,234.56 EUR"},
        {"noGrouping", 123456, true, false, false, "1234.56 EUR"},
        {"bare", 123456, false, false, false, "1234.56"},
        {"plusNotOnZero", 0, false, true, true, "0.00"},
        {"minusStays", -5, false, true, true, "-0.05"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(KyMoney(row.amount, QStringLiteral("EUR")).fullText(row.withCurrency, row.withGroupSeparator,
                                                                       row.withPlusSign),
                  QString::fromLatin1(row.expected));
    }
    QLocale::setDefault(previous);
}

namespace {

struct SumCase
{
    const char *name;
    KyMoney a;
    KyMoney b;
    KyMoney sum;
};

const SumCase kSumCases[] = {
    {"sameCurrency", KyMoney(100, QStringLiteral("EUR")), KyMoney(250, QStringLiteral("EUR")),
     KyMoney(350, QStringLiteral("EUR"))},
    {"zeroStartTakesCurrency", KyMoney(), KyMoney(499, QStringLiteral("CHF")), KyMoney(499, QStringLiteral("CHF"))},
    {"bareAmountTakesCurrency", KyMoney(499, QStringLiteral("CHF")), KyMoney(1), KyMoney(500, QStringLiteral("CHF"))},
    {"negativeAmount", KyMoney(100, QStringLiteral("EUR")), KyMoney(-300, QStringLiteral("EUR")),
     KyMoney(-200, QStringLiteral("EUR"))},
    {"differentCurrencies", KyMoney(100, QStringLiteral("EUR")), KyMoney(100, QStringLiteral("CHF")),
     KyMoney::invalid()},
    {"invalidStaysInvalid", KyMoney::invalid(), KyMoney(100, QStringLiteral("EUR")), KyMoney::invalid()},
    {"overflow", KyMoney(std::numeric_limits<qint64>::max(), QStringLiteral("EUR")),
     KyMoney(1, QStringLiteral("EUR")), KyMoney::invalid()},
};

class KyMoneySumTest : public ::testing::TestWithParam<SumCase>
{
};

} // namespace

TEST_P(KyMoneySumTest, addsOnlyMatchingCurrencies)
{
    const SumCase &c = GetParam();
    const KyMoney sum = c.a + c.b;
    EXPECT_EQ(sum.isValid(), c.sum.isValid());
    EXPECT_EQ(sum.amount(), c.sum.amount());
    EXPECT_EQ(sum.currency(), c.sum.currency());

    KyMoney accumulated = c.a;
    accumulated += c.b;
    EXPECT_EQ(accumulated.isValid(), c.sum.isValid());
    EXPECT_EQ(accumulated.amount(), c.sum.amount());
    EXPECT_EQ(accumulated.currency(), c.sum.currency());
}

INSTANTIATE_TEST_SUITE_P(KyMoney, KyMoneySumTest, ::testing::ValuesIn(kSumCases),
                         [](const ::testing::TestParamInfo<SumCase> &info) { return info.param.name; });

namespace {

enum class Order { Less, Equal, Greater, Unordered, BothInvalid };

struct CompareCase
{
    const char *name;
    KyMoney a;
    KyMoney b;
    Order order;
};

const CompareCase kCompareCases[] = {
    {"lessSameCurrency", KyMoney(100, QStringLiteral("EUR")), KyMoney(200, QStringLiteral("EUR")), Order::Less},
    {"greaterSameCurrency", KyMoney(-100, QStringLiteral("EUR")), KyMoney(-200, QStringLiteral("EUR")),
     Order::Greater},
    {"equalWithBareAmount", KyMoney(200, QStringLiteral("CHF")), KyMoney(200), Order::Equal},
    {"incrediblyMuchAboveForeignPrice", KyMoney::incrediblyMuch(), KyMoney(99999999, QStringLiteral("CHF")),
     Order::Greater},
    {"differentCurrencies", KyMoney(100, QStringLiteral("EUR")), KyMoney(100, QStringLiteral("CHF")),
     Order::Unordered},
    {"invalidAgainstZero", KyMoney::invalid(), KyMoney(), Order::Unordered},
    {"bothInvalid", KyMoney::invalid(), KyMoney::invalid(), Order::BothInvalid},
};

class KyMoneyCompareTest : public ::testing::TestWithParam<CompareCase>
{
};

} // namespace

TEST_P(KyMoneyCompareTest, allOperatorsAgree)
{
    const CompareCase &c = GetParam();
    const bool less = c.order == Order::Less;
    const bool greater = c.order == Order::Greater;
    const bool equal = c.order == Order::Equal || c.order == Order::BothInvalid;
    const bool orderedEqual = c.order == Order::Equal;

    EXPECT_EQ(c.a < c.b, less);
    EXPECT_EQ(c.a > c.b, greater);
    EXPECT_EQ(c.a <= c.b, less || orderedEqual);
    EXPECT_EQ(c.a >= c.b, greater || orderedEqual);
    EXPECT_EQ(c.a == c.b, equal);
    EXPECT_EQ(c.a != c.b, !equal);
    // And the same seen from the other side.
    EXPECT_EQ(c.b > c.a, less);
    EXPECT_EQ(c.b < c.a, greater);
    EXPECT_EQ(c.b == c.a, equal);
}

INSTANTIATE_TEST_SUITE_P(KyMoney, KyMoneyCompareTest, ::testing::ValuesIn(kCompareCases),
                         [](const ::testing::TestParamInfo<CompareCase> &info) { return info.param.name; });

TEST(KyMoney, priceStatesOfSpecialAmounts)
{
    struct Row
    {
        const char *name;
        KyMoney money;
        bool valid;
        bool null;
        bool hasPrice;
    };
    const Row rows[] = {
        {"default", KyMoney(), true, true, true},
        {"price", KyMoney(1299, QStringLiteral("EUR")), true, false, true},
        {"noPriceMarker", KyMoney(-1), true, false, false},
        {"invalid", KyMoney::invalid(), false, true, false},
        {"mixedSum", KyMoney(1, QStringLiteral("EUR")) + KyMoney(1, QStringLiteral("CHF")), false, true, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.money.isValid(), row.valid);
        EXPECT_EQ(row.money.isNull(), row.null);
        EXPECT_EQ(row.money.hasPrice(), row.hasPrice);
    }
}
