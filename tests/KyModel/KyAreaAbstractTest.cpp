#include "KyTestArea.h"

#include "KyAngle.h"
#include "KyAreaFilter.h"
#include "KyBorderConfig.h"
#include "KyDistance.h"
#include "KyFoto.h"
#include "KyFotoList.h"
#include "KyJigKey.h"
#include "KyMementoArea.h"
#include "KyPage.h"
#include "KyPageList.h"
#include "KyScene.h"
#include "KyShadowConfig.h"
#include "KySignalThrottler.h"
#include "KySpotColor.h"
#include "KyTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A spread of two pages side by side, 2000 x 1500 each, and the public
// announced of areas delivered at once so that each change can be counted.
class KyAreaAbstractTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_formerPassThru = KySignalThrottler::setPassThru(true);
        left = new KyPage(KyPageTypeNormalPage, QSize(2000, 1500));
        right = new KyPage(KyPageTypeNormalPage, QSize(2000, 1500));
        spread.addPages(KyPageList({left, right}));
    }
    void TearDown() override { KySignalThrottler::setPassThru(m_formerPassThru); }

    KyMerrowinPosition at(const QRectF &rect, int z = 1, KyPage *page = nullptr) const
    {
        return KyMerrowinPosition(page ? page : left, KyRotatedRect(rect), z);
    }

    KyScene spread{true};
    KyPage *left = nullptr;
    KyPage *right = nullptr;

private:
    bool m_formerPassThru = false;
};

// Counts what an area announces.
struct KyAreaSignalCounter
{
    explicit KyAreaSignalCounter(KyAreaAbstract *area)
        : position(area, &KyAreaAbstract::positionChanged)
        , content(area, &KyAreaAbstract::contentChanged)
    {
    }
    QSignalSpy position;
    QSignalSpy content;
};

TEST_F(KyAreaAbstractTest, IdsIncreaseByOneAcrossAreasAndSurviveAMementoRestore)
{
    KyTestArea first(at(QRectF(0, 0, 100, 100)));
    KyTestArea second(at(QRectF(0, 0, 100, 100)), KyAreaAbility(KyAreaAbilityAll), KyAreaType(KyAreaTypeImageArea));
    EXPECT_GE(first.id(), 1u);
    EXPECT_EQ(second.id(), first.id() + 1);

    std::unique_ptr<KyMementoArea> snapshot(first.createMemento());
    second.setMemento(snapshot.get());
    EXPECT_EQ(second.id(), first.id() + 1);
    EXPECT_EQ(second.position(), first.position());
}

TEST_F(KyAreaAbstractTest, APositionOnTheSecondPageIsStoredRelativeToTheFirstPage)
{
    KyTestArea area(at(QRectF(100, 200, 300, 400), 7, right));
    const KyMerrowinPosition stored = area.position();
    EXPECT_EQ(stored.page(), left);
    EXPECT_EQ(stored.rectF(), QRectF(2100, 200, 300, 400));
    EXPECT_EQ(stored.zPosition(), 7);
    EXPECT_EQ(area.page(), left);
    // Normalized to the page it really lies on, it is back on the right page.
    EXPECT_EQ(area.normalizedPage(), right);
    EXPECT_EQ(area.scene(), &spread);
    EXPECT_EQ(area.pages(), KyPageList({left, right}));
}

TEST_F(KyAreaAbstractTest, StartsWithIdleAdornerAndNoContentFlagsAndSettersAnnounceNothing)
{
    KyTestArea area(at(QRectF(0, 0, 100, 100)));
    KyAreaSignalCounter announced(&area);
    EXPECT_TRUE(area.isAdornerStateIdle());
    EXPECT_FALSE(area.isBackgroundContent());
    EXPECT_FALSE(area.isLayoutContent());
    area.setAdornerStateIdle(false);
    area.setBackgroundContent(true);
    area.markAsLayoutContent();
    EXPECT_FALSE(area.isAdornerStateIdle());
    EXPECT_TRUE(area.isBackgroundContent());
    EXPECT_TRUE(area.isLayoutContent());
    EXPECT_EQ(announced.position.count() + announced.content.count(), 0);
    EXPECT_EQ(area.positionUpdates + area.contentUpdates, 0);
}

// ---- setPosition

struct KySetPositionCase
{
    const char *name;
    QRectF rect;
    int z;
    QSizeF referenceSize;
    int positionSignals;
    int contentSignals;
    qreal itemZ;
};

class KyAreaSetPositionTest : public KyAreaAbstractTest, public ::testing::WithParamInterface<KySetPositionCase>
{
};

TEST_P(KyAreaSetPositionTest, AnnouncesWhatChanged)
{
    const KySetPositionCase &row = GetParam();
    KyTestArea area(at(QRectF(100, 100, 200, 300), 5));
    area.item()->setZValue(5);
    KyAreaSignalCounter announced(&area);

    area.setPosition(at(row.rect, row.z), row.referenceSize);

    EXPECT_EQ(announced.position.count(), row.positionSignals);
    EXPECT_EQ(announced.content.count(), row.contentSignals);
    EXPECT_EQ(area.position(), at(row.rect, row.z));
    EXPECT_EQ(area.item()->zValue(), row.itemZ);
    if (row.positionSignals)
        EXPECT_EQ(announced.position.at(0).at(0).value<KyAreaAbstract *>(), &area);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KyAreaSetPositionTest,
    ::testing::Values(
        KySetPositionCase{"Unchanged", QRectF(100, 100, 200, 300), 5, QSizeF(), 0, 0, 5},
        KySetPositionCase{"OnlyZ", QRectF(100, 100, 200, 300), 9, QSizeF(), 0, 0, 9},
        KySetPositionCase{"Moved", QRectF(150, 120, 200, 300), 5, QSizeF(), 1, 0, 5},
        KySetPositionCase{"MovedSizeWithinFuzz", QRectF(150, 100, 200 + 1e-11, 300), 5, QSizeF(), 1, 0, 5},
        KySetPositionCase{"Resized", QRectF(100, 100, 250, 300), 5, QSizeF(), 1, 1, 5},
        KySetPositionCase{"MovedAndRestacked", QRectF(150, 100, 200, 300), 6, QSizeF(), 1, 0, 6},
        // The reference size stands for the size the caller started from.
        KySetPositionCase{"ReferenceSizeDiffers", QRectF(150, 100, 200, 300), 5, QSizeF(100, 100), 1, 1, 5},
        KySetPositionCase{"ReferenceSizeEqual", QRectF(150, 100, 200, 300), 5, QSizeF(200, 300), 1, 0, 5}),
    [](const ::testing::TestParamInfo<KySetPositionCase> &info) { return std::string(info.param.name); });

TEST_F(KyAreaAbstractTest, SetRectIgnoresFuzzyEqualRectanglesAndCountsASizeChangeAsContent)
{
    KyTestArea area(at(QRectF(100, 100, 200, 300)));
    KyAreaSignalCounter announced(&area);

    area.setRect(QRectF(100 + 1e-11, 100, 200, 300));
    EXPECT_EQ(announced.position.count() + announced.content.count(), 0);
    EXPECT_EQ(area.positionUpdates, 0);

    area.setRect(QRectF(130, 100, 200, 300));
    EXPECT_EQ(announced.position.count(), 1);
    EXPECT_EQ(announced.content.count(), 0);
    EXPECT_EQ(area.effectiveRect(), QRectF(130, 100, 200, 300));
    // The item follows at once.
    EXPECT_EQ(area.item()->pos(), QPointF(130, 100));

    area.setRect(QRectF(130, 100, 220, 300));
    EXPECT_EQ(announced.position.count(), 2);
    EXPECT_EQ(announced.content.count(), 1);
    EXPECT_EQ(area.item()->boundingRect(), QRectF(0, 0, 220, 300));
}

TEST_F(KyAreaAbstractTest, TranslateNeedsTheMoveAbilityUnlessForced)
{
    KyAreaAbility fixed(KyAreaAbilityAll);
    fixed.exclude(KyAreaAbilityMove);
    KyTestArea area(at(QRectF(100, 100, 200, 300)), fixed);

    area.translate(QPointF(10, 20), false);
    EXPECT_EQ(area.effectiveRect(), QRectF(100, 100, 200, 300));
    area.translate(QPointF(10, 20), true);
    EXPECT_EQ(area.effectiveRect(), QRectF(110, 120, 200, 300));

    KyTestArea movable(at(QRectF(100, 100, 200, 300)));
    movable.translate(QPointF(-10, 5), false);
    EXPECT_EQ(movable.effectiveRect(), QRectF(90, 105, 200, 300));
}

TEST_F(KyAreaAbstractTest, RotationNeedsTheRotateAbilityAndNeverCountsAsContent)
{
    KyTestArea area(at(QRectF(100, 100, 200, 300)));
    KyAreaSignalCounter announced(&area);

    area.rotateBy(KyAngle(0));
    EXPECT_EQ(announced.position.count(), 0);
    area.rotateBy(KyAngle(30));
    area.setRotation(KyAngle(90));
    area.setRotation(KyAngle(90));
    EXPECT_EQ(area.rotation(), KyAngle(90));
    EXPECT_TRUE(area.isRotated());
    EXPECT_EQ(announced.position.count(), 2);
    EXPECT_EQ(announced.content.count(), 0);
    EXPECT_EQ(area.item()->rotation(), 90);

    KyAreaAbility fixed(KyAreaAbilityAll);
    fixed.exclude(KyAreaAbilityRotate);
    KyTestArea stiff(at(QRectF(100, 100, 200, 300)), fixed);
    stiff.rotateBy(KyAngle(30));
    stiff.setRotation(KyAngle(45));
    EXPECT_FALSE(stiff.isRotated());
}

TEST_F(KyAreaAbstractTest, SetZPositionRestacksTheItemSilently)
{
    KyTestArea area(at(QRectF(100, 100, 200, 300), 3));
    KyAreaSignalCounter announced(&area);
    area.setZPosition(3);
    area.setZPosition(12);
    EXPECT_EQ(area.zPosition(), 12);
    EXPECT_EQ(area.item()->zValue(), 12);
    EXPECT_EQ(announced.position.count() + announced.content.count(), 0);
    EXPECT_EQ(area.positionUpdates, 0);
}

TEST_F(KyAreaAbstractTest, MinimumSizeIsTheHintBoundedByTheConstructionSize)
{
    KyTestArea narrow(at(QRectF(0, 0, 30, 80)));
    EXPECT_EQ(narrow.minimumSize(), QSizeF(30, 50));
    KyTestArea big(at(QRectF(0, 0, 300, 800)));
    EXPECT_EQ(big.minimumSize(), QSizeF(50, 50));
    EXPECT_EQ(big.maximumSize(), QSizeF(50000, 50000));
    // The construction size stays the bound after the area grew.
    narrow.setRect(QRectF(0, 0, 300, 300));
    EXPECT_EQ(narrow.minimumSize(), QSizeF(30, 50));
}

TEST_F(KyAreaAbstractTest, SignalsOfAQuickRunOfChangesAreMergedByTheThrottles)
{
    KySignalThrottler::setPassThru(false);
    KyTestArea area(at(QRectF(100, 100, 200, 300)));
    KyAreaSignalCounter announced(&area);
    for (int i = 1; i <= 5; ++i)
        area.setRect(QRectF(100 + i, 100, 200 + i, 300));
    // The graphics item followed every step at once.
    EXPECT_EQ(area.positionUpdates, 5);
    EXPECT_EQ(area.contentUpdates, 5);
    EXPECT_EQ(announced.position.count(), 0);

    ASSERT_TRUE(KyTest::waitUntil([&announced] { return announced.position.count() > 0 && announced.content.count() > 0; }));
    EXPECT_EQ(announced.position.count(), 1);
    EXPECT_EQ(announced.content.count(), 1);
}

// ---- abilities and removal

TEST_F(KyAreaAbstractTest, AbilitiesNeverHoldABitOutsideTheQuestionOrTheKind)
{
    KyAreaAbility extra(KyAreaAbilityAll);
    extra.exclude(KyAreaAbilityHaveShadow);
    KyTestArea text(at(QRectF(0, 0, 100, 100)), extra);
    const KyAreaAbility kind = KyAreaAbility::build(KyAreaType(KyAreaTypeTextArea));
    for (int bit = 0; bit < 23; ++bit) {
        const KyAreaAbility asked{KyAreaAbilityEnum(1 << bit)};
        const KyAreaAbility answer = text.abilities(asked);
        EXPECT_EQ(int(answer.value()) & ~int(asked.value()), 0) << bit;
        EXPECT_EQ(answer.isValid(), kind.matches(asked) && !asked.matches(KyAreaAbilityHaveShadow)) << bit;
    }
    const KyAreaAbility wide(KyAreaAbilityEnum(0x7FFFFF));
    EXPECT_EQ(text.abilities(wide), KyAreaAbility(KyAreaAbilityEnum(int(kind.value()) & int(extra.value()))));
    EXPECT_FALSE(text.canHaveShadow());
    EXPECT_TRUE(text.canHaveBorder());
    EXPECT_FALSE(text.canHaveMask());
    EXPECT_TRUE(text.hasAllAbilities(KyAreaAbility(KyAreaAbilityEnum(KyAreaAbilityMove | KyAreaAbilityRotate))));
    EXPECT_FALSE(text.hasAllAbilities(KyAreaAbility(KyAreaAbilityEnum(KyAreaAbilityMove | KyAreaAbilityHaveShadow))));
    EXPECT_TRUE(text.hasAbility(KyAreaAbility(KyAreaAbilityEnum(KyAreaAbilityMove | KyAreaAbilityHaveShadow))));
}

TEST_F(KyAreaAbstractTest, AnEmptyAreaWithoutTheRemoveAbilityStaysUntilItHasContent)
{
    KyAreaAbility fixed(KyAreaAbilityAll);
    fixed.exclude(KyAreaAbilityRemove);
    KyTestArea area(at(QRectF(0, 0, 100, 100)), fixed, KyAreaType(KyAreaTypeClipartArea));
    area.empty = true;
    EXPECT_FALSE(area.isRemovable());
    EXPECT_FALSE(area.mayBeDeletedNow());
    area.empty = false;
    EXPECT_TRUE(area.isRemovable());
    // Clipart may go even though its content could be changed.
    EXPECT_TRUE(area.mayBeDeletedNow());

    // A filled text whose content may be changed is kept.
    KyTestArea text(at(QRectF(0, 0, 100, 100)));
    EXPECT_FALSE(text.mayBeDeletedNow());
    text.empty = true;
    EXPECT_TRUE(text.mayBeDeletedNow());
}

TEST_F(KyAreaAbstractTest, ContentFilterStatusMatchesTheAreasOwnState)
{
    KyTestArea area(at(QRectF(0, 0, 100, 100)));
    area.empty = true;
    EXPECT_TRUE(area.hasContentFilterStatus(KyAreaContentFilterStatusEmpty));
    EXPECT_FALSE(area.hasContentFilterStatus(KyAreaContentFilterStatusFilled));
    EXPECT_TRUE(area.hasContentFilterStatus(KyAreaContentFilterStatusAll));
    EXPECT_FALSE(area.hasContentFilterStatus(KyAreaContentFilterStatusNone));
    area.empty = false;
    EXPECT_FALSE(area.hasContentFilterStatus(KyAreaContentFilterStatusEmpty));
    EXPECT_TRUE(area.hasContentFilterStatus(KyAreaContentFilterStatusFilled));
}

TEST_F(KyAreaAbstractTest, KindQuestionsAreBitMatchesAndSpineTextIsExact)
{
    KyTestArea spine(at(QRectF(0, 0, 100, 100)), KyAreaAbility(KyAreaAbilityAll), KyAreaType(KyAreaTypeSpineTextArea));
    EXPECT_TRUE(spine.isSpineText());
    EXPECT_TRUE(spine.isType(KyAreaType(KyAreaTypeAbstractTextArea)));
    EXPECT_FALSE(spine.isType(KyAreaType(KyAreaTypeTextArea)));
    KyTestArea text(at(QRectF(0, 0, 100, 100)));
    EXPECT_FALSE(text.isSpineText());
    EXPECT_TRUE(text.describe().startsWith(QStringLiteral("Area textarea ")));
}

// ---- mementos

TEST_F(KyAreaAbstractTest, RestoringAnEqualMementoAnnouncesNothing)
{
    KyTestArea area(at(QRectF(100, 100, 200, 300)));
    std::unique_ptr<KyMementoArea> snapshot(area.createMemento());
    EXPECT_EQ(snapshot->area(), &area);
    KyAreaSignalCounter announced(&area);
    area.setMemento(snapshot.get());
    EXPECT_EQ(announced.position.count() + announced.content.count(), 0);
    EXPECT_EQ(area.positionUpdates + area.contentUpdates, 0);
}

TEST_F(KyAreaAbstractTest, RestoringOnlyTheLayoutFlagAnnouncesOneContentChange)
{
    KyTestArea area(at(QRectF(100, 100, 200, 300)));
    std::unique_ptr<KyMementoArea> snapshot(area.createMemento());
    area.markAsLayoutContent();
    KyAreaSignalCounter announced(&area);
    area.setMemento(snapshot.get());
    EXPECT_FALSE(area.isLayoutContent());
    EXPECT_EQ(announced.position.count(), 0);
    EXPECT_EQ(announced.content.count(), 1);
}

TEST_F(KyAreaAbstractTest, RestoringAMementoPutsBackPositionDecorationEffectsAndFlags)
{
    KyTestArea area(at(QRectF(100, 100, 200, 300)));
    std::unique_ptr<KyMementoArea> snapshot(area.createMemento());

    area.setRect(QRectF(300, 300, 50, 60));
    area.setAlpha(0.5);
    area.setBackgroundContent(true);
    area.setImageFXs(KyImageFXs(KyImageFXsGrayscale));
    std::unique_ptr<KyMementoArea> changed(area.createMemento());
    EXPECT_FALSE(changed->isEqual(snapshot.get()));

    KyAreaSignalCounter announced(&area);
    area.setMemento(snapshot.get());
    EXPECT_EQ(area.effectiveRect(), QRectF(100, 100, 200, 300));
    EXPECT_EQ(area.alpha(), snapshot->decoration().alpha());
    EXPECT_FALSE(area.isBackgroundContent());
    EXPECT_EQ(area.imageFXs(), KyImageFXs(KyImageFXsNone));
    EXPECT_EQ(announced.position.count(), 1);
    // One for the size, one for the rest of the state.
    EXPECT_EQ(announced.content.count(), 2);

    std::unique_ptr<KyMementoArea> restored(area.createMemento());
    EXPECT_TRUE(restored->isEqual(snapshot.get()));
    std::unique_ptr<KyMemento> copy(snapshot->clone());
    EXPECT_TRUE(copy->isEqual(snapshot.get()));
    EXPECT_FALSE(copy->isPage());
}

TEST_F(KyAreaAbstractTest, AMementoForgetsItsAreaWhenTheAreaIsGoneAndANullMementoIsIgnored)
{
    std::unique_ptr<KyMementoArea> snapshot;
    {
        KyTestArea area(at(QRectF(100, 100, 200, 300)));
        snapshot.reset(area.createMemento());
        area.setMemento(nullptr);
        EXPECT_EQ(area.effectiveRect(), QRectF(100, 100, 200, 300));
    }
    EXPECT_EQ(snapshot->area(), nullptr);
    EXPECT_EQ(snapshot->position().rectF(), QRectF(100, 100, 200, 300));
}

// ---- decoration

TEST_F(KyAreaAbstractTest, SettingAnEqualDecorationOrAlphaAnnouncesNothing)
{
    KyTestArea area(at(QRectF(0, 0, 100, 100)));
    KyAreaSignalCounter announced(&area);
    EXPECT_FALSE(area.setDecoration(area.decoration(), KyAreaDecorationPartAll));
    area.setAlpha(area.alpha());
    EXPECT_EQ(announced.content.count(), 0);
    EXPECT_EQ(area.contentUpdates, 0);

    area.setAlpha(0.25);
    EXPECT_EQ(area.alpha(), 0.25);
    EXPECT_EQ(announced.content.count(), 1);
    EXPECT_TRUE(area.thereIsSomeKindOfAlphaTranparency());
}

TEST_F(KyAreaAbstractTest, SetDecorationTakesOnlyTheNamedParts)
{
    KyTestArea area(at(QRectF(0, 0, 100, 100)));
    KyAreaDecoration wanted = area.decoration();
    wanted.setAlpha(0.5);
    wanted.setBorderConfig(KyBorderConfig(Qt::blue, KyDistance(10), KyBorderPosition(KyBorderPositionCentered), true));

    EXPECT_TRUE(area.setDecoration(wanted, KyAreaDecorationPartBorder));
    EXPECT_TRUE(area.hasBorder());
    EXPECT_TRUE(area.mustRenderBorder());
    EXPECT_NE(area.alpha(), 0.5);
    EXPECT_FALSE(area.setDecoration(wanted, KyAreaDecorationPartBorder));
    EXPECT_TRUE(area.setDecoration(wanted, KyAreaDecorationPartAlpha));
    EXPECT_EQ(area.alpha(), 0.5);
    EXPECT_EQ(area.decoration(), wanted);
}

TEST_F(KyAreaAbstractTest, ABorderTheKindMayNotHaveIsRenderedButNotCounted)
{
    KyAreaAbility noBorder(KyAreaAbilityAll);
    noBorder.exclude(KyAreaAbilityHaveBorder);
    KyTestArea area(at(QRectF(0, 0, 100, 100)), noBorder);
    KyAreaDecoration wanted = area.decoration();
    wanted.setBorderConfig(KyBorderConfig(Qt::blue, KyDistance(10), KyBorderPosition(KyBorderPositionCentered), true));
    area.setDecoration(wanted);
    EXPECT_TRUE(area.mustRenderBorder());
    EXPECT_FALSE(area.hasBorder());
    EXPECT_EQ(area.positionIncludingBorder().rectF(), QRectF(0, 0, 100, 100));
}

struct KyBorderGrowthCase
{
    const char *name;
    KyBorderPositionEnum borderPosition;
    QRectF expected;
};

class KyAreaBorderGrowthTest : public KyAreaAbstractTest, public ::testing::WithParamInterface<KyBorderGrowthCase>
{
};

TEST_P(KyAreaBorderGrowthTest, PositionIncludingBorderGrowsOnlyByAnOutsideBorder)
{
    KyTestArea area(at(QRectF(100, 100, 200, 300)));
    KyAreaDecoration wanted = area.decoration();
    // 1 mm wide: a centred border lies 0.5 mm outside the area.
    wanted.setBorderConfig(KyBorderConfig(Qt::black, KyDistance(10), KyBorderPosition(GetParam().borderPosition), true));
    area.setDecoration(wanted);
    EXPECT_EQ(area.positionIncludingBorder().rectF(), GetParam().expected);
    EXPECT_EQ(area.positionIncludingBorderAndShadow().rectF(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KyAreaBorderGrowthTest,
    ::testing::Values(KyBorderGrowthCase{"Centered", KyBorderPositionCentered, QRectF(95, 95, 210, 310)},
                      KyBorderGrowthCase{"InsideWithGap", KyBorderPositionInsideWithGap, QRectF(100, 100, 200, 300)}),
    [](const ::testing::TestParamInfo<KyBorderGrowthCase> &info) { return std::string(info.param.name); });

TEST_F(KyAreaAbstractTest, AShadowGrowsThePositionOnlyWhereTheKindMayCastOne)
{
    KyShadowConfig shadow(true, KyDistance(50), KyAngle(135), 50, KyDistance(20), KyDistance(0));
    KyAreaDecoration wanted;
    wanted.setShadowConfig(shadow);

    KyTestArea area(at(QRectF(100, 100, 200, 300)));
    area.setDecoration(wanted);
    EXPECT_TRUE(area.hasShadow());
    EXPECT_EQ(area.positionIncludingBorderAndShadow().rectF(), shadow.expandedPosition(QRectF(100, 100, 200, 300)));
    EXPECT_NE(area.positionIncludingBorderAndShadow().rectF(), QRectF(100, 100, 200, 300));

    KyAreaAbility noShadow(KyAreaAbilityAll);
    noShadow.exclude(KyAreaAbilityHaveShadow);
    KyTestArea flat(at(QRectF(100, 100, 200, 300)), noShadow);
    flat.setDecoration(wanted);
    EXPECT_FALSE(flat.hasShadow());
    EXPECT_EQ(flat.positionIncludingBorderAndShadow().rectF(), QRectF(100, 100, 200, 300));
}

TEST_F(KyAreaAbstractTest, MarginsOfTheBorderAreAddedAndRemovedWhetherOrNotItShows)
{
    KyTestArea area(at(QRectF(0, 0, 100, 100)));
    KyAreaDecoration wanted;
    KyBorderConfig border(Qt::black, KyDistance(10), KyBorderPosition(KyBorderPositionOutside), false);
    wanted.setBorderConfig(border);
    area.setDecoration(wanted);
    const QMarginsF margins = border.actualAddedMargins();
    const QRectF grown = area.addMyMarginsTo(QRectF(10, 10, 50, 50));
    EXPECT_EQ(grown, QRectF(10, 10, 50, 50).marginsAdded(margins));
    EXPECT_EQ(area.subtractMyMarginsFrom(grown), QRectF(10, 10, 50, 50));
}

TEST_F(KyAreaAbstractTest, OverwritingAPartNeedsItsAbilityAndForFillingAnEmptyPart)
{
    KyAreaAbility noBorder(KyAreaAbilityAll);
    noBorder.exclude(KyAreaAbilityHaveBorder);
    KyTestArea plain(at(QRectF(0, 0, 100, 100)), noBorder);
    const KyAreaDecorationPart border(KyAreaDecorationPartBorder);
    EXPECT_FALSE(plain.isItOkayToOverwrite(border, KyWriteStrategyOverwrite));
    EXPECT_FALSE(plain.isItOkayToOverwrite(border, KyWriteStrategyOnlyEmpty));

    KyTestArea framed(at(QRectF(0, 0, 100, 100)));
    EXPECT_TRUE(framed.isItOkayToOverwrite(border, KyWriteStrategyOverwrite));
    EXPECT_TRUE(framed.isItOkayToOverwrite(border, KyWriteStrategyOnlyEmpty));
    KyAreaDecoration wanted;
    wanted.setBorderConfig(KyBorderConfig(Qt::black, KyDistance(10), KyBorderPosition(KyBorderPositionOutside), true));
    framed.setDecoration(wanted);
    EXPECT_TRUE(framed.isItOkayToOverwrite(border, KyWriteStrategyOverwrite));
    EXPECT_FALSE(framed.isItOkayToOverwrite(border, KyWriteStrategyOnlyEmpty));
    // Frame bounds need no ability at all.
    EXPECT_TRUE(plain.isItOkayToOverwrite(KyAreaDecorationPart(KyAreaDecorationPartFrameBounds),
                                          KyWriteStrategyOverwrite));
}

// ---- image effects

TEST_F(KyAreaAbstractTest, ImageEffectsAreStoredWithoutAnnouncement)
{
    KyTestArea area(at(QRectF(0, 0, 100, 100)));
    KyAreaSignalCounter announced(&area);
    EXPECT_EQ(area.imageFXs(), KyImageFXs(KyImageFXsNone));
    area.setImageFXs(KyImageFXs(KyImageFXsGrayscale));
    EXPECT_EQ(area.imageFXs(), KyImageFXs(KyImageFXsGrayscale));
    EXPECT_EQ(announced.content.count(), 0);
}

// ---- neutral answers

TEST_F(KyAreaAbstractTest, TheBaseAnswersNeutrallyWhereAKindHasNothingToSay)
{
    KyTestArea area(at(QRectF(0, 0, 100, 100)));
    EXPECT_EQ(area.qualityOnScala(), KyQualityScaleGood);
    EXPECT_EQ(area.qualityOnScalaOldAlgorithm(), KyQualityScaleGood);
    EXPECT_DOUBLE_EQ(area.qualityOfContent(), -0.1);
    EXPECT_DOUBLE_EQ(area.resolutionOfContent(), -1);
    EXPECT_FALSE(area.foto().isValid());
    // The null photo is listed too: callers count slots, not photos.
    EXPECT_EQ(area.usedFotos().size(), 1);
    EXPECT_TRUE(area.designStyleProperties().isEmpty());
    EXPECT_TRUE(area.designStylePropertiesMap().isEmpty());
    EXPECT_TRUE(area.collectAllJigs().isEmpty());
    EXPECT_EQ(area.decorationPreferredSpotColor(), KySpotColor(KySpotColorNone));
    EXPECT_TRUE(area.positionTooltip().isEmpty());
}

// ---- filter

struct KyAreaFilterCase
{
    const char *name;
    KyAreaTypeEnum filterType;
    KyAreaFilter::KyAreaProps props;
    KyAreaTypeEnum areaType;
    bool masked;
    bool matches;
};

class KyAreaFilterTest : public KyAreaAbstractTest, public ::testing::WithParamInterface<KyAreaFilterCase>
{
};

TEST_P(KyAreaFilterTest, MatchesByKindAndForPhotosByMask)
{
    const KyAreaFilterCase &row = GetParam();
    KyTestArea area(at(QRectF(0, 0, 100, 100)), KyAreaAbility(KyAreaAbilityAll), KyAreaType(row.areaType));
    area.mask = row.masked;
    const KyAreaFilter filter(KyAreaType(row.filterType), row.props);
    EXPECT_EQ(filter.matches(&area), row.matches);
    EXPECT_FALSE(filter.matches(nullptr));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KyAreaFilterTest,
    ::testing::Values(
        KyAreaFilterCase{"AnyKindText", KyAreaTypeNone, KyAreaFilter::AnyProps, KyAreaTypeTextArea, false, true},
        KyAreaFilterCase{"WithoutMaskText", KyAreaTypeNone, KyAreaFilter::FotoWithoutMask, KyAreaTypeTextArea, true, true},
        KyAreaFilterCase{"WithoutMaskPlainPhoto", KyAreaTypeNone, KyAreaFilter::FotoWithoutMask, KyAreaTypeImageArea, false, true},
        KyAreaFilterCase{"WithoutMaskMaskedPhoto", KyAreaTypeNone, KyAreaFilter::FotoWithoutMask, KyAreaTypeImageArea, true, false},
        KyAreaFilterCase{"WithMaskPlainPhoto", KyAreaTypeNone, KyAreaFilter::FotoWithMask, KyAreaTypeImageArea, false, false},
        KyAreaFilterCase{"WithMaskMaskedPhoto", KyAreaTypeNone, KyAreaFilter::FotoWithMask, KyAreaTypeImageArea, true, true},
        KyAreaFilterCase{"OtherKind", KyAreaTypeImageArea, KyAreaFilter::AnyProps, KyAreaTypeTextArea, false, false},
        KyAreaFilterCase{"KindInMask", KyAreaTypeContentAreas, KyAreaFilter::AnyProps, KyAreaTypeTextArea, false, true},
        KyAreaFilterCase{"UnknownPropsPass", KyAreaTypeImageArea, KyAreaFilter::KyAreaProps(7), KyAreaTypeImageArea, true, true}),
    [](const ::testing::TestParamInfo<KyAreaFilterCase> &info) { return std::string(info.param.name); });

TEST(KyAreaFilterValueTest, DefaultLetsEveryKindPassAndCopiesKeepTheirSettings)
{
    const KyAreaFilter plain;
    EXPECT_TRUE(plain.type().isNull());
    EXPECT_EQ(plain.props(), KyAreaFilter::AnyProps);
    KyAreaFilter picked(KyAreaType(KyAreaTypeImageArea), KyAreaFilter::FotoWithMask);
    KyAreaFilter copy = picked;
    EXPECT_EQ(copy.type(), KyAreaType(KyAreaTypeImageArea));
    EXPECT_EQ(copy.props(), KyAreaFilter::FotoWithMask);
    copy = plain;
    EXPECT_TRUE(copy.type().isNull());
}

} // namespace
