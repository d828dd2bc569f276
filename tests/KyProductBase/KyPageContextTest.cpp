#include "KyPageContext.h"

#include <gtest/gtest.h>

#include <QDebug>

TEST(KyPageContextTest, DefaultIsTheLeftHalfOfANormalPage)
{
    const KyPageContext context;
    EXPECT_EQ(context.pageType().value(), KyPageTypeNormalPage);
    EXPECT_EQ(context.alignment().value(), KyPageAlignmentLeft);
    EXPECT_TRUE(context.isValid());
    EXPECT_EQ(context.dump(), "normalpage left");
    EXPECT_TRUE(context.matchesWith(KyPageContext(KyPageType(KyPageTypeAll), KyPageAlignment(KyPageAlignmentEnum(0x7F)))));
}

TEST(KyPageContextTest, ValidOnlyWithBothParts)
{
    EXPECT_FALSE(KyPageContext(KyPageType(), KyPageAlignment(KyPageAlignmentLeft)).isValid());
    EXPECT_FALSE(KyPageContext(KyPageType(KyPageTypeSpine), KyPageAlignment()).isValid());
}

TEST(KyPageContextTest, MatchingNeedsACommonBitInBothParts)
{
    const KyPageContext coverLeft{KyPageType(KyPageTypeCover), KyPageAlignment(KyPageAlignmentLeft)};
    EXPECT_TRUE(coverLeft.hasPageType(KyPageType(KyPageTypeSpine)));
    EXPECT_FALSE(coverLeft.hasPageType(KyPageType(KyPageTypeNormalPage)));
    EXPECT_TRUE(coverLeft.hasAlignment(KyPageAlignment(KyPageAlignmentEnum(KyPageAlignmentLeft | KyPageAlignmentTop))));
    EXPECT_FALSE(coverLeft.hasAlignment(KyPageAlignment(KyPageAlignmentRight)));

    EXPECT_TRUE(coverLeft.matchesWith(KyPageContext(KyPageType(KyPageTypeLeather), KyPageAlignment(KyPageAlignmentLeft))));
    EXPECT_FALSE(coverLeft.matchesWith(KyPageContext(KyPageType(KyPageTypeLeather), KyPageAlignment(KyPageAlignmentRight))));
    EXPECT_FALSE(coverLeft.matchesWith(KyPageContext(KyPageType(KyPageTypeNormalPage), KyPageAlignment(KyPageAlignmentLeft))));
}

TEST(KyPageContextTest, OrdersByPageTypeThenAlignment)
{
    // Ascending.
    const QList<KyPageContext> sorted = {
        {KyPageType(KyPageTypeSpine), KyPageAlignment(KyPageAlignmentLeft)},
        {KyPageType(KyPageTypeSpine), KyPageAlignment(KyPageAlignmentCenter)},
        {KyPageType(KyPageTypeNormalPage), KyPageAlignment(KyPageAlignmentLeft)},
        {KyPageType(KyPageTypeNormalPage), KyPageAlignment(KyPageAlignmentRight)},
        {KyPageType(KyPageTypeCover), KyPageAlignment(KyPageAlignmentNone)},
    };
    for (int i = 0; i < sorted.size(); ++i) {
        for (int j = 0; j < sorted.size(); ++j) {
            SCOPED_TRACE(qPrintable(sorted[i].dump() + QStringLiteral(" vs ") + sorted[j].dump()));
            EXPECT_EQ(sorted[i] < sorted[j], i < j);
            EXPECT_EQ(sorted[i] == sorted[j], i == j);
        }
    }
}

TEST(KyPageContextTest, DumpShowsKeywords)
{
    const KyPageContext combined(KyPageType(KyPageTypeEnum(KyPageTypeSpine | KyPageTypeNormalPage)),
                                 KyPageAlignment(KyPageAlignmentMiddle));
    EXPECT_EQ(combined.dump(), " middle");

    QString text;
    QDebug(&text) << KyPageContext(KyPageType(KyPageTypeCover), KyPageAlignment(KyPageAlignmentRight));
    EXPECT_EQ(text.trimmed(), "cover right");
}
