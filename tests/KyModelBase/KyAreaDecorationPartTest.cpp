#include "KyAreaDecorationPart.h"

#include <gtest/gtest.h>

namespace {

TEST(KyAreaDecorationPartTest, PairsEachGuardedPartWithItsAbility)
{
    struct Case
    {
        KyAreaDecorationPartEnum part;
        KyAreaAbilityEnum ability;
    };
    const Case cases[] = {
        {KyAreaDecorationPartBorder, KyAreaAbilityHaveBorder},
        {KyAreaDecorationPartShadow, KyAreaAbilityHaveShadow},
        {KyAreaDecorationPartAlpha, KyAreaAbilityHaveTransparency},
        {KyAreaDecorationPartSpotColor, KyAreaAbilityHaveSpotColor},
        {KyAreaDecorationPartCorner, KyAreaAbilityHaveShape},
        {KyAreaDecorationPartTextArt, KyAreaAbilityHaveTextArt},
        {KyAreaDecorationPartFrameBounds, KyAreaAbilityNone},
        {KyAreaDecorationPartNone, KyAreaAbilityNone},
        {KyAreaDecorationPartEnum(KyAreaDecorationPartBorder | KyAreaDecorationPartShadow), KyAreaAbilityNone},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.part));
        const KyAreaDecorationPart part(c.part);
        EXPECT_EQ(part.associatedAbility().value(), c.ability);
        if (c.ability != KyAreaAbilityNone) {
            EXPECT_EQ(KyAreaDecorationPart(KyAreaAbility(c.ability)).value(), c.part);
        }
    }
}

TEST(KyAreaDecorationPartTest, PartsAllowedByEachKind)
{
    struct Case
    {
        KyAreaTypeEnum kind;
        int parts;
    };
    const Case cases[] = {
        {KyAreaTypeImageArea, 1 | 2 | 4 | 8 | 16 | 64},
        {KyAreaTypeOsm, 1 | 2 | 4 | 16 | 64},
        {KyAreaTypeTextArea, 1 | 2 | 4 | 8 | 64},
        {KyAreaTypeClipartArea, 1 | 2 | 4 | 8},
        {KyAreaTypeCalendariumArea, 4},
        {KyAreaTypeBackgroundArea, 8},
        {KyAreaTypeImageBackgroundArea, 8},
        {KyAreaTypeSvgArea, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(KyAreaType(c.kind).encode().toStdString());
        const KyAreaAbility abilities = KyAreaAbility::build(KyAreaType(c.kind));
        EXPECT_EQ(int(KyAreaDecorationPart::associatedPart(abilities).value()), c.parts);
        EXPECT_EQ(int(KyAreaDecorationPart(abilities).value()), c.parts);
    }
    // Frame bounds are never granted by abilities.
    EXPECT_EQ(int(KyAreaDecorationPart::associatedPart(KyAreaAbility(KyAreaAbilityEnum(~0))).value()), 0x5F);
}

TEST(KyAreaDecorationPartTest, KeywordsAndTheSetOfAllParts)
{
    EXPECT_EQ(KyAreaDecorationPart(QStringLiteral("decorationborder,DECORATIONTEXTART")).value(),
              KyAreaDecorationPartEnum(KyAreaDecorationPartBorder | KyAreaDecorationPartTextArt));
    EXPECT_EQ(KyAreaDecorationPart(KyAreaDecorationPartCorner).encode(), QStringLiteral("decorationCorner"));
    EXPECT_EQ(KyAreaDecorationPart(KyAreaDecorationPartNone).encode(), QString());
    const QSet<KyAreaDecorationPartEnum> expected{
        KyAreaDecorationPartBorder, KyAreaDecorationPartShadow, KyAreaDecorationPartAlpha,
        KyAreaDecorationPartSpotColor, KyAreaDecorationPartCorner, KyAreaDecorationPartFrameBounds,
        KyAreaDecorationPartTextArt};
    EXPECT_EQ(KyAreaDecorationPart::allDecorationParts(), expected);
}

} // namespace
