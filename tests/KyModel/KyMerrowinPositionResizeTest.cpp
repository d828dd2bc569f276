#include "KyMerrowinPosition.h"
#include "KyPage.h"
#include "KyScene.h"
#include "KySizeConstraint.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// One page of 2000 x 1500 on a spread of its own.
class KyMerrowinPositionResizeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        page = new KyPage(KyPageTypeNormalPage, QSize(2000, 1500));
        spread->addPages(KyPageList(page));
    }

    std::unique_ptr<KyScene> spread = std::make_unique<KyScene>(true);
    KyPage *page = nullptr;
};

} // namespace

TEST_F(KyMerrowinPositionResizeTest, ResizeKeepsTopLeftRotationAndZAndLeavesTheOriginal)
{
    KyMerrowinPosition original(page, KyRotatedRect(QRectF(100, 200, 300, 100), KyAngle(30)), 7);
    const KySizeConstraint constraint(QSizeF(50, 50), QSizeF(1000, 1000));

    const KyMerrowinPosition resized = original.resized(QSizeF(4000, 1000), constraint);
    EXPECT_EQ(resized.rectF(), QRectF(100, 200, 1000, 250));
    EXPECT_EQ(resized.rotation(), KyAngle(30));
    EXPECT_EQ(resized.zPosition(), 7);
    EXPECT_EQ(resized.page(), page);
    EXPECT_EQ(original.rectF(), QRectF(100, 200, 300, 100));

    original.resize(QSizeF(10, 20), constraint);
    EXPECT_EQ(original.rectF(), QRectF(100, 200, 50, 100));
}

TEST_F(KyMerrowinPositionResizeTest, ConstrainBringsTheCurrentSizeIntoRange)
{
    KyMerrowinPosition position(page, KyRotatedRect(QRectF(10, 10, 20, 5)), 1);
    position.constrain(KySizeConstraint(QSizeF(100, 100), QSizeF(500, 500)));
    EXPECT_EQ(position.rectF(), QRectF(10, 10, 400, 100));

    // Without a constraint every size stays, also a tiny one.
    position.resize(QSizeF(0.25, 3), KySizeConstraint());
    EXPECT_EQ(position.rectF(), QRectF(10, 10, 0.25, 3));

    // A size equal but for rounding noise is not applied.
    const QRectF before(10, 10, 1.0 / 3.0, 3);
    position.setRect(before);
    position.resize(QSizeF(1.0 / 3.0 + 1e-17, 3), KySizeConstraint());
    EXPECT_EQ(position.rectF(), before);
}
