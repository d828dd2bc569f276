#include "KyArticleClass.h"

#include "KyXMLBuilder.h"

#include <QObject>

#include <algorithm>
#include <iterator>
#include <limits>

template class KyEnumWrapper<KyArticleClassEnum>;

namespace {

constexpr qint64 photoPrintBits = KyArticleClassPhoto;
constexpr qint64 wallDecorBits = KyArticleClassDeko | KyArticleClassCanvas;

// Slipcase, spot colour, frame, frame construction, bits 29 and 30, wall
// holder, envelope, matt cover, gift box, gift wrap, fly leaf, bits 37 and 38.
constexpr qint64 singleArticleMask = 0x7FF8804000;

constexpr KyArticleClassEnum shopCartOrder[] = {
    KyArticleClassPagePackageAddOn, KyArticleClassSpotColorAddOn, KyArticleClassMattCoverAddOn,
    KyArticleClassGiftBoxAddOn,     KyArticleClassFlyLeafColor,   KyArticleClassVideoAddOn,
    KyArticleClassLocrMapAddOn,     KyArticleClassDesignAddOn,    KyArticleClassFrameAddOn,
    KyArticleClassFrameConstruction, KyArticleClassAddOnBit29,    KyArticleClassWallholderAddOn,
    KyArticleClassAddOnBit30,       KyArticleClassGiftWrapAddOn,  KyArticleClassEnvelopeAddOn,
    KyArticleClassSlipcase,
};

int shopCartPosition(KyArticleClassEnum value)
{
    const auto *found = std::find(std::begin(shopCartOrder), std::end(shopCartOrder), value);
    return found == std::end(shopCartOrder) ? -1 : int(std::distance(std::begin(shopCartOrder), found));
}

} // namespace

bool KyArticleClass::canModifyABK() const
{
    return matches(KyArticleClassPhoto);
}

int KyArticleClass::maxAmount() const
{
    return (value() & singleArticleMask) ? 1 : std::numeric_limits<qint32>::max();
}

KyShippingGroupId KyArticleClass::shippingGroup() const
{
    switch (value()) {
    case KyArticleClassFoto:
        return KyShippingGroupId(1);
    case KyArticleClassPremiumFoto:
        return KyShippingGroupId(18);
    case KyArticleClassPosterFoto:
        return KyShippingGroupId(3);
    default:
        return KyShippingGroupId::null();
    }
}

KyArticleClass KyArticleClass::createFromShippingGroupId(const KyShippingGroupId &group)
{
    switch (group.id()) {
    case 1:
        return KyArticleClass(KyArticleClassFoto);
    case 3:
        return KyArticleClass(KyArticleClassPosterFoto);
    case 18:
        return KyArticleClass(KyArticleClassPremiumFoto);
    default:
        return KyArticleClass();
    }
}

bool KyArticleClass::lessThanShopCart(KyArticleClassEnum first, KyArticleClassEnum second)
{
    return shopCartPosition(first) < shopCartPosition(second);
}

QString KyArticleClass::toHumanReadable() const
{
    if (matches(KyArticleClassBook))
        return QObject::tr("VEMO PIXBAND");
    if (value() & photoPrintBits)
        return QObject::tr("Fotos & mehr");
    if (value() & wallDecorBits)
        return QObject::tr("Poster & Wandbilder");
    if (matches(KyArticleClassCalendar))
        return QObject::tr("VEMO KALENDER");
    if (matches(KyArticleClassCard))
        return QObject::tr("Grußkarten");
    return QObject::tr("Fotogeschenke");
}

QString KyArticleClass::toPHProjectCategory() const
{
    if (matches(KyArticleClassBook))
        return QStringLiteral("book");
    if (value() & photoPrintBits)
        return QStringLiteral("prints");
    if (value() & wallDecorBits)
        return QStringLiteral("walldecor");
    if (matches(KyArticleClassCalendar))
        return QStringLiteral("calendar");
    if (matches(KyArticleClassCard))
        return QStringLiteral("card");
    return QStringLiteral("other");
}

QVariant KyArticleClass::toStartPageId() const
{
    switch (value()) {
    case KyArticleClassBook:
        return QStringLiteral("photobook");
    case KyArticleClassCalendar:
        return QStringLiteral("calendar");
    case KyArticleClassCard:
        return QStringLiteral("card");
    case KyArticleClassDeko:
        return QStringLiteral("deko");
    case KyArticleClassGift:
        return QStringLiteral("gift");
    case KyArticleClassPhoto:
        return QStringLiteral("foto");
    default:
        return 1;
    }
}

void KyArticleClass::toTemplates2Format(QDomElement &parent) const
{
    if (value() == KyArticleClassPrintfun)
        return;
    const QString typeTag = QStringLiteral("type");
    for (const QString &keyword : encodeBits())
        KyXMLBuilder::buildDomElement(parent, typeTag, keyword);
}

void KyArticleClass::fillTable(Table *table) const
{
    table->insert(QStringLiteral("none"), KyArticleClassNone);
    table->insert(QStringLiteral("unknown"), KyArticleClassNone);
    table->insert(QStringLiteral("book"), KyArticleClassBook);
    table->insert(QStringLiteral("fotobook"), KyArticleClassBook);
    table->insert(QStringLiteral("doublepage"), KyArticleClassDoublePage);
    table->insert(QStringLiteral("normal_calendar"), KyArticleClassNormalCalendar);
    table->insert(QStringLiteral("agenda"), KyArticleClassAgenda);
    table->insert(QStringLiteral("calendar"), KyArticleClassCalendar);
    table->insert(QStringLiteral("simple_gift"), KyArticleClassSimpleGift);
    table->insert(QStringLiteral("gift"), KyArticleClassGift);
    table->insert(QStringLiteral("card"), KyArticleClassCard);
    table->insert(QStringLiteral("deko"), KyArticleClassDeko);
    table->insert(QStringLiteral("poster"), KyArticleClassDeko);
    table->insert(QStringLiteral("frame"), KyArticleClassDeko);
    table->insert(QStringLiteral("foto"), KyArticleClassFoto);
    table->insert(QStringLiteral("premiumfoto"), KyArticleClassPremiumFoto);
    table->insert(QStringLiteral("posterfoto"), KyArticleClassPosterFoto);
    table->insert(QStringLiteral("photo"), KyArticleClassPhoto);
    table->insert(QStringLiteral("fee"), KyArticleClassFee);
    table->insert(QStringLiteral("canvas"), KyArticleClassCanvas);
    table->insert(QStringLiteral("art_print"), KyArticleClassArtPrint);
    table->insert(QStringLiteral("advent_calendar"), KyArticleClassAdventCalendar);
    table->insert(QStringLiteral("playing_card"), KyArticleClassPlayingCard);
    table->insert(QStringLiteral("playingcard"), KyArticleClassPlayingCard);
    table->insert(QStringLiteral("picture_box"), KyArticleClassPictureBox);
    table->insert(QStringLiteral("nature_bundle"), KyArticleClassNatureBundle);
    table->insert(QStringLiteral("puzzle"), KyArticleClassPuzzle);
    table->insert(QStringLiteral("slipcase"), KyArticleClassSlipcase);
    table->insert(QStringLiteral("printfun"), KyArticleClassPrintfun);
    table->insert(QStringLiteral("expressFee"), KyArticleClassExpressFee);
    table->insert(QStringLiteral("transferFee"), KyArticleClassTransferFee);
    table->insert(QStringLiteral("paymentFee"), KyArticleClassPaymentFee);
    table->insert(QStringLiteral("shipmentMethodFee"), KyArticleClassShipmentMethodFee);
    table->insert(QStringLiteral("express_fee"), KyArticleClassExpressFee);
    table->insert(QStringLiteral("transfer"), KyArticleClassTransferFee);
    table->insert(QStringLiteral("pay_method_fee"), KyArticleClassPaymentFee);
    table->insert(QStringLiteral("shipment_method_fee"), KyArticleClassShipmentMethodFee);
    table->insert(QStringLiteral("article"), KyArticleClassArticle);
    table->insert(QStringLiteral("add_on"), KyArticleClassAddOn);
    table->insert(QStringLiteral("design_addOn"), KyArticleClassDesignAddOn);
    table->insert(QStringLiteral("frame_addOn"), KyArticleClassFrameAddOn);
    table->insert(QStringLiteral("frame_construction"), KyArticleClassFrameConstruction);
    table->insert(QStringLiteral("wallholder_addOn"), KyArticleClassWallholderAddOn);
    table->insert(QStringLiteral("wall_holder_gallery_print"), KyArticleClassWallholderAddOn);
    table->insert(QStringLiteral("pagePackage_addOn"), KyArticleClassPagePackageAddOn);
    table->insert(QStringLiteral("video_addOn"), KyArticleClassVideoAddOn);
    table->insert(QStringLiteral("locrMap_addOn"), KyArticleClassLocrMapAddOn);
    table->insert(QStringLiteral("envelope_addOn"), KyArticleClassEnvelopeAddOn);
    table->insert(QStringLiteral("giftBox_addOn"), KyArticleClassGiftBoxAddOn);
    table->insert(QStringLiteral("spotColor_addOn"), KyArticleClassSpotColorAddOn);
    table->insert(QStringLiteral("giftWrap_addOn"), KyArticleClassGiftWrapAddOn);
    table->insert(QStringLiteral("matt_cover_addOn"), KyArticleClassMattCoverAddOn);
    table->insert(QStringLiteral("flyleafcolor"), KyArticleClassFlyLeafColor);
    table->insert(QStringLiteral("pre_assembled"), KyArticleClassPreAssembled);
    table->setDefaultValue(KyArticleClassNone);
}

QDebug operator<<(QDebug debug, const KyArticleClass &articleClass)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Articleclass: " << articleClass.encode();
    return debug;
}
