#include "KyArticleClassPropertyManager.h"

#include <gtest/gtest.h>

namespace {

TEST(KyArticleClassPropertyManagerTest, RemembersThePaperPerClass)
{
    KyArticleClassPropertyManager *manager = KyArticleClassPropertyManager::instance();
    ASSERT_EQ(manager, KyArticleClassPropertyManager::instance());

    const KyArticleClass puzzle(KyArticleClassPuzzle);
    const KyArticleClass canvas(KyArticleClassCanvas);
    EXPECT_TRUE(manager->paperType(puzzle).isNull()) << "a class never set has no paper";

    manager->setPaperType(puzzle, KyFotoPaperType(KyFotoPaperTypeMatt));
    EXPECT_TRUE(manager->paperType(puzzle) == KyFotoPaperTypeMatt);
    EXPECT_TRUE(manager->paperType(canvas).isNull()) << "classes are kept apart";

    manager->setPaperType(canvas, KyFotoPaperType(KyFotoPaperTypeGlossy));
    manager->setPaperType(puzzle, KyFotoPaperType(KyFotoPaperTypeGlossy));
    EXPECT_TRUE(manager->paperType(puzzle) == KyFotoPaperTypeGlossy);
    EXPECT_TRUE(manager->paperType(KyArticleClass(KyArticleClassEnum(KyArticleClassPuzzle | KyArticleClassCanvas)))
                    .isNull())
        << "a combination is a class of its own";

    KyArticleClassProperties properties;
    EXPECT_TRUE(properties.paperType().isNull());
    properties.setPaperType(KyFotoPaperType(KyFotoPaperTypeMatt));
    EXPECT_TRUE(properties.paperType() == KyFotoPaperTypeMatt);
}

} // namespace
