#include "KyMargins.h"
#include "KyMerrowinPosition.h"
#include "KyModelTestDocument.h"
#include "KyScene.h"

#include <gtest/gtest.h>

#include <memory>

using namespace KyModelFixtures;

namespace {

enum : int {
    // Table calendar with a bleed of 30: two pages one above the other,
    // printed back to back.
    TableCalendarArticle = 9301,
    // A book with the same bleed.
    BookWithBleedArticle = 9202,
};

struct SeamRow
{
    const char *name;
    int articleId;
    // Placed on the upper page reaching down, or on the lower reaching up.
    bool fromUpperPage;
    // How far it reaches across the seam: a share of the bleed margin there.
    double reachInBleeds;
    KyAreaIntersect expected;
};

// Two pages of the article one above the other; an area lies on one of them
// and reaches a little across the seam into the other.
class KyMerrowinPositionSeamTest : public ::testing::TestWithParam<SeamRow>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useTestCatalogue());
        model.reset(newModel(GetParam().articleId));
        spread->addPages(KyPageList({newPage(model.get(), KyPageTypeNormalPage),
                                     newPage(model.get(), KyPageTypeNormalPage)}));
    }

    std::unique_ptr<TestModel> model;
    std::unique_ptr<KyScene> spread = std::make_unique<KyScene>(false);
};

} // namespace

TEST_P(KyMerrowinPositionSeamTest, AreaReachingAcrossTheSeam)
{
    const SeamRow &row = GetParam();
    KyPage *upper = spread->pages().at(0);
    KyPage *lower = spread->pages().at(1);
    const int upperHeight = upper->usableSize().height();
    ASSERT_GT(upperHeight, 400);

    // The bleed across the seam is that of the page the area reaches into's
    // neighbour: the upper page's bottom bleed, or the lower page's top bleed.
    const int bleed = row.fromUpperPage ? upper->bleedMargins().bottom() : lower->bleedMargins().top();
    ASSERT_GT(bleed, 0);
    const double reach = row.reachInBleeds * bleed;

    const QRectF rect = row.fromUpperPage ? QRectF(100, upperHeight - 200, 400, 200 + reach)
                                          : QRectF(100, -reach, 400, 200 + reach);
    const KyMerrowinPosition area(row.fromUpperPage ? upper : lower, KyRotatedRect(rect), 1);
    KyPage *other = row.fromUpperPage ? lower : upper;
    KyPage *own = row.fromUpperPage ? upper : lower;

    EXPECT_EQ(area.intersects(other), row.expected);
    EXPECT_EQ(area.intersects(own), KyAreaIntersectCenterInside);
    // Reaching only into the bleed, the area is not on the other page.
    EXPECT_EQ(area.pages(), row.expected == KyAreaIntersectBleed ? KyPageList(own) : KyPageList({upper, lower}));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KyMerrowinPositionSeamTest,
    ::testing::Values(SeamRow{"calendarDownIntoTheBleed", TableCalendarArticle, true, 0.5, KyAreaIntersectBleed},
                      SeamRow{"calendarDownToTheBleedsEdge", TableCalendarArticle, true, 1.0, KyAreaIntersectBleed},
                      SeamRow{"calendarDownBeyondTheBleed", TableCalendarArticle, true, 1.5,
                              KyAreaIntersectOverlapping},
                      SeamRow{"calendarUpIntoTheBleed", TableCalendarArticle, false, 0.5, KyAreaIntersectBleed},
                      SeamRow{"calendarUpBeyondTheBleed", TableCalendarArticle, false, 1.5, KyAreaIntersectOverlapping},
                      // Only table calendars print their pages back to back.
                      SeamRow{"bookIntoTheBleed", BookWithBleedArticle, true, 0.5, KyAreaIntersectOverlapping}),
    [](const ::testing::TestParamInfo<SeamRow> &info) { return std::string(info.param.name); });
