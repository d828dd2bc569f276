#include "KyFramesPerSecond.h"
#include "KyVideoFrameIndex.h"
#include "KyVideoFrameIndexList.h"

#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QSet>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>
#include <limits>

namespace {

TEST(KyVideoFrameIndexTest, negativeNumbersNameNoFrame)
{
    EXPECT_FALSE(KyVideoFrameIndex().isValid());
    EXPECT_EQ(KyVideoFrameIndex(-5), KyVideoFrameIndex());
    EXPECT_EQ(KyVideoFrameIndex(-5).frame(), -1);
    EXPECT_TRUE(KyVideoFrameIndex(0).isValid());
    // The invalid index sorts before frame 0.
    EXPECT_LT(KyVideoFrameIndex(), KyVideoFrameIndex(0));
    EXPECT_GE(KyVideoFrameIndex(4), KyVideoFrameIndex(4));
}

TEST(KyVideoFrameIndexTest, newIndicesAreNormalisedButCompoundOperatorsAreNot)
{
    const KyVideoFrameIndex three(3);
    const KyVideoFrameIndex five(5);
    EXPECT_EQ((three - five).frame(), -1);
    EXPECT_EQ((-five).frame(), -1);
    EXPECT_EQ((three + five).frame(), 8);
    EXPECT_EQ((five * 3).frame(), 15);
    EXPECT_EQ((three * -2).frame(), -1);
    EXPECT_EQ((KyVideoFrameIndex(17) / 5).frame(), 3);
    EXPECT_EQ((KyVideoFrameIndex(17) % 5).frame(), 2);
    EXPECT_DOUBLE_EQ(KyVideoFrameIndex(17) / five, 3.0);

    KyVideoFrameIndex stored(3);
    stored -= five;
    EXPECT_EQ(stored.frame(), -2);
    EXPECT_FALSE(stored.isValid());

    KyVideoFrameIndex zero(0);
    --zero;
    EXPECT_EQ(zero.frame(), -1);
    EXPECT_FALSE(zero.isValid());

    KyVideoFrameIndex counter(7);
    EXPECT_EQ((counter++).frame(), 7);
    EXPECT_EQ(counter.frame(), 8);
    EXPECT_EQ((counter--).frame(), 8);
    EXPECT_EQ((++counter).frame(), 8);
    counter += 2;
    counter += KyVideoFrameIndex(10);
    counter *= 3;
    EXPECT_EQ(counter.frame(), 60);
    counter /= 7;
    EXPECT_EQ(counter.frame(), 8);
    counter %= 5;
    EXPECT_EQ(counter.frame(), 3);
}

TEST(KyVideoFrameIndexTest, divisionByZeroAndOverflowStayDefined)
{
    EXPECT_FALSE((KyVideoFrameIndex(9) / 0).isValid());
    EXPECT_FALSE((KyVideoFrameIndex(9) % 0).isValid());
    EXPECT_DOUBLE_EQ(KyVideoFrameIndex(9) / KyVideoFrameIndex(0), 0.0);
    KyVideoFrameIndex unchanged(9);
    unchanged /= 0;
    unchanged %= 0;
    EXPECT_EQ(unchanged.frame(), 9);

    // A sum past the int range must not wrap into a small valid frame.
    const KyVideoFrameIndex big(std::numeric_limits<int>::max());
    EXPECT_EQ((big + big).frame(), std::numeric_limits<int>::max());
    EXPECT_EQ((big * 4).frame(), std::numeric_limits<int>::max());
    KyVideoFrameIndex grown = big;
    ++grown;
    EXPECT_EQ(grown.frame(), std::numeric_limits<int>::max());
}

TEST(KyVideoFrameIndexTest, namesFramesInFileNamesAndUrls)
{
    QString name = QStringLiteral("clip.mp4");
    KyVideoFrameIndex(25).addToFilename(name);
    EXPECT_EQ(name, QStringLiteral("clip.mp4-25"));
    KyVideoFrameIndex().addToFilename(name);
    EXPECT_EQ(name, QStringLiteral("clip.mp4-25"));

    QUrl url(QStringLiteral("file:///videos/clip.mov?size=2000&b=1"));
    KyVideoFrameIndex(12).addToUrl(url);
    const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.at(0).first, QStringLiteral("size"));
    EXPECT_EQ(items.at(2), qMakePair(QStringLiteral("frame"), QStringLiteral("12")));
    EXPECT_EQ(KyVideoFrameIndex::extractFromUrl(url).frame(), 12);

    QUrl untouched(QStringLiteral("file:///videos/clip.mov"));
    KyVideoFrameIndex().addToUrl(untouched);
    EXPECT_EQ(untouched, QUrl(QStringLiteral("file:///videos/clip.mov")));
}

struct FrameUrlCase
{
    const char *name;
    const char *url;
    int frame;
};

class KyVideoFrameIndexUrlTest : public testing::TestWithParam<FrameUrlCase>
{
};

TEST_P(KyVideoFrameIndexUrlTest, extractsTheFrameItem)
{
    EXPECT_EQ(KyVideoFrameIndex::extractFromUrl(QUrl(QString::fromUtf8(GetParam().url))).frame(), GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(Urls, KyVideoFrameIndexUrlTest,
                         testing::Values(FrameUrlCase{"number", "file:///a.mp4?frame=40", 40},
                                         FrameUrlCase{"zero", "file:///a.mp4?x=1&frame=0", 0},
                                         FrameUrlCase{"notANumber", "file:///a.mp4?frame=abc", -1},
                                         FrameUrlCase{"trailingText", "file:///a.mp4?frame=4x", -1},
                                         FrameUrlCase{"negative", "file:///a.mp4?frame=-4", -1},
                                         FrameUrlCase{"empty", "file:///a.mp4?frame=", -1},
                                         FrameUrlCase{"tooLarge", "file:///a.mp4?frame=99999999999", -1},
                                         FrameUrlCase{"absent", "file:///a.mp4?time=4", -1}),
                         [](const testing::TestParamInfo<FrameUrlCase> &info) { return info.param.name; });

TEST(KyVideoFrameIndexTest, hashesByFrameNumber)
{
    const QSet<KyVideoFrameIndex> frames{KyVideoFrameIndex(3), KyVideoFrameIndex(3), KyVideoFrameIndex(-7),
                                         KyVideoFrameIndex()};
    EXPECT_EQ(frames.size(), 2);
    EXPECT_EQ(qHash(KyVideoFrameIndex(3), 0), qHash(KyVideoFrameIndex(3), 0));
    EXPECT_NE(qHash(KyVideoFrameIndex(3), 0), qHash(KyVideoFrameIndex(4), 0));
}

TEST(KyFramesPerSecondTest, nullRateAndComparisons)
{
    EXPECT_TRUE(KyFramesPerSecond().isNull());
    EXPECT_FALSE(KyFramesPerSecond().isValid());
    EXPECT_TRUE(KyFramesPerSecond(std::nan("")).isValid());
    EXPECT_EQ(KyFramesPerSecond(25), KyFramesPerSecond(25.0));
    EXPECT_NE(KyFramesPerSecond(30000.0 / 1001.0), KyFramesPerSecond(29.97));
}

TEST(KyFramesPerSecondTest, convertsFramesAndMilliseconds)
{
    const KyFramesPerSecond pal(25);
    EXPECT_EQ(pal.ms2frameIndex(1020).frame(), 26); // 25.5 rounds up
    EXPECT_EQ(pal.ms2frameIndex(1019).frame(), 25);
    EXPECT_EQ(pal.moveMs(KyVideoFrameIndex(10), 1020).frame(), 35); // 35.5 truncates
    EXPECT_EQ(pal.moveMs(KyVideoFrameIndex(10), -1020).frame(), -1);
    EXPECT_EQ(pal.moveMs(KyVideoFrameIndex(40), -1020).frame(), 14); // 14.5 truncates toward zero
    EXPECT_EQ(pal.frameIndex2ms(KyVideoFrameIndex(10)), 400);

    EXPECT_EQ(KyFramesPerSecond(30).frameIndex2ms(KyVideoFrameIndex(1)), 33);
    EXPECT_EQ(KyFramesPerSecond().frameIndex2ms(KyVideoFrameIndex(1234)), 0);
    EXPECT_EQ(KyFramesPerSecond().ms2frameIndex(5000).frame(), 0);

    const KyFramesPerSecond ntsc(30000.0 / 1001.0);
    EXPECT_EQ(ntsc.frameIndex2ms(KyVideoFrameIndex(30)), 1001);
    EXPECT_EQ(ntsc.ms2frameIndex(1001).frame(), 30);
}

TEST(KyFramesPerSecondTest, brokenRatesGiveDefinedResults)
{
    const KyFramesPerSecond notANumber(std::nan(""));
    EXPECT_EQ(notANumber.frameIndex2ms(KyVideoFrameIndex(5)), 0);
    EXPECT_FALSE(notANumber.ms2frameIndex(1000).isValid());
    EXPECT_EQ(notANumber.describe(KyVideoFrameIndex(5)), QStringLiteral("0:5,0"));

    const KyFramesPerSecond absurd(1e300);
    EXPECT_EQ(absurd.ms2frameIndex(1000).frame(), std::numeric_limits<int>::max());
    EXPECT_EQ(KyFramesPerSecond(1e-300).frameIndex2ms(KyVideoFrameIndex(5)), std::numeric_limits<int>::max());
}

TEST(KyFramesPerSecondTest, describesMinutesSecondsAndFrame)
{
    const KyFramesPerSecond pal(25);
    EXPECT_EQ(pal.describe(KyVideoFrameIndex(1234)), QStringLiteral("0:49,9"));
    EXPECT_EQ(pal.describe(KyVideoFrameIndex(1500)), QStringLiteral("1:0,0"));
    EXPECT_EQ(KyFramesPerSecond(29.97).describe(KyVideoFrameIndex(3601)), QStringLiteral("2:0,1"));
    // A rate below one frame per second counts one frame per second.
    EXPECT_EQ(KyFramesPerSecond(0.2).describe(KyVideoFrameIndex(61)), QStringLiteral("1:1,0"));
}

TEST(KyVideoFrameIndexListTest, csvForm)
{
    const KyVideoFrameIndexList list = KyVideoFrameIndexList::fromCsv(QStringLiteral("3,,7,"));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).frame(), 3);
    EXPECT_EQ(list.at(1).frame(), 7);
    EXPECT_EQ(list.toCsv(), QStringLiteral("3,7"));

    EXPECT_EQ(KyVideoFrameIndexList().toCsv(), QString());
    EXPECT_TRUE(KyVideoFrameIndexList::fromCsv(QString()).isEmpty());
    // Order and duplicates are kept; negative numbers name no frame; words
    // are no frame numbers at all.
    EXPECT_EQ(KyVideoFrameIndexList::fromCsv(QStringLiteral("9, 2,9,-4,x,5")).toCsv(), QStringLiteral("9,2,9,-1,5"));
    EXPECT_EQ((KyVideoFrameIndexList{KyVideoFrameIndex(1), KyVideoFrameIndex()}).toCsv(), QStringLiteral("1,-1"));
    EXPECT_EQ(KyVideoFrameIndexList(KyVideoFrameIndex(8)).toCsv(), QStringLiteral("8"));
}

TEST(KyVideoFrameIndexListTest, xmlAttribute)
{
    QDomDocument document = KyTest::parseXml(QStringLiteral("<strip/>"));
    QDomElement element = document.documentElement();
    EXPECT_TRUE(KyVideoFrameIndexList::decode(element).isEmpty());

    const KyVideoFrameIndexList frames{KyVideoFrameIndex(120), KyVideoFrameIndex(4), KyVideoFrameIndex(60)};
    frames.encode(element);
    EXPECT_EQ(element.attribute(QStringLiteral("frameNumbers")), QStringLiteral("120,4,60"));

    const QDomDocument reread = KyTest::parseXml(document.toString());
    EXPECT_EQ(KyVideoFrameIndexList::decode(reread.documentElement()), frames);
}

TEST(KyVideoFrameIndexListTest, hashFollowsTheOrder)
{
    EXPECT_EQ(KyVideoFrameIndexList().hash(), 0u);
    // h = (0 + 3) * 2 = 6, then (6 + 7) * 2 = 26.
    EXPECT_EQ((KyVideoFrameIndexList{KyVideoFrameIndex(3), KyVideoFrameIndex(7)}).hash(), 26u);
    EXPECT_EQ((KyVideoFrameIndexList{KyVideoFrameIndex(7), KyVideoFrameIndex(3)}).hash(), 34u);
    // At 2,000,000,000 and above the sum is not doubled.
    EXPECT_EQ((KyVideoFrameIndexList{KyVideoFrameIndex(2000000000), KyVideoFrameIndex(5)}).hash(), 2000000005u);
    // The invalid frame adds -1 in unsigned arithmetic: a huge sum, not doubled.
    EXPECT_EQ(KyVideoFrameIndexList(KyVideoFrameIndex()).hash(), 0xffffffffu);
}

} // namespace
