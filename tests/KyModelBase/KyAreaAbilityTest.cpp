#include "KyAreaAbility.h"

#include <gtest/gtest.h>

namespace {

struct KindCase
{
    const char *kind;
    int abilities;
};

const KindCase kKindCases[] = {
    {"imagearea", 0x67BFFB},
    {"imagebackgroundarea", 0x2498E0},
    {"backgroundarea", 0x2498E0},
    {"textarea", 0x6503FB},
    {"calendariumarea", 0x21009B},
    {"clipartarea", 0x2503FF},
    {"spinelogoarea", 0x204050},
    {"svgarea", 0x2000FB},
    {"qrcodearea", 0x2000E9},
    {"spinetextarea", 0x204010},
    {"osm", 0x6323FB},
    // Only single kinds have sets of their own.
    {"nullarea", 0xE0},
    {"locrmaparea", 0xE0},
    {"locrmapbackgroundarea", 0xE0},
    {"abstractimagearea", 0xE0},
    {"usablearea", 0xE0},
    {"", 0xE0},
    {"nonsense", 0xE0},
};

class KyAreaAbilityKindTest : public testing::TestWithParam<KindCase>
{
};

TEST_P(KyAreaAbilityKindTest, BuildsTheKindsAbilitySet)
{
    const KindCase &c = GetParam();
    EXPECT_EQ(int(KyAreaAbility::build(KyAreaType(QString::fromLatin1(c.kind))).value()), c.abilities);
}

INSTANTIATE_TEST_SUITE_P(AreaKinds, KyAreaAbilityKindTest, testing::ValuesIn(kKindCases),
                         [](const testing::TestParamInfo<KindCase> &info) {
                             const QString name = QString::fromLatin1(info.param.kind);
                             return name.isEmpty() ? std::string("empty")
                                 : name == QLatin1String("nonsense") ? std::string("unknown")
                                                                      : name.toStdString();
                         });

TEST(KyAreaAbilityTest, DecodesKeywordsInAnyCase)
{
    EXPECT_EQ(KyAreaAbility(QStringLiteral("ability_move, ABILITY_ROTATE")).value(),
              KyAreaAbilityEnum(KyAreaAbilityMove | KyAreaAbilityRotate));
    EXPECT_EQ(KyAreaAbility(KyAreaAbilityHaveTextArt).encode(), QStringLiteral("ABILITY_HAVE_TEXTART"));
    EXPECT_EQ(KyAreaAbility(QStringLiteral("ABILITY_NOTHING")).value(), KyAreaAbilityNone);
}

TEST(KyAreaAbilityTest, BuildsFromBorderAndShadowFlags)
{
    EXPECT_EQ(int(KyAreaAbility::build(false, false).value()), 0);
    EXPECT_EQ(int(KyAreaAbility::build(true, false).value()), 0x100);
    EXPECT_EQ(int(KyAreaAbility::build(false, true).value()), 0x200);
    EXPECT_EQ(int(KyAreaAbility::build(true, true).value()), 0x300);
}

TEST(KyAreaAbilityTest, CouldNeedsOneSharedAbility)
{
    const KyAreaAbility borderOrSpine(KyAreaAbilityEnum(KyAreaAbilityHaveBorder | KyAreaAbilityIsNailedToSpine));
    EXPECT_TRUE(KyAreaAbility::could(KyAreaType(KyAreaTypeImageArea), borderOrSpine));
    EXPECT_TRUE(KyAreaAbility::could(KyAreaType(KyAreaTypeSpineTextArea), borderOrSpine));
    EXPECT_FALSE(KyAreaAbility::could(KyAreaType(KyAreaTypeCalendariumArea), borderOrSpine));
}

TEST(KyAreaAbilityTest, InvertingFlipsEveryAbilityButTheSpineBit)
{
    EXPECT_EQ(int(KyAreaAbility(KyAreaAbilityEnum(0x67BFFB)).inverted().value()), 0x4);
    EXPECT_EQ(int(KyAreaAbility(KyAreaAbilityIsNailedToSpine).inverted().value()), 0x67FFFF);
    EXPECT_EQ(KyAreaAbility(KyAreaAbilityEnum(0x6323FB)).inverted().inverted().value(), 0x6323FB);
}

TEST(KyAreaAbilityTest, QueriesTestTheirBits)
{
    const KyAreaAbility both(KyAreaAbilityEnum(KyAreaAbilityResizeProportional | KyAreaAbilityResizeAntiProportional));
    EXPECT_TRUE(both.resizable());
    EXPECT_FALSE(both.resizeOnlyProportional());
    EXPECT_FALSE(both.resizeProportional());

    const KyAreaAbility proportional(KyAreaAbilityResizeProportional);
    EXPECT_TRUE(proportional.resizeOnlyProportional());
    EXPECT_FALSE(proportional.resizeProportional());
    EXPECT_TRUE(KyAreaAbility(KyAreaAbilityEnum(KyAreaAbilityResizeProportional | KyAreaAbilityResizeKeepProportion))
                    .resizeProportional());
    EXPECT_TRUE(KyAreaAbility(KyAreaAbilityResizeAntiProportional).resizable());
    EXPECT_FALSE(KyAreaAbility(KyAreaAbilityResizeKeepProportion).resizable());

    const KyAreaAbility spineLogo = KyAreaAbility::build(KyAreaType(KyAreaTypeSpineLogoArea));
    EXPECT_FALSE(spineLogo.movable());
    EXPECT_TRUE(spineLogo.rotatable());
    EXPECT_TRUE(spineLogo.deletable());
    EXPECT_FALSE(spineLogo.canCopy());
    EXPECT_FALSE(spineLogo.borderAvailable());

    const KyAreaAbility map = KyAreaAbility::build(KyAreaType(KyAreaTypeOsm));
    EXPECT_TRUE(map.movable());
    EXPECT_TRUE(map.canCopy());
    EXPECT_TRUE(map.borderAvailable());
    EXPECT_TRUE(map.shadowAvailable());
    EXPECT_TRUE(map.passepartoutAvailable());
    EXPECT_FALSE(KyAreaAbility::build(KyAreaType(KyAreaTypeTextArea)).passepartoutAvailable());
}

} // namespace
