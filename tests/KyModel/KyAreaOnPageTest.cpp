#include "KyTestArea.h"

#include "KyAngle.h"
#include "KyBorderConfig.h"
#include "KyDistance.h"
#include "KySpotColor.h"
#include "KyArticle.h"
#include "KyDistanceRange.h"
#include "KyModelTestDocument.h"
#include "KyPage.h"
#include "KyPageList.h"
#include "KyRevision.h"
#include "KyScene.h"
#include "KySceneList.h"
#include "KySignalThrottler.h"
#include "KySizeConstraint.h"
#include "KyStretchFactor.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace KyModelFixtures;

namespace {

// Areas on the pages of a real document: the document learns of their
// changes, and the product decides print resolution and spot colour.
class KyAreaOnPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useTestCatalogue());
        m_formerPassThru = KySignalThrottler::setPassThru(true);
    }
    void TearDown() override
    {
        m_model.reset();
        KySignalThrottler::setPassThru(m_formerPassThru);
    }

    // A book whose normal pages lie in spreads.
    KyPage *bookPage(int index)
    {
        if (!m_model) {
            m_model.reset(newModel(BookArticle));
            m_model->appendPages(newPages(m_model.get(), KyPageTypeNormalPage, 4));
        }
        return m_model->pages().value(index);
    }

    std::unique_ptr<TestModel> m_model;

private:
    bool m_formerPassThru = false;
};

// A bare spread outside any document, for what only needs pages.
class KyAreaSpreadTest : public ::testing::Test
{
protected:
    void SetUp() override { m_formerPassThru = KySignalThrottler::setPassThru(true); }
    void TearDown() override { KySignalThrottler::setPassThru(m_formerPassThru); }

    KyScene *spreadOf(std::initializer_list<KyPageTypeEnum> types, bool horizontal = true)
    {
        m_spread = std::make_unique<KyScene>(horizontal);
        KyPageList pages;
        for (KyPageTypeEnum type : types)
            pages.append(new KyPage(KyPageType(type), type == KyPageTypeSpine ? QSize(100, 1500) : QSize(2000, 1500)));
        m_spread->addPages(pages);
        return m_spread.get();
    }
    KyPage *pageAt(int index) const { return m_spread->pages().value(index); }
    KyMerrowinPosition at(const QRectF &rect, int page = 0, int z = 1) const
    {
        return KyMerrowinPosition(pageAt(page), KyRotatedRect(rect), z);
    }

    std::unique_ptr<KyScene> m_spread;

private:
    bool m_formerPassThru = false;
};

TEST_F(KyAreaOnPageTest, ChangesMarkTheirSpreadChangedButRestackingDoesNot)
{
    KyPage *page = bookPage(1);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->scene(), nullptr);
    KyTestArea area(KyMerrowinPosition(page, KyRotatedRect(QRectF(100, 100, 400, 300)), 120));
    EXPECT_EQ(area.model(), m_model.get());
    EXPECT_EQ(area.scene(), page->scene());

    const KyRevision before = page->scene()->revision();
    area.setZPosition(121);
    EXPECT_FALSE(page->scene()->revision() != before);
    area.setRect(QRectF(110, 100, 400, 300));
    const KyRevision moved = page->scene()->revision();
    EXPECT_TRUE(moved != before);
    area.setAlpha(0.5);
    EXPECT_TRUE(page->scene()->revision() != moved);
}

TEST_F(KyAreaOnPageTest, DescriptionNamesTheKindAndThePosition)
{
    KyTestArea area(KyMerrowinPosition(bookPage(0), KyRotatedRect(QRectF(10, 20, 30, 40)), 120));
    EXPECT_EQ(area.describe(), QStringLiteral("Area textarea ") + area.position().toString());
    EXPECT_FALSE(area.position().toString().isEmpty());
}

TEST_F(KyAreaOnPageTest, SpotColourIsClearedWherePageTypeForbidsItAndSwitchingOnRunsTheRestrictions)
{
    m_model.reset(newModel(BookArticle));
    // The test book offers no silver ink: normal pages take no spot colour,
    // full covers do.
    KyPage *normal = newPage(m_model.get(), KyPageTypeNormalPage);
    KyPage *cover = newPage(m_model.get(), KyPageTypeFullCover);
    std::unique_ptr<KyPage> ownNormal(normal), ownCover(cover);
    KyTestArea inside(KyMerrowinPosition(normal, KyRotatedRect(QRectF(0, 0, 100, 100)), 120));
    KyTestArea outside(KyMerrowinPosition(cover, KyRotatedRect(QRectF(0, 0, 100, 100)), 120));
    EXPECT_FALSE(inside.isSpotColorAllowedOnMyPageType());
    EXPECT_TRUE(outside.isSpotColorAllowedOnMyPageType());

    const KyAreaDecoration spot = KyAreaDecoration::createApplySpotColor(true);
    EXPECT_FALSE(inside.setDecoration(spot, KyAreaDecorationPartSpotColor));
    EXPECT_FALSE(inside.decoration().applySpotColor());
    EXPECT_FALSE(inside.setDecorationSpotColorEnabled(true));
    EXPECT_EQ(inside.restrictionsEnforced, 0);

    QSignalSpy content(&outside, &KyAreaAbstract::contentChanged);
    EXPECT_TRUE(outside.setSpotColorEnabled(true));
    EXPECT_TRUE(outside.decoration().applySpotColor());
    EXPECT_EQ(content.count(), 1);
    EXPECT_EQ(outside.restrictionsEnforced, 1);
    EXPECT_EQ(outside.animations, QList<int>{999});
    // Already on: nothing to do.
    EXPECT_FALSE(outside.setDecorationSpotColorEnabled(true));
    EXPECT_EQ(content.count(), 1);
    // Switching off neither enforces nor animates.
    EXPECT_TRUE(outside.setSpotColorEnabled(false));
    EXPECT_FALSE(outside.decoration().applySpotColor());
    EXPECT_EQ(outside.restrictionsEnforced, 1);
    EXPECT_EQ(outside.animations, QList<int>{999});

    // Other parts pass unchanged; only the spot-colour part is constrained.
    KyAreaDecoration faded = spot;
    faded.setAlpha(0.5);
    const KyAreaDecoration kept = inside.constrainToEnvironment(faded, KyAreaDecorationPartAlpha);
    EXPECT_TRUE(kept.applySpotColor());
    const KyAreaDecoration constrained = inside.constrainToEnvironment(faded, KyAreaDecorationPartAll);
    EXPECT_FALSE(constrained.applySpotColor());
    EXPECT_EQ(constrained.alpha(), 0.5);
}

TEST_F(KyAreaOnPageTest, WithoutASpotColourOfTheProductNothingAsksForOne)
{
    m_model.reset(newModel(BookArticle));
    std::unique_ptr<KyPage> cover(newPage(m_model.get(), KyPageTypeFullCover));
    KyTestArea area(KyMerrowinPosition(cover.get(), KyRotatedRect(QRectF(0, 0, 100, 100)), 120));
    area.item()->wantsSpot = true;
    ASSERT_FALSE(m_model->usesSpotColor());
    EXPECT_FALSE(area.spotColorRequested());
    EXPECT_FALSE(area.containsSpotColor());
    EXPECT_FALSE(area.spotColorError());
    EXPECT_TRUE(area.qualityIsGood());
    EXPECT_TRUE(area.tooltip().isEmpty());
}

// Two picture areas on the cover of a book that is finished with spot
// colour, their items in the spread's scene.
class KyAreaSpotCollisionTest : public KyAreaOnPageTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KyAreaOnPageTest::SetUp());
        // The book offers varnish and foils.
        m_model.reset(newModel(7010));
        if (!m_model->usesSpotColor())
            GTEST_SKIP() << "the document takes no spot colour from its article yet";
        spread = std::make_unique<KyScene>(true);
        cover = new KyPage(m_model.get(), KyPageType(KyPageTypeFullCover));
        spread->addPages(KyPageList(cover));
    }

    std::unique_ptr<KyTestArea> putOn(const QRectF &rect, int z)
    {
        auto area = std::make_unique<KyTestArea>(KyMerrowinPosition(cover, KyRotatedRect(rect), z),
                                                 KyAreaAbility(KyAreaAbilityAll), KyAreaType(KyAreaTypeImageArea));
        area->item()->wantsSpot = true;
        spread->addItem(area->item());
        return area;
    }

    std::unique_ptr<KyScene> spread;
    KyPage *cover = nullptr;
};

TEST_F(KyAreaSpotCollisionTest, TheLowerOfTwoOverlappingSpotColourAreasLosesItsSpotColour)
{
    ASSERT_FALSE(m_model->spotColor().isInk());
    auto lower = putOn(QRectF(100, 100, 400, 300), 120);
    auto upper = putOn(QRectF(300, 200, 400, 300), 121);
    ASSERT_TRUE(lower->spotColorRequested());

    EXPECT_TRUE(lower->isBelowSpotColorArea());
    EXPECT_TRUE(lower->spotColorError());
    EXPECT_FALSE(lower->spotColorAllowed());
    EXPECT_FALSE(lower->containsSpotColor());
    EXPECT_FALSE(lower->qualityIsGood());
    EXPECT_TRUE(lower->tooltip().startsWith(QStringLiteral("Elemente mit Veredelung")));
    EXPECT_EQ(lower->item()->toolTip(), lower->tooltip());
    // A spot-colour area cannot be transparent, but the lower one lost it.
    EXPECT_TRUE(lower->hasAbility(KyAreaAbilityHaveTransparency));

    EXPECT_FALSE(upper->isBelowSpotColorArea());
    EXPECT_FALSE(upper->spotColorError());
    EXPECT_TRUE(upper->containsSpotColor());
    EXPECT_TRUE(upper->qualityIsGood());
    EXPECT_FALSE(upper->hasAbility(KyAreaAbilityHaveTransparency));

    // An empty area is good even with the error.
    lower->empty = true;
    EXPECT_TRUE(lower->qualityIsGood());

    // Moving apart clears the verdict and the tooltip.
    upper->setRect(QRectF(1000, 200, 400, 300));
    EXPECT_FALSE(lower->spotColorError());
    EXPECT_TRUE(lower->item()->toolTip().isEmpty());
}

TEST_F(KyAreaSpotCollisionTest, AreasThatOnlyTouchOrLieApartDoNotCollide)
{
    auto lower = putOn(QRectF(100, 100, 400, 300), 120);
    // Overlaps the lower area's right edge by a twentieth of a unit. Both
    // items have the same local bounds, so only their places on the spread
    // show that they merely touch.
    auto touching = putOn(QRectF(499.95, 100, 400, 300), 121);
    EXPECT_FALSE(lower->isBelowSpotColorArea());
    auto far = putOn(QRectF(1200, 900, 400, 300), 122);
    EXPECT_FALSE(lower->isBelowSpotColorArea());
    EXPECT_FALSE(far->isBelowSpotColorArea());
}

TEST_F(KyAreaSpreadTest, AreasOnSpotColourOnlySpreadsStartWithSpotColour)
{
    spreadOf({KyPageTypeLeather, KyPageTypeSpine, KyPageTypeLeather});
    KyTestArea leather(at(QRectF(0, 0, 100, 100)));
    EXPECT_TRUE(leather.decoration().applySpotColor());

    spreadOf({KyPageTypeNormalPage, KyPageTypeNormalPage});
    KyTestArea paper(at(QRectF(0, 0, 100, 100)));
    EXPECT_FALSE(paper.decoration().applySpotColor());
}

TEST_F(KyAreaSpreadTest, ResizeKeepsTheCentreAndStaysWithinTheMaximum)
{
    spreadOf({KyPageTypeNormalPage, KyPageTypeNormalPage});
    KyTestArea area(at(QRectF(100, 100, 400, 200)));
    area.resizeTo(QSizeF(200, 100));
    EXPECT_EQ(area.effectiveRect(), QRectF(200, 150, 200, 100));

    area.resizeTo(QSizeF(100000, 50000));
    EXPECT_EQ(area.sizeInModel(), QSizeF(50000, 25000));
    EXPECT_EQ(area.effectiveRect().center(), QPointF(300, 200));

    for (KyAreaAbilityEnum missing : {KyAreaAbilityResizeProportional, KyAreaAbilityResizeAntiProportional}) {
        KyAreaAbility extra(KyAreaAbilityAll);
        extra.exclude(missing);
        KyTestArea stiff(at(QRectF(100, 100, 400, 200)), extra);
        stiff.resizeTo(QSizeF(200, 100));
        EXPECT_EQ(stiff.effectiveRect(), QRectF(100, 100, 400, 200)) << missing;
    }
}

TEST_F(KyAreaSpreadTest, StretchHonoursTheResizeAbilitiesUnlessForced)
{
    spreadOf({KyPageTypeNormalPage, KyPageTypeNormalPage});
    KyAreaAbility proportionalOnly(KyAreaAbilityAll);
    proportionalOnly.exclude(KyAreaAbilityResizeAntiProportional);
    KyTestArea keeping(at(QRectF(100, 100, 400, 200)), proportionalOnly);
    keeping.stretch(KyStretchFactor(QSizeF(2, 1)), false, false);
    EXPECT_EQ(keeping.sizeInModel(), QSizeF(400, 200));
    keeping.stretch(KyStretchFactor(QSizeF(2, 1)), false, true);
    EXPECT_EQ(keeping.sizeInModel(), QSizeF(800, 200));

    KyTestArea free(at(QRectF(100, 100, 400, 200)));
    KyAreaDecoration framed;
    framed.setBorderConfig(KyBorderConfig(Qt::black, KyDistance(10), KyBorderPosition(KyBorderPositionOutside), true));
    free.setDecoration(framed);
    free.stretch(KyStretchFactor(QSizeF(2, 3)), false, false);
    EXPECT_EQ(free.sizeInModel(), QSizeF(800, 600));
    // The decoration grows with the smaller factor.
    EXPECT_EQ(free.decoration(), framed.scaled(2));

    KyAreaAbility fixed(KyAreaAbilityAll);
    fixed.exclude(KyAreaAbilityResizeProportional);
    KyTestArea stiff(at(QRectF(100, 100, 400, 200)), fixed);
    stiff.stretch(KyStretchFactor(QSizeF(2, 2)), false, false);
    EXPECT_EQ(stiff.sizeInModel(), QSizeF(400, 200));
}

TEST_F(KyAreaSpreadTest, SizeConstraintsBringAnOversizedAreaBackKeepingItsShape)
{
    spreadOf({KyPageTypeNormalPage, KyPageTypeNormalPage});
    KyTestArea area(at(QRectF(0, 0, 30000, 100000)));
    EXPECT_EQ(area.sizeConstraint().constrain(QSizeF(30000, 100000)), QSizeF(15000, 50000));
    area.applySizeConstraints();
    EXPECT_EQ(area.sizeInModel(), QSizeF(15000, 50000));
    EXPECT_EQ(area.widthConstraint(), KyDistanceRange(KyDistance(50, KyDistanceUnit(KyDistanceUnitBase)),
                                                      KyDistance(50000, KyDistanceUnit(KyDistanceUnitBase))));
    EXPECT_TRUE(area.hasValidSize());
}

TEST_F(KyAreaSpreadTest, ATiltedPageTurnsItsAreaBackUpright)
{
    spreadOf({KyPageTypeNormalPage, KyPageTypeNormalPage});
    KyPage *page = pageAt(0);
    page->setTilt(KyAngle(90));
    if (page->tilt() != KyAngle(90))
        GTEST_SKIP() << "this spread cannot be tilted";
    KyTestArea area(at(QRectF(100, 100, 400, 200)));
    area.applySceneRotation();
    EXPECT_EQ(area.sizeInModel(), QSizeF(200, 400));
    EXPECT_EQ(area.effectiveRect().center(), QPointF(300, 200));
    EXPECT_EQ(area.rotation(), KyAngle(270));
    // Once absorbed, a second call leaves it.
    area.applySceneRotation();
    EXPECT_EQ(area.sizeInModel(), QSizeF(200, 400));
}

TEST_F(KyAreaSpreadTest, NormalizingToTheLastPageNeedsARuleAndASpreadWithASpineOrTheFirstPage)
{
    spreadOf({KyPageTypeFullCover, KyPageTypeSpine, KyPageTypeFullCover});
    // Lies on the back cover, to the right of the front cover's width.
    KyTestArea back(at(QRectF(2300, 100, 400, 200)));
    EXPECT_FALSE(back.shouldNormalizeToLastPage(TBR_NONE));
    // Keeping the z position is no reason to look at the last page.
    EXPECT_FALSE(back.shouldNormalizeToLastPage(TBR_KEEP_Z_POSITION));
    EXPECT_TRUE(back.shouldNormalizeToLastPage(TBR_WITHOUT_TEXTS));
    KyTestArea front(at(QRectF(100, 100, 400, 200)));
    EXPECT_FALSE(front.shouldNormalizeToLastPage(TBR_WITHOUT_TEXTS));

    spreadOf({KyPageTypeNormalPage, KyPageTypeNormalPage});
    KyTestArea right(at(QRectF(2300, 100, 400, 200)));
    EXPECT_FALSE(right.shouldNormalizeToLastPage(TBR_WITHOUT_TEXTS));

    EXPECT_TRUE(right.shouldCorrectTheBleed(TBR_NONE));
    EXPECT_TRUE(right.shouldCorrectTheBleed(TBR_WITHOUT_FOTOS));
    EXPECT_FALSE(right.shouldCorrectTheBleed(TBR_KEEP_BLEED | TBR_WITHOUT_FOTOS));
}

TEST_F(KyAreaSpreadTest, OnlyTheEndsOfAStackOfOverlappingAreasCannotMoveFurther)
{
    spreadOf({KyPageTypeNormalPage, KyPageTypeNormalPage});
    KyPage *page = pageAt(0);
    auto put = [&](const QRectF &rect, int z, KyAreaTypeEnum type) {
        auto *area = new KyTestArea(at(rect, 0, z), KyAreaAbility(KyAreaAbilityAll), KyAreaType(type));
        page->appendArea(area, false);
        return area;
    };
    // The page owns these.
    KyTestArea *bottom = put(QRectF(100, 100, 400, 300), 100, KyAreaTypeClipartArea);
    KyTestArea *middle = put(QRectF(200, 150, 400, 300), 110, KyAreaTypeImageArea);
    KyTestArea *top = put(QRectF(300, 200, 400, 300), 120, KyAreaTypeClipartArea);
    // Another layer and a place apart do not count.
    KyTestArea *text = put(QRectF(300, 200, 400, 300), 7000, KyAreaTypeTextArea);
    KyTestArea *alone = put(QRectF(1500, 1000, 100, 100), 130, KyAreaTypeClipartArea);

    EXPECT_FALSE(bottom->canBePushedBack());
    EXPECT_TRUE(bottom->canBePulledUp());
    EXPECT_TRUE(middle->canBePushedBack());
    EXPECT_TRUE(middle->canBePulledUp());
    EXPECT_TRUE(top->canBePushedBack());
    EXPECT_FALSE(top->canBePulledUp());
    EXPECT_FALSE(text->canBePulledUp());
    EXPECT_FALSE(text->canBePushedBack());
    EXPECT_FALSE(alone->canBePulledUp());
    EXPECT_FALSE(alone->canBePushedBack());

    // Sharing its z value with the one below, the top one may still go up.
    top->setZPosition(110);
    EXPECT_TRUE(top->canBePulledUp());
    EXPECT_TRUE(middle->canBePulledUp());
    bottom->setZPosition(110);
    EXPECT_TRUE(bottom->canBePushedBack());
    EXPECT_TRUE(top->canBePulledUp());

    // Layout background and areas that may not move stay where they are.
    middle->setBackgroundContent(true);
    EXPECT_FALSE(middle->canBePulledUp());
    EXPECT_FALSE(middle->canBePushedBack());
    KyAreaAbility fixed(KyAreaAbilityAll);
    fixed.exclude(KyAreaAbilityMove);
    auto *nailed = new KyTestArea(at(QRectF(200, 150, 400, 300), 0, 115), fixed, KyAreaType(KyAreaTypeClipartArea));
    page->appendArea(nailed, false);
    EXPECT_FALSE(nailed->canBePulledUp());
    EXPECT_FALSE(nailed->canBePushedBack());
}

TEST_F(KyAreaSpreadTest, IntersectsThePagesItReallyLiesOn)
{
    spreadOf({KyPageTypeNormalPage, KyPageTypeNormalPage});
    KyTestArea left(at(QRectF(100, 100, 400, 200)));
    EXPECT_TRUE(left.intersects(pageAt(0)));
    EXPECT_FALSE(left.intersects(pageAt(1)));
    EXPECT_FALSE(left.intersects(nullptr));
    KyTestArea across(at(QRectF(1800, 100, 400, 200)));
    EXPECT_TRUE(across.intersects(pageAt(0)));
    EXPECT_TRUE(across.intersects(pageAt(1)));
    // On the second page's print sheet, in its own coordinates.
    EXPECT_EQ(across.rectOnPrintSheet(pageAt(1)),
              QRectF(-200, 100, 400, 200).translated(pageAt(1)->bleedingOffset()));
}

struct KyBleedKindCase
{
    const char *name;
    KyAreaTypeEnum type;
    bool mayReachIntoBleed;
};

class KyAreaBleedKindTest : public KyAreaSpreadTest, public ::testing::WithParamInterface<KyBleedKindCase>
{
};

TEST_P(KyAreaBleedKindTest, OnlyPicturesMayReachIntoTheBleed)
{
    spreadOf({KyPageTypeNormalPage, KyPageTypeNormalPage});
    KyTestArea area(at(QRectF(0, 0, 100, 100)), KyAreaAbility(KyAreaAbilityAll), KyAreaType(GetParam().type));
    EXPECT_EQ(area.canMoveIntoBleedMargin(), GetParam().mayReachIntoBleed);
}

INSTANTIATE_TEST_SUITE_P(Rows, KyAreaBleedKindTest,
                         ::testing::Values(KyBleedKindCase{"Photo", KyAreaTypeImageArea, true},
                                           KyBleedKindCase{"PhotoBackground", KyAreaTypeImageBackgroundArea, true},
                                           KyBleedKindCase{"Clipart", KyAreaTypeClipartArea, true},
                                           KyBleedKindCase{"Text", KyAreaTypeTextArea, false},
                                           KyBleedKindCase{"Map", KyAreaTypeOsm, false}),
                         [](const ::testing::TestParamInfo<KyBleedKindCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(KyAreaSpreadTest, QualityIsGoodForEmptyAreasAndOtherwiseFollowsTheRating)
{
    spreadOf({KyPageTypeNormalPage, KyPageTypeNormalPage});
    KyTestArea area(at(QRectF(0, 0, 100, 100)), KyAreaAbility(KyAreaAbilityAll), KyAreaType(KyAreaTypeImageArea));
    area.quality = KyQualityScaleBad;
    EXPECT_FALSE(area.qualityIsGood());
    area.quality = KyQualityScaleMedium;
    EXPECT_TRUE(area.qualityIsGood());
    area.quality = KyQualityScaleBad;
    area.empty = true;
    EXPECT_TRUE(area.qualityIsGood());
}

TEST_F(KyAreaSpreadTest, AnAreaOutsideAnyDocumentAnswersNeutrally)
{
    KyTestArea loose{KyMerrowinPosition()};
    EXPECT_EQ(loose.page(), nullptr);
    EXPECT_EQ(loose.model(), nullptr);
    EXPECT_EQ(loose.scene(), nullptr);
    EXPECT_EQ(loose.normalizedPage(), nullptr);
    EXPECT_EQ(loose.indexOfNormalizedPage(), -1);
    EXPECT_TRUE(loose.pages().isEmpty());
    EXPECT_FALSE(loose.article().isValid());
    EXPECT_EQ(loose.safeContainer(), nullptr);
    EXPECT_EQ(loose.printDPI(), 0);
    EXPECT_EQ(loose.qualityOnScaleForPPMM(10.0), KyQualityScaleNotRated);
    EXPECT_FALSE(loose.spotColorFeatureAvailable());
    EXPECT_FALSE(loose.isSpotColorAllowedOnMyPage());
    EXPECT_FALSE(loose.spotColorRequested());
    EXPECT_FALSE(loose.isBelowSpotColorArea());
    EXPECT_EQ(loose.modelSpotColor(), KySpotColor(KySpotColorNone));
    EXPECT_FALSE(loose.shouldNormalizeToLastPage(TBR_WITHOUT_TEXTS));
    EXPECT_FALSE(loose.abilities(KyAreaAbility(KyAreaAbilityAll)).isNull());
    // Changes still reach the item and the listeners, and nothing breaks.
    QSignalSpy position(&loose, &KyAreaAbstract::positionChanged);
    loose.setRect(QRectF(1, 2, 3, 4));
    loose.applySceneRotation();
    EXPECT_EQ(position.count(), 1);
    EXPECT_EQ(loose.imageFXs(), KyImageFXs(KyImageFXsNone));
}

} // namespace
