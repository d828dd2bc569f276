#include "KySizeUrlPair.h"

#include <QVector>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

KySizeUrlPair rendition(int width, int height, const char *url, KyMediaFormatEnum format = MEDIA_FORMAT_JPEG)
{
    return KySizeUrlPair(QSize(width, height), QUrl(QString::fromLatin1(url)), KyMediaFormat(format));
}

TEST(KySizeUrlPairTest, ValidOnlyWithSizeAndUrl)
{
    const KySizeUrlPair none;
    EXPECT_FALSE(none.isValid());
    EXPECT_FALSE(none.size().isValid());
    EXPECT_TRUE(none.urlToString().isEmpty());
    EXPECT_EQ(none.format(), KyMediaFormat(MEDIA_FORMAT_UNKNOWN));

    EXPECT_TRUE(rendition(640, 480, "https://store.example/a/640").isValid());
    EXPECT_FALSE(rendition(640, 480, "").isValid());
    EXPECT_FALSE(rendition(-1, -1, "https://store.example/a").isValid());

    KySizeUrlPair resized = rendition(640, 480, "https://store.example/a/640");
    resized.setSize(QSize(320, 240));
    EXPECT_EQ(resized.width(), 320);
    EXPECT_EQ(resized.height(), 240);
    EXPECT_EQ(resized.urlToString(), QStringLiteral("https://store.example/a/640"));
}

TEST(KySizeUrlPairTest, EqualityTakesEveryField)
{
    const KySizeUrlPair base = rendition(640, 480, "https://store.example/a");
    EXPECT_EQ(base, rendition(640, 480, "https://store.example/a"));
    EXPECT_NE(base, rendition(640, 481, "https://store.example/a"));
    EXPECT_NE(base, rendition(641, 480, "https://store.example/a"));
    EXPECT_NE(base, rendition(640, 480, "https://store.example/b"));
    EXPECT_NE(base, rendition(640, 480, "https://store.example/a", MEDIA_FORMAT_PNG));
}

TEST(KySizeUrlPairTest, OrderBySizeAndThePredicatesByUrlText)
{
    const KySizeUrlPair a = rendition(640, 480, "https://store.example/a");
    const KySizeUrlPair b = rendition(640, 480, "https://store.example/b");
    // Same size: equivalent for the operator, ordered by the predicates.
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_TRUE(KySizeUrlPair::isLessThan(a, b));
    EXPECT_FALSE(KySizeUrlPair::isLessThan(b, a));
    EXPECT_TRUE(KySizeUrlPair::isMoreThan(b, a));
    EXPECT_FALSE(KySizeUrlPair::isLessThan(a, a));

    // Width before height, and the URL only when both tie.
    const KySizeUrlPair narrowTall = rendition(320, 2000, "https://store.example/z");
    const KySizeUrlPair wideLow = rendition(2000, 100, "https://store.example/0");
    const KySizeUrlPair wideHigh = rendition(2000, 200, "https://store.example/0");
    EXPECT_TRUE(narrowTall < wideLow);
    EXPECT_TRUE(wideLow < wideHigh);

    QVector<KySizeUrlPair> renditions{wideHigh, b, narrowTall, wideLow, a};
    std::sort(renditions.begin(), renditions.end(), KySizeUrlPair::isLessThan);
    EXPECT_EQ(renditions, (QVector<KySizeUrlPair>{narrowTall, a, b, wideLow, wideHigh}));
    std::sort(renditions.begin(), renditions.end(), KySizeUrlPair::isMoreThan);
    EXPECT_EQ(renditions, (QVector<KySizeUrlPair>{wideHigh, wideLow, b, a, narrowTall}));
}

} // namespace
