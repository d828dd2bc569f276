#include "KyDesignStyleReferencePoint.h"
#include "KyModelTestDocument.h"
#include "KyScene.h"
#include "KyUsedDesignStyle.h"

#include <gtest/gtest.h>

#include <memory>

using namespace KyModelFixtures;

TEST(KyPageDesignStyleTest, TheUsedStyleIsKeptAndNamedByItsId)
{
    KyPage page(KyPageType(KyPageTypeNormalPage), QSize(1000, 1000));
    EXPECT_FALSE(page.hasDesignStyle());
    EXPECT_EQ(page.usedDesignStyle(), KyUsedDesignStyle());

    page.setUsedDesignStyle(KyUsedDesignStyle(KyDesignElementID(4711)));
    EXPECT_TRUE(page.hasDesignStyle());
    EXPECT_EQ(page.designStyleID(), KyDesignElementID(4711));
    EXPECT_EQ(page.usedDesignStyle().designElementId(), KyDesignElementID(4711));

    page.setUsedDesignStyle(KyUsedDesignStyle());
    EXPECT_FALSE(page.hasDesignStyle());
}

namespace {

struct ReferencePointRow
{
    const char *name;
    int sceneIndex;
    bool rightPage;
    int pageIndex;
    int doublePageIndex;
};

// A two-page spread of a hard-cover book with a spine; the pages belong to
// the book's document without being counted among its pages.
class KyPageReferencePointTest : public ::testing::TestWithParam<ReferencePointRow>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useTestCatalogue());
        model.reset(newModel(BookArticle));
        spread->addPages(KyPageList({newPage(model.get(), KyPageTypeNormalPage),
                                     newPage(model.get(), KyPageTypeNormalPage)}));
    }

    std::unique_ptr<TestModel> model;
    std::unique_ptr<KyScene> spread = std::make_unique<KyScene>(true);
};

} // namespace

TEST_P(KyPageReferencePointTest, PageAndDoublePageIndices)
{
    const ReferencePointRow &row = GetParam();
    const KyArticle book = model->article();
    ASSERT_TRUE(book.hasSpine());
    ASSERT_TRUE(book.coverType().isRegularCover());

    KyPage *page = spread->pages().at(row.rightPage ? 1 : 0);
    const KyDesignStyleReferencePoint point = page->createReferencePoint(row.sceneIndex, 7);
    EXPECT_EQ(point.page(), row.pageIndex);
    EXPECT_EQ(point.scene(), row.doublePageIndex);
    EXPECT_EQ(point.cluster(), 0);
    EXPECT_EQ(point.coverType(), book.coverType());
    EXPECT_EQ(point.alternativeSceneIndex(), 7);
}

// Behind the cover the pages count on from the regular cover's own page.
INSTANTIATE_TEST_SUITE_P(
    Rows, KyPageReferencePointTest,
    ::testing::Values(ReferencePointRow{"firstSpreadLeft", 0, false, 0, -1},
                      ReferencePointRow{"firstSpreadRightBehindTheSpine", 0, true, 2, 0},
                      ReferencePointRow{"thirdSpreadLeft", 2, false, 5, 2},
                      ReferencePointRow{"thirdSpreadRight", 2, true, 6, 2}),
    [](const ::testing::TestParamInfo<ReferencePointRow> &info) { return std::string(info.param.name); });

namespace {

// Opens the page index a style's area definitions are looked up by.
class KyPageIndexTestPage : public KyPage
{
public:
    using KyPage::KyPage;
    using KyPage::createPageIndex;
};

} // namespace

TEST(KyPageCreatePageIndexTest, InnerPagesCountByTheirSpreadCoversByTheirDocument)
{
    KyScene spread(true);
    auto *leftPage = new KyPageIndexTestPage(KyPageType(KyPageTypeNormalPage), QSize(1000, 1000));
    auto *rightPage = new KyPageIndexTestPage(KyPageType(KyPageTypeNormalPage), QSize(1000, 1000));
    spread.addPages(KyPageList({leftPage, rightPage}));
    EXPECT_EQ(leftPage->createPageIndex(3), 7);
    EXPECT_EQ(rightPage->createPageIndex(3), 8);
    EXPECT_EQ(leftPage->createPageIndex(0), 1);

    // A cover is addressed by its place in the document; outside one it has none.
    KyPageIndexTestPage cover(KyPageType(KyPageTypeFullCover), QSize(1000, 1000));
    EXPECT_EQ(cover.createPageIndex(3), -1);
}
