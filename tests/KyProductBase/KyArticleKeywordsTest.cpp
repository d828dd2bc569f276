// Keyword round trips of the article enumerations.
#include "KyArticleClass.h"
#include "KyKeywordRoundTrip.h"

TEST(KyArticleKeywordsTest, ArticleClass)
{
    expectKeywordRoundTrip<KyArticleClass>(
        "KyArticleClass",
        {
            {KyArticleClassNone, "none", {"unknown"}},
            {KyArticleClassBook, "book", {"fotobook"}},
            {KyArticleClassDoublePage, "doublepage", {}},
            {KyArticleClassNormalCalendar, "normal_calendar", {}},
            {KyArticleClassAgenda, "agenda", {}},
            {KyArticleClassCalendar, "calendar", {}},
            {KyArticleClassSimpleGift, "simple_gift", {}},
            {KyArticleClassGift, "gift", {}},
            {KyArticleClassCard, "card", {}},
            {KyArticleClassDeko, "deko", {"poster", "frame"}},
            {KyArticleClassFoto, "foto", {}},
            {KyArticleClassPremiumFoto, "premiumfoto", {}},
            {KyArticleClassPosterFoto, "posterfoto", {}},
            {KyArticleClassPhoto, "photo", {}},
            {KyArticleClassFee, "fee", {}},
            {KyArticleClassCanvas, "canvas", {}},
            {KyArticleClassArtPrint, "art_print", {}},
            {KyArticleClassAdventCalendar, "advent_calendar", {}},
            {KyArticleClassPlayingCard, "playing_card", {"playingcard"}},
            {KyArticleClassPictureBox, "picture_box", {}},
            {KyArticleClassNatureBundle, "nature_bundle", {}},
            {KyArticleClassPuzzle, "puzzle", {}},
            {KyArticleClassSlipcase, "slipcase", {}},
            {KyArticleClassPrintfun, "printfun", {}},
            {KyArticleClassExpressFee, "expressFee", {"express_fee"}},
            {KyArticleClassTransferFee, "transferFee", {"transfer"}},
            {KyArticleClassPaymentFee, "paymentFee", {"pay_method_fee"}},
            {KyArticleClassShipmentMethodFee, "shipmentMethodFee", {"shipment_method_fee"}},
            {KyArticleClassArticle, "article", {}},
            {KyArticleClassAddOn, "add_on", {}},
            {KyArticleClassDesignAddOn, "design_addOn", {}},
            {KyArticleClassFrameAddOn, "frame_addOn", {}},
            {KyArticleClassFrameConstruction, "frame_construction", {}},
            {KyArticleClassWallholderAddOn, "wallholder_addOn", {"wall_holder_gallery_print"}},
            {KyArticleClassPagePackageAddOn, "pagePackage_addOn", {}},
            {KyArticleClassVideoAddOn, "video_addOn", {}},
            {KyArticleClassLocrMapAddOn, "locrMap_addOn", {}},
            {KyArticleClassEnvelopeAddOn, "envelope_addOn", {}},
            {KyArticleClassGiftBoxAddOn, "giftBox_addOn", {}},
            {KyArticleClassSpotColorAddOn, "spotColor_addOn", {}},
            {KyArticleClassGiftWrapAddOn, "giftWrap_addOn", {}},
            {KyArticleClassMattCoverAddOn, "matt_cover_addOn", {}},
            {KyArticleClassFlyLeafColor, "flyleafcolor", {}},
            {KyArticleClassPreAssembled, "pre_assembled", {}},
        });
    // The two add-on bits without a keyword can be written but not read.
    for (KyArticleClassEnum unnamed : {KyArticleClassAddOnBit29, KyArticleClassAddOnBit30}) {
        EXPECT_TRUE(KyArticleClass(unnamed).encode().isEmpty());
        EXPECT_FALSE(KyArticleClass().allKnownEnumValues().contains(unnamed));
    }
}
