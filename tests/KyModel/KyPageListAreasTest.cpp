#include "KyAreaAbstractList.h"
#include "KyFotoList.h"
#include "KyMerrowinPosition.h"
#include "KyModelTestDocument.h"
#include "KyPageKindsSupport.h"
#include "KyScene.h"
#include "KyTestArea.h"

#include <QFileInfo>

#include <memory>

using namespace KyModelFixtures;

namespace {

// A test area that shows one photo.
class KyPageListPhotoArea : public KyTestArea
{
public:
    KyPageListPhotoArea(const KyMerrowinPosition &position, const KyFoto &shown)
        : KyTestArea(position, KyAreaAbility(KyAreaAbilityAll), KyAreaType(KyAreaTypeImageArea))
        , m_foto(shown)
    {
    }
    KyFoto foto() const override { return m_foto; }

private:
    KyFoto m_foto;
};

// A book of five inner pages of 3000 x 2000 in the spreads [1 2] [3 4] [5],
// each spread starting on a left page. The pages own the areas put on them.
class KyPageListAreasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useTestCatalogue());
        m_model.reset(newModel(BookArticle));
        m_model->appendPages(KyPageKindsSupport::newPagesOfKind(
            m_model.get(), {KyPageTypeNormalPage, KyPageTypeNormalPage, KyPageTypeNormalPage, KyPageTypeNormalPage,
                            KyPageTypeNormalPage}));
        pages = m_model->pages();
        ASSERT_EQ(pages.size(), 5);
        ASSERT_EQ(pages[1]->scene(), pages[0]->scene());
        ASSERT_EQ(pages[3]->scene(), pages[2]->scene());
        ASSERT_EQ(pages[4]->scene()->countPages(), 1);
    }

    KyTestArea *putOn(int page, const QRectF &rect, KyAreaTypeEnum type, bool empty = false)
    {
        auto *area = new KyTestArea(KyMerrowinPosition(pages[page], KyRotatedRect(rect), 1),
                                    KyAreaAbility(KyAreaAbilityAll), KyAreaType(type));
        area->empty = empty;
        pages[page]->appendArea(area, false);
        return area;
    }

    KyTestArea *photo(int page, const QRectF &rect, bool empty = false)
    {
        return putOn(page, rect, KyAreaTypeImageArea, empty);
    }

    std::unique_ptr<TestModel> m_model;
    KyPageList pages;
};

} // namespace

TEST_F(KyPageListAreasTest, UsedAndEmptyPagesAreCountedFromEitherEnd)
{
    const KyPageList noPages;
    EXPECT_EQ(noPages.countUsedPagesFromFront(), 0);
    EXPECT_EQ(noPages.countEmptyPagesFromEnd(), 0);
    EXPECT_TRUE(noPages.hasOnlyEmptyPages());
    EXPECT_EQ(pages.countUsedPagesFromFront(), 0);
    EXPECT_EQ(pages.countEmptyPagesFromEnd(), 5);
    EXPECT_TRUE(pages.hasOnlyEmptyPages());

    // Used, empty, used, empty, empty: an empty frame leaves a page empty.
    putOn(0, QRectF(100, 100, 400, 300), KyAreaTypeTextArea);
    photo(1, QRectF(100, 100, 400, 300), true);
    photo(2, QRectF(100, 100, 400, 300));
    EXPECT_EQ(pages.countUsedPagesFromFront(), 3);
    EXPECT_EQ(pages.countEmptyPagesFromEnd(), 2);
    EXPECT_FALSE(pages.hasOnlyEmptyPages());
    EXPECT_TRUE(KyPageList({pages[1], pages[3]}).hasOnlyEmptyPages());

    // An image background is the user's content, even before a photo.
    putOn(4, QRectF(0, 0, 3000, 2000), KyAreaTypeImageBackgroundArea, true);
    EXPECT_EQ(pages.countUsedPagesFromFront(), 5);
    EXPECT_EQ(pages.countEmptyPagesFromEnd(), 0);
    EXPECT_TRUE(pages.hasImageBackground());
    EXPECT_FALSE(KyPageList(pages.mid(0, 4)).hasImageBackground());
}

TEST_F(KyPageListAreasTest, ContentQuestionsLookAtFilledAreasOfTheKind)
{
    KyTestArea *emptyPhoto = photo(0, QRectF(100, 100, 400, 300), true);
    KyTestArea *text = putOn(3, QRectF(100, 100, 400, 300), KyAreaTypeTextArea);

    EXPECT_FALSE(pages.hasContentOfType(KyAreaTypeImageArea));
    EXPECT_TRUE(pages.hasContentOfType(KyAreaTypeTextArea));
    EXPECT_FALSE(KyPageList(pages.mid(0, 3)).hasContentOfType(KyAreaTypeTextArea));
    EXPECT_EQ(pages.firstEmptyArea(KyAreaTypeImageArea), emptyPhoto);
    EXPECT_EQ(pages.firstEmptyArea(KyAreaTypeTextArea), nullptr);

    const KyAreaAbstractList all = pages.areas(KyAreaTypeAllAreaTypes);
    EXPECT_EQ(all.size(), 2);
    EXPECT_TRUE(all.contains(emptyPhoto));
    EXPECT_TRUE(all.contains(text));
}

TEST_F(KyPageListAreasTest, AreasAcrossTwoPagesAreListedOnce)
{
    // Centred on the fold of the first spread.
    KyTestArea *panorama = photo(0, QRectF(2500, 500, 1000, 500));
    KyTestArea *small = photo(1, QRectF(100, 100, 200, 200));

    EXPECT_EQ(pages.intersectingAreas(KyAreaIntersectOnPage), KyAreaAbstractList({panorama, small}));
    EXPECT_EQ(KyPageList({pages[1], pages[0]}).intersectingAreas(KyAreaIntersectOnPage),
              KyAreaAbstractList({panorama, small}));
    EXPECT_EQ(KyPageList::intersectingPages(KyAreaAbstractList({small, nullptr, panorama, small})),
              KyPageList({pages[1], pages[0]}));
    EXPECT_TRUE(KyPageList::intersectingPages(KyAreaAbstractList()).isEmpty());
}

TEST_F(KyPageListAreasTest, FindAreasTakesSpreadsWholeFromALeftPage)
{
    KyTestArea *onFirst = photo(0, QRectF(100, 100, 400, 300));
    // Lies on the first page's spread but has its centre on the second page.
    KyTestArea *acrossFold = photo(0, QRectF(2800, 100, 1000, 300));
    KyTestArea *onSecond = photo(1, QRectF(100, 100, 400, 300));
    KyTestArea *onThird = photo(2, QRectF(100, 100, 400, 300));
    KyTestArea *emptyOnFourth = photo(3, QRectF(100, 100, 400, 300), true);
    KyTestArea *onFifth = photo(4, QRectF(100, 100, 400, 300));
    putOn(4, QRectF(600, 100, 400, 300), KyAreaTypeTextArea);
    // Belongs to the second spread but lies on none of its pages: only a
    // search over the whole spread finds it.
    KyTestArea *offThePages = photo(2, QRectF(-1500, 100, 400, 300));

    const KyAreaAbstractList fromStart =
        pages.findAreas(pages[0], KyAreaTypeImageArea, KyAreaContentFilterStatusFilled);
    EXPECT_EQ(fromStart.size(), 6);
    for (KyAreaAbstract *area :
         {static_cast<KyAreaAbstract *>(onFirst), static_cast<KyAreaAbstract *>(acrossFold),
          static_cast<KyAreaAbstract *>(onSecond), static_cast<KyAreaAbstract *>(onThird),
          static_cast<KyAreaAbstract *>(onFifth), static_cast<KyAreaAbstract *>(offThePages)})
        EXPECT_TRUE(fromStart.contains(area));

    // From a right page: that page alone, then whole spreads again.
    const KyAreaAbstractList fromRight =
        pages.findAreas(pages[1], KyAreaTypeImageArea, KyAreaContentFilterStatusAll);
    EXPECT_EQ(fromRight.size(), 6);
    EXPECT_FALSE(fromRight.contains(onFirst));
    EXPECT_TRUE(fromRight.contains(acrossFold));
    EXPECT_TRUE(fromRight.contains(emptyOnFourth));
    EXPECT_TRUE(fromRight.contains(offThePages));

    // From the right page of the second spread only what lies on that page.
    EXPECT_EQ(pages.findAreas(pages[3], KyAreaTypeImageArea, KyAreaContentFilterStatusAll),
              KyAreaAbstractList({emptyOnFourth, onFifth}));

    EXPECT_TRUE(KyPageList(pages.mid(1)).findAreas(pages[0], KyAreaTypeImageArea, KyAreaContentFilterStatusAll)
                    .isEmpty());
    EXPECT_TRUE(pages.findAreas(nullptr, KyAreaTypeImageArea, KyAreaContentFilterStatusAll).isEmpty());

    // A left page outside any spread is searched as a page of its own, and
    // the search ends.
    KyPageRegular loose(m_model.get(), KyPageType(KyPageTypeNormalPage));
    ASSERT_TRUE(loose.hasPageAlignment(KyPageAlignment(KyPageAlignmentLeft)));
    EXPECT_TRUE(KyPageList({&loose, pages[4]}).findAreas(&loose, KyAreaTypeImageArea, KyAreaContentFilterStatusAll)
                    == KyAreaAbstractList(onFifth));
}

TEST_F(KyPageListAreasTest, CountAreasStartsAtTheAreaAndStopsAtAPageOnceEnoughAreCounted)
{
    photo(0, QRectF(100, 100, 400, 300));
    KyTestArea *start = photo(0, QRectF(600, 100, 400, 300));
    photo(0, QRectF(1100, 100, 400, 300));
    photo(1, QRectF(100, 100, 400, 300));
    photo(1, QRectF(600, 100, 400, 300));
    KyTestArea *emptyFrame = photo(2, QRectF(100, 100, 400, 300), true);
    photo(3, QRectF(100, 100, 400, 300));

    const KyAreaContentFilterStatus filled = KyAreaContentFilterStatusFilled;
    // The start and the one after it on the first page, then every page.
    EXPECT_EQ(pages.countAreas(start, KyAreaTypeImageArea, filled, 100), 5);
    EXPECT_EQ(pages.countAreas(start, KyAreaTypeImageArea, KyAreaContentFilterStatusAll, 100), 6);
    // Enough after the first page; the second page is counted whole.
    EXPECT_EQ(pages.countAreas(start, KyAreaTypeImageArea, filled, 2), 2);
    EXPECT_EQ(pages.countAreas(start, KyAreaTypeImageArea, filled, 3), 4);
    // Pages before the start page never count.
    EXPECT_EQ(KyPageList({pages[3], pages[0]}).countAreas(start, KyAreaTypeImageArea, filled, 100), 2);
    EXPECT_EQ(pages.countAreas(nullptr, KyAreaTypeImageArea, filled, 100), 0);
    // A start that does not match counts itself and all matching areas of
    // its page: the empty frame on the third page, and the fourth page.
    EXPECT_EQ(pages.countAreas(emptyFrame, KyAreaTypeImageArea, filled, 100), 1 + 0 + 1);
    EXPECT_EQ(KyPageList(pages.mid(1)).countAreas(start, KyAreaTypeImageArea, filled, 100), 0);
}

TEST_F(KyPageListAreasTest, PhotosAreFoundAndCountedPerUse)
{
    const KyFoto beach(QFileInfo(QStringLiteral("/photos/beach.jpg")));
    const KyFoto forest(QFileInfo(QStringLiteral("/photos/forest.jpg")));
    const KyFoto elsewhere(QFileInfo(QStringLiteral("/photos/elsewhere.jpg")));
    for (int page : {0, 3}) {
        pages[page]->appendArea(
            new KyPageListPhotoArea(KyMerrowinPosition(pages[page], KyRotatedRect(QRectF(100, 100, 400, 300)), 1),
                                    beach),
            false);
    }
    pages[4]->appendArea(
        new KyPageListPhotoArea(KyMerrowinPosition(pages[4], KyRotatedRect(QRectF(100, 100, 400, 300)), 1), forest),
        false);
    putOn(2, QRectF(100, 100, 400, 300), KyAreaTypeTextArea);

    EXPECT_TRUE(pages.isHere(KyFotoList({elsewhere, forest})));
    EXPECT_FALSE(pages.isHere(KyFotoList({elsewhere})));
    EXPECT_FALSE(KyPageList(pages.mid(0, 3)).isHere(KyFotoList({forest})));
    EXPECT_EQ(pages.countFotoUsagesHere(KyFotoList({beach}), false), 2);
    EXPECT_EQ(pages.countFotoUsagesHere(KyFotoList({beach, forest}), false), 3);
    // Only links of QR codes to videos count with the flag.
    EXPECT_EQ(pages.countFotoUsagesHere(KyFotoList({beach, forest}), true), 0);

    const KyFotoList used = pages.usedFotos();
    EXPECT_EQ(used.count(beach), 2);
    EXPECT_EQ(used.count(forest), 1);
}

TEST_F(KyPageListAreasTest, AlignmentAndHeightOfTheDocumentsPages)
{
    EXPECT_EQ(pages.filter(KyPageAlignment(KyPageAlignmentLeft)), KyPageList({pages[0], pages[2], pages[4]}));
    EXPECT_EQ(pages.filter(KyPageAlignment(KyPageAlignmentEnum(KyPageAlignmentLeft | KyPageAlignmentRight))),
              pages);
    EXPECT_EQ(KyPageList({nullptr, pages[1]}).maxHeight(), 2000);
}
