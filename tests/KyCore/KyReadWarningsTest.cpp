#include "KyReadWarnings.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QThread>

#include <functional>

namespace {

struct FloodCase
{
    const char *name;
    std::function<void()> read;
    QStringList lines;
};

void PrintTo(const FloodCase &row, std::ostream *out)
{
    *out << row.name;
}

void badTokens(int count)
{
    for (int i = 0; i < count; ++i)
        KyReadWarnings::warn(QStringLiteral("bad token"), QStringLiteral("bad token %1").arg(i));
}

const FloodCase floodCases[] = {
    {"withoutAReadEachWarningIsWritten", [] { badTokens(3); }, {"bad token 0", "bad token 1", "bad token 2"}},
    {"oneKindCollapsesIntoItsFirstLine",
     [] {
         KyReadWarnings read;
         badTokens(300000);
     },
     {"bad token 0 (300000 times in this read)"}},
    {"aSingleWarningHasNoCount",
     [] {
         KyReadWarnings read;
         badTokens(1);
     },
     {"bad token 0"}},
    {"kindsKeepTheOrderTheyFirstCameIn",
     [] {
         KyReadWarnings read;
         KyReadWarnings::warn(QStringLiteral("second kind"));
         badTokens(2);
         KyReadWarnings::warn(QStringLiteral("second kind"));
         KyReadWarnings::warn(QStringLiteral("third kind"));
     },
     {"second kind (2 times in this read)", "bad token 0 (2 times in this read)", "third kind"}},
    {"innerReadsBelongToTheOutermost",
     [] {
         KyReadWarnings read;
         for (int i = 0; i < 5; ++i) {
             KyReadWarnings inner;
             badTokens(2);
         }
     },
     {"bad token 0 (10 times in this read)"}},
    {"eachReadCountsAfresh",
     [] {
         {
             KyReadWarnings first;
             badTokens(2);
         }
         KyReadWarnings second;
         badTokens(3);
     },
     {"bad token 0 (2 times in this read)", "bad token 0 (3 times in this read)"}},
};

class KyReadWarningsFloods : public ::testing::TestWithParam<FloodCase>
{
};

} // namespace

TEST_P(KyReadWarningsFloods, writeOneLinePerKindAndRead)
{
    KyTest::MessageCapture capture;
    GetParam().read();
    EXPECT_EQ(capture.warnings(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, KyReadWarningsFloods, ::testing::ValuesIn(floodCases),
                         [](const ::testing::TestParamInfo<FloodCase> &info) { return std::string(info.param.name); });

TEST(KyReadWarnings, aReadOnAnotherThreadNeitherHoldsNorCountsThisThreadsWarnings)
{
    KyTest::MessageCapture capture;
    KyReadWarnings read;
    badTokens(2);
    QThread *other = QThread::create([] { badTokens(1); });
    other->start();
    other->wait();
    delete other;
    // The other thread had no read open: its warning was written at once.
    EXPECT_EQ(capture.warnings(), QStringList{QStringLiteral("bad token 0")});
}

TEST(KyReadWarnings, excerptKeepsAShortPrefixOfLongInput)
{
    const struct
    {
        QString input;
        QString excerpt;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral("a=1"), QStringLiteral("a=1")},
        {QString(40, QLatin1Char('x')), QString(40, QLatin1Char('x'))},
        {QString(41, QLatin1Char('y')), QString(40, QLatin1Char('y')) + QStringLiteral("... (41 characters)")},
        {QString(3000000, QLatin1Char('z')), QString(40, QLatin1Char('z')) + QStringLiteral("... (3000000 characters)")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KyReadWarnings::excerpt(c.input), c.excerpt);
}
