#include "KyApplicationLocale.h"
#include "KyStringHelper.h"

#include <gtest/gtest.h>

namespace {

struct OrderCase {
    const char *name;
    const char *first;
    const char *second;
    bool less;
};

const OrderCase orderCases[] = {
    {"numbers by value", "Fotobuch 9", "Fotobuch 10", true},
    {"numbers by value, reversed", "Fotobuch 10", "Fotobuch 9", false},
    {"number inside the name", "Karte 2er Set", "Karte 12er Set", true},
    {"text before the number decides", "Album 30", "Fotobuch 4", true},
    {"equal names", "Fotobuch 24", "Fotobuch 24", false},
    {"empty first", "", "Fotobuch", true},
};

class KyStringHelperTest : public ::testing::TestWithParam<QLocale>
{
protected:
    void SetUp() override
    {
        m_saved = KyApplicationLocale::instance()->locale();
        KyApplicationLocale::instance()->setLocale(GetParam());
    }
    void TearDown() override { KyApplicationLocale::instance()->setLocale(m_saved); }

private:
    QLocale m_saved;
};

TEST_P(KyStringHelperTest, NumberAwareProductNameOrder)
{
    for (const OrderCase &c : orderCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KyStringHelper::numberAwareProductNameLessThan(QString::fromUtf8(c.first),
                                                                QString::fromUtf8(c.second)),
                  c.less);
    }
}

// Every text yields one entry, so positions stay aligned with the input.
TEST(KyStringHelperConvertTest, ConvertToIntListReadsEveryNonBlankText)
{
    const QStringList texts{QStringLiteral("12"), QString(), QStringLiteral(" 7 "), QStringLiteral("abc"),
                            QStringLiteral("-3"), QStringLiteral("4x"), QStringLiteral("99999999999"),
                            QStringLiteral("0")};
    EXPECT_EQ(KyStringHelper::convertToIntList(texts), (QList<int>{12, 7, 0, -3, 0, 0, 0}));
    EXPECT_TRUE(KyStringHelper::convertToIntList({QString(), QStringLiteral(" ")}).isEmpty());
    EXPECT_TRUE(KyStringHelper::convertToIntList(QStringList()).isEmpty());
}

TEST(KyStringHelperConvertTest, StringListToIntListKeepsOnlyNumbers)
{
    const QStringList texts{QStringLiteral("12"), QString(), QStringLiteral(" 7 "), QStringLiteral("abc"),
                            QStringLiteral("-3"), QStringLiteral("4x"), QStringLiteral("99999999999"),
                            QStringLiteral("0"), QStringLiteral("+5")};
    EXPECT_EQ(KyStringHelper::stringListToIntList(texts), (QList<int>{12, 7, -3, 0, 5}));
    EXPECT_TRUE(KyStringHelper::stringListToIntList(QStringList()).isEmpty());
}

// The C locale is what a test machine or a bare system runs with.
INSTANTIATE_TEST_SUITE_P(Locales, KyStringHelperTest,
                         ::testing::Values(QLocale::c(), QLocale(QLocale::German, QLocale::Germany)),
                         [](const ::testing::TestParamInfo<QLocale> &info) {
                             return info.param.language() == QLocale::C ? std::string("C") : std::string("German");
                         });

} // namespace

TEST(KyStringHelperListTest, UniqueSortedDropsDuplicatesAndSorts)
{
    EXPECT_EQ(KyStringHelper::uniqueSorted({"Nikon", "Canon", "Nikon", "canon", "Canon"}),
              QStringList({"Canon", "Nikon", "canon"}));
    EXPECT_TRUE(KyStringHelper::uniqueSorted({}).isEmpty());
}

namespace {

struct RemoveDatesCase
{
    const char *rowName;
    const char *text;
    const char *expected;
};

void PrintTo(const RemoveDatesCase &row, std::ostream *out)
{
    *out << row.rowName;
}

const RemoveDatesCase kRemoveDatesCases[] = {
    {"isoDateInFront", "2019-07-12 Urlaub Italien", "Urlaub Italien"},
    {"germanDateBehind", "Urlaub 12.07.2019", "Urlaub"},
    {"shortGermanDate", "Geburtstag 3.5.19", "Geburtstag"},
    {"underscoredDate", "2021_12_24_Weihnachten", "Weihnachten"},
    {"monthAndYear", "Juli 2019 Rom", "Rom"},
    {"englishMonth", "Trip to Paris, March 2020", "Trip to Paris"},
    {"yearRange", "Sommer 2018-2019", "Sommer"},
    {"yearInBrackets", "Hochzeit (2015)", "Hochzeit"},
    {"onlyADate", "2019-07-12", ""},
    {"numbersThatAreNoDates", "Zimmer 12 und 3500 Fotos", "Zimmer 12 und 3500 Fotos"},
    {"yearInsideAWord", "IMG2019 Serie", "IMG2019 Serie"},
    {"invalidMonthStays", "2019-13-40 Test", "13-40 Test"},
    {"noDate", "Familie", "Familie"},
};

class KyStringHelperRemoveDatesTest : public ::testing::TestWithParam<RemoveDatesCase>
{
};

TEST_P(KyStringHelperRemoveDatesTest, RemovesDatesAndTheSeparatorsTheyLeave)
{
    EXPECT_EQ(KyStringHelper::removeDates(QString::fromUtf8(GetParam().text)).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(KyStringHelper, KyStringHelperRemoveDatesTest, ::testing::ValuesIn(kRemoveDatesCases),
                         [](const ::testing::TestParamInfo<RemoveDatesCase> &info) {
                             return std::string(info.param.rowName);
                         });

} // namespace
