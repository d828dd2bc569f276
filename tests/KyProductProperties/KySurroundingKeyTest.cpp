#include "KySurroundingKey.h"

#include <gtest/gtest.h>

#include <QDebug>

namespace {

KySurroundingKey key(KyPageTypeEnum pageType, KyPageAlignmentEnum alignment, int pageIndex,
                     const char *variant = "")
{
    return KySurroundingKey(KyPageContext(KyPageType(pageType), KyPageAlignment(alignment)), pageIndex,
                            KyArticleVariants(QString::fromLatin1(variant)));
}

const KyPageTypeEnum cover = KyPageTypeCover;
const KyPageAlignmentEnum leftOrRight = KyPageAlignmentEnum(KyPageAlignmentLeft | KyPageAlignmentRight);

} // namespace

TEST(KySurroundingKeyTest, ServesMatchingPagesOrItsOwnPageIndex)
{
    const struct
    {
        const char *name;
        KySurroundingKey held;
        KySurroundingKey asked;
        bool okay;
    } cases[] = {
        {"every page, context shares bits", key(cover, leftOrRight, -1), key(KyPageTypeSpine, KyPageAlignmentLeft, 4),
         true},
        {"every page, page type differs", key(cover, leftOrRight, -1),
         key(KyPageTypeNormalPage, KyPageAlignmentLeft, 4), false},
        {"every page, alignment differs", key(cover, leftOrRight, -1), key(KyPageTypeSpine, KyPageAlignmentTop, 4),
         false},
        {"every page, same variant", key(cover, leftOrRight, -1, "c:red"),
         key(KyPageTypeSpine, KyPageAlignmentLeft, 4, "c:red"), true},
        {"every page, other variant", key(cover, leftOrRight, -1, "c:red"),
         key(KyPageTypeSpine, KyPageAlignmentLeft, 4, "c:blue"), false},
        {"every page, variant held but none asked", key(cover, leftOrRight, -1, "c:red"),
         key(KyPageTypeSpine, KyPageAlignmentLeft, 4), false},
        {"every page, variant asked but none held", key(cover, leftOrRight, -1),
         key(KyPageTypeSpine, KyPageAlignmentLeft, 4, "c:red"), false},
        {"one page, same index, nothing else alike", key(cover, KyPageAlignmentLeft, 4, "c:red"),
         key(KyPageTypeNormalPage, KyPageAlignmentBottom, 4, "c:blue"), true},
        {"one page, other index", key(cover, KyPageAlignmentLeft, 4), key(cover, KyPageAlignmentLeft, 5), false},
        {"one page, asked for every page", key(cover, KyPageAlignmentLeft, 4), key(cover, KyPageAlignmentLeft, -1),
         false},
        {"every page serves no index whatever it is", key(KyPageTypeSpine, KyPageAlignmentLeft, -1, "c:red"),
         key(KyPageTypeNormalPage, KyPageAlignmentBottom, -1, "c:blue"), true},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(entry.held.isOkayFor(entry.asked), entry.okay);
    }
}

TEST(KySurroundingKeyTest, ComparesAndPrintsAllThreeFields)
{
    const KySurroundingKey base = key(KyPageTypeNormalPage, KyPageAlignmentRight, 3, "c:red");
    EXPECT_EQ(base, key(KyPageTypeNormalPage, KyPageAlignmentRight, 3, "c:red"));
    EXPECT_NE(base, key(KyPageTypeEmptyPage, KyPageAlignmentRight, 3, "c:red"));
    EXPECT_NE(base, key(KyPageTypeNormalPage, KyPageAlignmentLeft, 3, "c:red"));
    EXPECT_NE(base, key(KyPageTypeNormalPage, KyPageAlignmentRight, 4, "c:red"));
    EXPECT_NE(base, key(KyPageTypeNormalPage, KyPageAlignmentRight, 3, "c:blue"));

    const KySurroundingKey defaultKey;
    EXPECT_EQ(defaultKey.pageIndex(), -1);
    EXPECT_FALSE(defaultKey.variant().isValid());
    EXPECT_EQ(defaultKey.pageContext(), KyPageContext());

    QString printed;
    QDebug(&printed) << base;
    const int pageType = printed.indexOf(KyPageType(KyPageTypeNormalPage).encode());
    const int alignment = printed.indexOf(KyPageAlignment(KyPageAlignmentRight).encode());
    const int index = printed.indexOf(QLatin1String("3"));
    const int variant = printed.indexOf(QLatin1String("red"));
    EXPECT_TRUE(pageType >= 0 && pageType < alignment && alignment < index && index < variant)
        << printed.toStdString();
}
