// Keyword tables of the cover and download-portal enumerations.
#include "KyKeywordRoundTrip.h"

#include "KyCoverType.h"
#include "KyDlpType.h"

TEST(KyProductKeywordsTest, EveryKeywordRoundTrips)
{
    expectKeywordRoundTrip<KyCoverType>("KyCoverType", {
        {KyCoverTypeHardcover, "HARDCOVER", {"HARD", "hard", " Hard "}},
        {KyCoverTypeSoftcover, "SOFTCOVER", {"SOFT"}},
        {KyCoverTypeCalendarSimplex, "CALENDAR_SIMPLEX", {"wall_calendar"}},
        {KyCoverTypeCalendarDuplex, "CALENDAR_DUPLEX", {"table_calendar"}},
        {KyCoverTypeCalendarOnePage, "CALENDAR_ONE_PAGE", {"CALENDAR_ANNUAL_SIMPLEX"}},
        {KyCoverTypeCalendarAnnualDuplex, "CALENDAR_ANNUAL_DUPLEX", {}},
        {KyCoverTypeGift, "GIFT", {}},
        {KyCoverTypeBooklet, "BOOKLET", {"tacked"}},
        {KyCoverTypeCromoLinen, "CROMOLINEN", {"CROMO"}},
        {KyCoverTypeLeather, "LEATHER", {}},
        {KyCoverTypeAgenda, "AGENDA", {}},
        {KyCoverTypeAcrylGlas, "acryl_glas", {}},
        {KyCoverTypeCanvas, "canvas", {}},
        {KyCoverTypeAluDibond, "alu_dibond", {}},
        {KyCoverTypeHardFoam, "hard_foam", {}},
        {KyCoverTypeDecoration, "decoration", {}},
        {KyCoverTypeGalleryPrint, "gallery_print", {}},
        {KyCoverTypeAdventCalendarEmpty, "calender_advent_empty", {}},
        {KyCoverTypeAdventCalendarChocolate, "calender_advent_chocolate", {}},
        {KyCoverTypeAdventCalendarPhoto, "calender_advent_photo", {}},
        {KyCoverTypeCeramics, "ceramics", {}},
        {KyCoverTypeGames, "games", {}},
        {KyCoverTypeOffice, "office", {}},
        {KyCoverTypePosterDecoration, "poster_decoration", {}},
        {KyCoverTypePosterPremium, "poster_premium", {}},
        {KyCoverTypePosterSelfAdhesive, "poster_self_adhesive", {}},
        {KyCoverTypePosterStandard, "poster_standard", {}},
        {KyCoverTypePosterXXL, "poster_xxl", {}},
        {KyCoverTypeTextiles, "textiles", {}},
        {KyCoverTypeWood, "wood", {}},
        {KyCoverTypeSet, "set", {}},
        {KyCoverTypeWireO, "wire-o", {"WIRE-O"}},
    });
    expectKeywordRoundTrip<KyDlpType>("KyDlpType", {
        {KyDlpTypeBackground, "background", {}},
        {KyDlpTypeTemplate, "template", {}},
        {KyDlpTypeClipart, "clipart", {}},
        {KyDlpTypeMask, "mask", {}},
        {KyDlpTypeStyleV2, "style_v2", {}},
        {KyDlpTypeLayoutCollection, "layoutcollection", {}},
        {KyDlpTypeFormParameterData, "form_parameter_data", {}},
        {KyDlpTypePredefinedProject, "predefined_project", {}},
        {KyDlpTypeFilterLinnenCapable, "filter_linnen_capable", {}},
        {KyDlpTypeStorybook, "storybook", {}},
    });
}

TEST(KyProductKeywordsTest, ZeroHasNoKeywordAndUnknownTextDecodesToZero)
{
    EXPECT_EQ(KyCoverType().encode(), QString());
    EXPECT_EQ(KyDlpType().encode(), QString());
    {
        KyTest::MessageCapture capture;
        EXPECT_EQ(KyCoverType().decodeOneElement(QStringLiteral("spiral")), KyCoverTypeNone);
        EXPECT_EQ(KyDlpType().decodeOneElement(QStringLiteral("video")), KyDlpTypeNone);
        ASSERT_EQ(capture.warnings().size(), 2);
        EXPECT_TRUE(capture.warnings().at(0).contains(QLatin1String("KyCoverTypeEnum")));
    }
    EXPECT_EQ(KyCoverType(QStringLiteral("HARD, cromo,spiral")).value(),
              KyCoverTypeEnum(KyCoverTypeHardcover | KyCoverTypeCromoLinen));
}

TEST(KyProductKeywordsTest, WireOIsAnOrdinaryPositiveBit)
{
    // On 32 bits the spiral binding would be the sign bit, which the bit
    // operations treat as no bit at all.
    const KyCoverType wireO(QStringLiteral("wire-o"));
    EXPECT_GT(qint64(wireO.value()), 0);
    EXPECT_EQ(wireO.countBits(), 1);
    EXPECT_EQ(KyCoverType(KyCoverTypeEnum(KyCoverTypeWireO | KyCoverTypeSoftcover)).encodeCSV(),
              "SOFTCOVER, wire-o");
}
