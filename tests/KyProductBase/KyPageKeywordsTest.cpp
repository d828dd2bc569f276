// Keyword tables of the page, paper and size-class enumerations.
#include "KyKeywordRoundTrip.h"

#include "KyFotoPaperType.h"
#include "KyMaterialType.h"
#include "KyOrientation.h"
#include "KyPageAlignment.h"
#include "KyPageBinding.h"
#include "KyPageType.h"
#include "KyPaperType.h"
#include "KyProductArrangement.h"
#include "KySpaceMagnitude.h"

namespace {

// What an enumeration gives for text it does not know, and for a value that
// has no keyword of its own.
template <typename Wrapper>
void expectFallbacks(const char *enumeration, typename Wrapper::Enum unknownDecodesTo,
                     typename Wrapper::Enum withoutKeyword, const QString &defaultText)
{
    SCOPED_TRACE(enumeration);
    EXPECT_EQ(Wrapper(QStringLiteral("no such keyword")).value(), unknownDecodesTo);
    {
        KyTest::MessageCapture capture;
        EXPECT_EQ(Wrapper().decodeOneElement(QStringLiteral("no such keyword")), unknownDecodesTo);
        EXPECT_EQ(capture.warnings().size(), 1);
    }
    EXPECT_EQ(Wrapper(withoutKeyword).encode(), defaultText);
}

} // namespace

TEST(KyPageKeywordsTest, EveryKeywordRoundTrips)
{
    expectKeywordRoundTrip<KyPageAlignment>("KyPageAlignment", {
        {KyPageAlignmentLeft, "left", {"leftpage", "cover", "coverpage", "CoverPage"}},
        {KyPageAlignmentRight, "right", {"rightpage"}},
        {KyPageAlignmentTop, "top", {}},
        {KyPageAlignmentBottom, "bottom", {}},
        {KyPageAlignmentCenter, "center", {}},
        {KyPageAlignmentMiddle, "middle", {}},
        {KyPageAlignmentFullPage, "fullpage", {}},
    });
    expectKeywordRoundTrip<KyPageBinding>("KyPageBinding", {
        {KyPageBindingUnknown, "unknown", {}},
        {KyPageBindingGlue, "glue", {"glued"}},
        {KyPageBindingLayFlat, "layflat", {"lay_flat"}},
        {KyPageBindingStapled, "stapled", {}},
        {KyPageBindingSpiral, "spiral", {}},
    });
    expectKeywordRoundTrip<KyOrientation>("KyOrientation", {
        {KyOrientationPortrait, "portrait", {}},
        {KyOrientationLandscape, "landscape", {"landscape_large"}},
        {KyOrientationPortraitSlim, "portrait_slim", {}},
        {KyOrientationLandscapeSlim, "landscape_slim", {}},
        {KyOrientationSquare, "square", {"quadratic"}},
        {KyOrientationAll, "all", {}},
    });
    expectKeywordRoundTrip<KyPageType>("KyPageType", {
        {KyPageTypeFullCover, "fullcover", {}},
        {KyPageTypeEnum(0xF03E1), "cover", {}},
        {KyPageTypeSpine, "spine", {}},
        {KyPageTypeEmptyPage, "emptypage", {"empty"}},
        {KyPageTypeNormalPage, "normalpage", {"normal", "content"}},
        {KyPageTypeCardBack, "cardback", {}},
        {KyPageTypeCardFront, "cardfront", {}},
        {KyPageTypeEnum(0xC), "normalcardback", {}},
        {KyPageTypeEnum(0xA), "normalcardfront", {}},
        {KyPageTypeEnum(0x408), "normaladvdoorback", {}},
        {KyPageTypeAdvDoorBack, "advdoorback", {}},
        {KyPageTypeDuplexCard, "duplexcard", {}},
        {KyPageTypeFoldedDuplexCard, "foldedduplexcard", {}},
        {KyPageTypeArtPrints, "artprints", {}},
        {KyPageTypeAdvWithDoorBackPrint, "advwithdoorbackprint", {}},
        {KyPageTypeLeather, "leather", {}},
        {KyPageTypeCromoLinen, "cromolinen", {}},
        {KyPageTypeCalendarCoverBack, "calendarcoverback", {}},
        {KyPageTypeCalendarCoverFront, "calendarcoverfront", {"calendercoverfront", "CALENDERCOVERFRONT"}},
        {KyPageTypeNormalPages, "normalpages", {}},
        {KyPageTypeEnum(0xF03F9), "all", {}},
        {KyPageTypeSlipcaseFrontCover, "slipcasefrontcover", {}},
        {KyPageTypeSlipcaseBackCover, "slipcasebackcover", {}},
        {KyPageTypeSlipcaseSpine, "slipcasespine", {}},
        {KyPageTypeSlipcaseEmptySpine, "slipcaseemptyspine", {}},
        {KyPageTypeSlipcaseSequence, "slipcasesequence", {}},
        {KyPageTypeEnum(0xC0000), "slipcasecover", {}},
        {KyPageTypeEnum(0xF0000), "slipcasepages", {}},
        {KyPageTypeEnum(0x28), "kq38insertedfoto", {}},
    });
    expectKeywordRoundTrip<KyPaperType>("KyPaperType", {
        {KyPaperTypeUnknown, "unbekanntes Papier", {"Unbekanntes Papier", "UNBEKANNTES PAPIER"}},
        {KyPaperTypeDigitalStandard, "indigo", {"digital_printing_standard"}},
        {KyPaperTypeDigitalGlossy, "indigo-glossy", {"glossy", "digital_printing_glossy"}},
        {KyPaperTypePhotoMatt, "fotopaper", {"photopaper_matt", "Photopaper_Matt"}},
        {KyPaperTypePhotoGlossy, "fotopaper-glossy", {"photopaper_glossy"}},
        {KyPaperTypeDigitalPremium, "premium", {"digital_printing_premium"}},
        {KyPaperTypeDigitalPremiumMatt, "premium-matt", {"digital_printing_matt"}},
        {KyPaperTypePhotoPremiumMatt, "fotopaper-premium-matt", {"photopaper_classy_matt"}},
        {KyPaperTypeDigitalRecycled, "digital_printing_recycled", {}},
    });
    expectKeywordRoundTrip<KyFotoPaperType>("KyFotoPaperType", {
        {KyFotoPaperTypeUnknown, "0", {}},
        {KyFotoPaperTypeGlossy, "1", {"glossy"}},
        {KyFotoPaperTypeMatt, "2", {"matt", "MATT"}},
    });
    expectKeywordRoundTrip<KyMaterialType>("KyMaterialType", {
        {KyMaterialTypeNotebook, "notebook", {}},
        {KyMaterialTypePictureBox, "picture_box", {}},
        {KyMaterialTypePlayingCards, "card_playing", {}},
        {KyMaterialTypeDecoPrint, "deco_print", {}},
        {KyMaterialTypeRetroPrint, "retro_print", {}},
        {KyMaterialTypePictureBundle, "picture_bundle", {}},
    });
    expectKeywordRoundTrip<KySpaceMagnitude>("KySpaceMagnitude", {
        {KySpaceMagnitude50, "50cm2", {}},
        {KySpaceMagnitude150, "150cm2", {"A6", "a6"}},
        {KySpaceMagnitude200, "200cm2", {}},
        {KySpaceMagnitude220, "220cm2", {}},
        {KySpaceMagnitude280, "280cm2", {}},
        {KySpaceMagnitude310, "310cm2", {"A5"}},
        {KySpaceMagnitude400, "400cm2", {}},
        {KySpaceMagnitude600, "600cm2", {"A4", "a4"}},
        {KySpaceMagnitude900, "900cm2", {}},
        {KySpaceMagnitude1200, "1200cm2", {"A3"}},
        {KySpaceMagnitude2000, "2000cm2", {}},
        {KySpaceMagnitude2400, "2400cm2", {"A2"}},
        {KySpaceMagnitudeEnum(0xAFC), "normal", {}},
        {KySpaceMagnitudeEnum(0x500), "xl", {"XL"}},
    });
    expectKeywordRoundTrip<KyProductArrangement>("KyProductArrangement", {
        {KyProductArrangementTrivial, "trivial", {}},
        {KyProductArrangementGift, "gift", {}},
        {KyProductArrangementCard, "card", {}},
        {KyProductArrangementPhotoBook, "photobook", {}},
        {KyProductArrangementCalendar, "calendar", {}},
    });
}

TEST(KyPageKeywordsTest, UnknownKeywordsAndUnnamedValuesFallBack)
{
    // A default-constructed alignment is 0, but unknown text reads as "left".
    expectFallbacks<KyPageAlignment>("KyPageAlignment", KyPageAlignmentLeft, KyPageAlignmentEnum(3), QString());
    expectFallbacks<KyPageBinding>("KyPageBinding", KyPageBindingUnknown, KyPageBindingEnum(3), QString());
    expectFallbacks<KyOrientation>("KyOrientation", KyOrientationNone, KyOrientationEnum(3), "portrait");
    expectFallbacks<KyPageType>("KyPageType", KyPageTypeNone, KyPageTypeNone, QString());
    expectFallbacks<KyPaperType>("KyPaperType", KyPaperTypeDigitalStandard, KyPaperTypeEnum(3), "indigo");
    expectFallbacks<KyFotoPaperType>("KyFotoPaperType", KyFotoPaperTypeUnknown, KyFotoPaperTypeEnum(3), QString());
    expectFallbacks<KyMaterialType>("KyMaterialType", KyMaterialTypeNone, KyMaterialTypeEnum(3), QString());
    expectFallbacks<KySpaceMagnitude>("KySpaceMagnitude", KySpaceMagnitudeAny, KySpaceMagnitudeEnum(3), "any");
    expectFallbacks<KyProductArrangement>("KyProductArrangement", KyProductArrangementNone,
                                          KyProductArrangementEnum(2), QString());

    EXPECT_EQ(KyPageAlignment().value(), KyPageAlignmentNone);
    EXPECT_EQ(KySpaceMagnitude(QString()).value(), KySpaceMagnitudeAny);
    EXPECT_EQ(KySpaceMagnitude(KySpaceMagnitudeNull).encode(), "any");
}

TEST(KyPageKeywordsTest, GroupKeywordsWriteTheirBitsInLists)
{
    const KyPageType cover(QStringLiteral("cover"));
    EXPECT_EQ(cover.value(), KyPageTypeEnum(0xF03E1));
    EXPECT_EQ(cover.encode(), "cover");
    EXPECT_EQ(cover.encodeCSV(), "spine, fullcover, calendarcoverfront, calendarcoverback, cromolinen, leather, "
                                 "slipcasespine, slipcaseemptyspine, slipcasefrontcover, slipcasebackcover");

    EXPECT_EQ(KyPageType(QStringLiteral("cover, Normal")).value(), KyPageTypeEnum(0xF03E9));
    EXPECT_EQ(KyPageType(QStringLiteral("cover,nonsense")).value(), KyPageTypeCover);
    EXPECT_FALSE(KyPageType(KyPageTypeAll).matches(KyPageType(QStringLiteral("normalpages"))));

    EXPECT_EQ(KyMaterialType(QStringLiteral("notebook,picture_bundle")).encodeCSV(), "notebook, picture_bundle");
}
