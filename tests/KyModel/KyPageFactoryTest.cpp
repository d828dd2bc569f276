#include "KyModelTestDocument.h"
#include "KyPageFactory.h"

#include <memory>

namespace {

struct BlankPageCase
{
    const char *name;
    qint32 type;
    const char *pageClass;
};

void PrintTo(const BlankPageCase &row, std::ostream *out)
{
    *out << row.name;
}

class PageFactoryBlankPageTest : public ::testing::TestWithParam<BlankPageCase>
{
};

TEST_P(PageFactoryBlankPageTest, ClassFollowsTheFirstKindTheTypeSharesABitWith)
{
    ASSERT_NO_FATAL_FAILURE(KyModelFixtures::useTestCatalogue());
    const std::unique_ptr<KyModelFixtures::TestModel> model(KyModelFixtures::newModel(KyModelFixtures::BookArticle));
    const KyPageFactory factory(model.get());
    const KyPageType type(KyPageTypeEnum(GetParam().type));

    const std::unique_ptr<KyPage> page(factory.createBlankPage(type));
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->metaObject()->className(), GetParam().pageClass);
    EXPECT_EQ(page->type(), type);
    EXPECT_EQ(page->model(), model.get());
    // Blank: on no spread and without areas until the document takes it.
    EXPECT_EQ(page->scene(), nullptr);
    EXPECT_TRUE(page->areas().isEmpty());
}

const BlankPageCase blankPageCases[] = {
    {"slipcaseSpine", KyPageTypeSlipcaseSpine, "KyPageSlipcaseCover"},
    {"slipcaseFront", KyPageTypeSlipcaseFrontCover, "KyPageSlipcaseCover"},
    {"leather", KyPageTypeLeather, "KyPageNormalCover"},
    {"spine", KyPageTypeSpine, "KyPageNormalCover"},
    {"calendarBack", KyPageTypeCalendarCoverBack, "KyPageNormalCover"},
    // A photo inserted behind a cover is a cover as well.
    {"insertedPhoto", KyPageTypeInsertedFoto, "KyPageNormalCover"},
    {"normal", KyPageTypeNormalPage, "KyPageRegular"},
    {"empty", KyPageTypeEmptyPage, "KyPageRegular"},
    {"cardFront", KyPageTypeCardFront, "KyPageRegular"},
};

INSTANTIATE_TEST_SUITE_P(Rows, PageFactoryBlankPageTest, ::testing::ValuesIn(blankPageCases),
                         [](const ::testing::TestParamInfo<BlankPageCase> &info) { return info.param.name; });

TEST(KyPageFactoryTest, WorksWithTheDocumentsArticleUnlessGivenTheTargetOne)
{
    ASSERT_NO_FATAL_FAILURE(KyModelFixtures::useTestCatalogue());
    const std::unique_ptr<KyModelFixtures::TestModel> model(KyModelFixtures::newModel(KyModelFixtures::BookArticle));
    const KyArticle calendar = KyModelFixtures::article(KyModelFixtures::SimplexCalendarArticle);
    ASSERT_NE(calendar.articleId(), model->article().articleId());

    EXPECT_EQ(KyPageFactory(model.get()).article().articleId(), model->article().articleId());
    const KyPageFactory converting(model.get(), calendar);
    EXPECT_EQ(converting.article().articleId(), calendar.articleId());
    EXPECT_EQ(converting.model(), model.get());
}

} // namespace
