#include "KyPageSizeKey.h"
#include "KyPageSizeSpec.h"
#include "KyStrictOrdering.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

KyPageContext context(KyPageTypeEnum type, KyPageAlignmentEnum alignment)
{
    return KyPageContext(KyPageType(type), KyPageAlignment(alignment));
}

TEST(KyPageSizeKeyTest, DefaultKeyHasNoPageCount)
{
    const KyPageSizeKey key;
    EXPECT_FALSE(key.isValid());
    EXPECT_EQ(key.pageCount(), -1);
    EXPECT_TRUE(key.pageType() == KyPageTypeNormalPage);
    EXPECT_TRUE(key.alignment() == KyPageAlignmentLeft);
    EXPECT_EQ(key.dump(), QStringLiteral("normalpage left -1"));
}

TEST(KyPageSizeKeyTest, Validity)
{
    struct Case {
        const char *name;
        KyPageSizeKey key;
        bool valid;
    };
    const Case cases[] = {
        {"count 0", KyPageSizeKey(context(KyPageTypeFullCover, KyPageAlignmentLeft), 0), true},
        {"count 24", KyPageSizeKey(context(KyPageTypeNormalPage, KyPageAlignmentRight), 24), true},
        {"negative count", KyPageSizeKey(context(KyPageTypeNormalPage, KyPageAlignmentRight), -2), false},
        {"no page type", KyPageSizeKey(context(KyPageTypeNone, KyPageAlignmentRight), 24), false},
        {"no alignment", KyPageSizeKey(context(KyPageTypeNormalPage, KyPageAlignmentNone), 24), false},
        {"from page type", KyPageSizeKey(KyPageType(KyPageTypeSpine), 24), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.key.isValid(), c.valid);
    }
}

TEST(KyPageSizeKeyTest, KeyFromPageTypeMatchesEveryAlignment)
{
    const KyPageSizeKey key(KyPageType(KyPageTypeFullCover), 40);
    EXPECT_EQ(int(key.alignment().value()), 127);
    EXPECT_EQ(key.pageCount(), 40);
    for (const KyPageAlignmentEnum alignment :
         {KyPageAlignmentLeft, KyPageAlignmentRight, KyPageAlignmentMiddle, KyPageAlignmentFullPage,
          KyPageAlignmentTop, KyPageAlignmentBottom, KyPageAlignmentCenter}) {
        SCOPED_TRACE(int(alignment));
        EXPECT_TRUE(key.pageContext().matchesWith(context(KyPageTypeFullCover, alignment)));
    }
}

TEST(KyPageSizeKeyTest, OrdersByPageCountThenContext)
{
    const KyPageSizeKey fewerPagesLargerType(context(KyPageTypeFullCover, KyPageAlignmentRight), 24);
    const KyPageSizeKey morePagesSmallerType(context(KyPageTypeSpine, KyPageAlignmentLeft), 28);
    EXPECT_TRUE(fewerPagesLargerType < morePagesSmallerType);
    EXPECT_FALSE(morePagesSmallerType < fewerPagesLargerType);

    const QList<KyPageSizeKey> keys = {
        KyPageSizeKey(),
        KyPageSizeKey(context(KyPageTypeNormalPage, KyPageAlignmentLeft), 24),
        KyPageSizeKey(context(KyPageTypeNormalPage, KyPageAlignmentRight), 24),
        KyPageSizeKey(context(KyPageTypeFullCover, KyPageAlignmentLeft), 24),
        KyPageSizeKey(context(KyPageTypeNormalPage, KyPageAlignmentLeft), 28),
        KyPageSizeKey(context(KyPageTypeSpine, KyPageAlignmentRight), 28),
        KyPageSizeKey(KyPageType(KyPageTypeFullCover), 24),
        KyPageSizeKey(KyPageType(KyPageTypeFullCover), 0),
        fewerPagesLargerType,
        morePagesSmallerType,
    };
    ASSERT_NO_FATAL_FAILURE(expectStrictTotalOrder(keys));

    QMap<KyPageSizeKey, int> sizes;
    for (int i = 0; i < keys.size(); ++i)
        sizes.insert(keys.at(i), i);
    EXPECT_EQ(sizes.size(), keys.size());
    EXPECT_EQ(sizes.value(KyPageSizeKey(context(KyPageTypeNormalPage, KyPageAlignmentRight), 24), -1), 2);
    EXPECT_EQ(sizes.firstKey(), KyPageSizeKey());

    EXPECT_EQ(KyPageSizeKey(context(KyPageTypeSpine, KyPageAlignmentRight), 28).dump(),
              QStringLiteral("spine right 28"));
}

TEST(KyPageSizeSpecTest, TotalSizeAndOffsetIncludeTheBleed)
{
    const KyPageSizeSpec spec(QSize(100, 200), KyMargins(1, 2, 3, 4));
    EXPECT_EQ(spec.totalSize(), QSize(107, 203));
    EXPECT_EQ(spec.topLeftOffsetOfUsablePrintArea(), QPoint(3, 1));
    EXPECT_FALSE(spec.usableSlipcaseCoverSize().isValid());

    const KyPageSizeSpec empty;
    EXPECT_FALSE(empty.usableSize().isValid());
    EXPECT_TRUE(empty.bleedMargins().allNull());
    EXPECT_FALSE(empty.usableSlipcaseCoverSize().isValid());
}

TEST(KyPageSizeSpecTest, SlipcaseCoverIsCentredVertically)
{
    KyPageSizeSpec spec(QSize(700, 1000), KyMargins(5, 5));
    EXPECT_EQ(spec.slipcaseTranslationPoint(), QPointF(0, 0));
    spec.setUsableSlipcaseCoverSize(QSize(650, 900));
    EXPECT_EQ(spec.slipcaseTranslationPoint(), QPointF(0, 50));
    spec.setUsableSlipcaseCoverSize(QSize(650, 999));
    EXPECT_EQ(spec.slipcaseTranslationPoint(), QPointF(0, 0.5));
    spec.setUsableSize(QSize(700, 800));
    EXPECT_EQ(spec.slipcaseTranslationPoint(), QPointF(0, -99.5));
}

TEST(KyPageSizeSpecTest, EqualityIgnoresTheSlipcaseCover)
{
    const KyPageSizeSpec spec(QSize(100, 200), KyMargins(1, 2, 3, 4));
    KyPageSizeSpec withSlipcase = spec;
    withSlipcase.setUsableSlipcaseCoverSize(QSize(90, 180));
    EXPECT_TRUE(withSlipcase == spec);

    const KyPageSizeSpec differing[] = {
        KyPageSizeSpec(QSize(101, 200), KyMargins(1, 2, 3, 4)),
        KyPageSizeSpec(QSize(100, 201), KyMargins(1, 2, 3, 4)),
        KyPageSizeSpec(QSize(100, 200), KyMargins(1, 2, 3, 5)),
    };
    for (const KyPageSizeSpec &other : differing) {
        EXPECT_TRUE(other != spec);
        EXPECT_FALSE(other == spec);
    }
}

} // namespace
