#pragma once

#include "KyAngle.h"
#include "KyAPMArticleDefinition.h"
#include "KyAPMBillPosition.h"
#include "KyAPMDeliveryTime.h"
#include "KyAPMPriceKey.h"
#include "KyArticleClass.h"
#include "KyArticleId.h"
#include "KyArticleVariants.h"
#include "KyConfiguredArticleVariantList.h"
#include "KyCropType.h"
#include "KyDateRangeConstraint.h"
#include "KyDecodedArticleName.h"
#include "KyDefaultTemplateType.h"
#include "KyDeliveryType.h"
#include "KyDiscountLimit.h"
#include "KyDiscountModel.h"
#include "KyExpressKey.h"
#include "KyExpressType.h"
#include "KyImageFXs.h"
#include "KyJigType.h"
#include "KyMargins.h"
#include "KyMoney.h"
#include "KyOrderSource.h"
#include "KyOrientation.h"
#include "KyPageAlignment.h"
#include "KyPageContext.h"
#include "KyPageCountOrganization.h"
#include "KyPageNamingStyle.h"
#include "KyPageTiltRedirectList.h"
#include "KyPageType.h"
#include "KyPageTypeList.h"
#include "KyPaperAndBinding.h"
#include "KyPriceBundle.h"
#include "KyPriceClass.h"
#include "KyPriceClassSet.h"
#include "KyProductCheckerType.h"
#include "KyProductClassification.h"
#include "KyProductComparationCriterion.h"
#include "KyProductionExtraPageGroupList.h"
#include "KyProductionNumberingList.h"
#include "KyProductList.h"
#include "KyProductType.h"
#include "KySharedRecord.h"
#include "KyShippingGroupId.h"
#include "KySpotColor.h"
#include "KySurroundingDescription.h"
#include "KySurroundingKey.h"
#include "KyThematicCategorySet.h"
#include "KyTransferModel.h"
#include "kymodelbase_export.h"

#include <QDebug>
#include <QList>
#include <QSet>
#include <QSize>
#include <QSizeF>
#include <QString>

class KyAPMBill;
class KyArticleImpl;
class KyArticleList;
class QDomElement;
class KyProductAbstract;
class KyProductTypeDescription;

// The orderable article: one catalogue article, the description of its
// product type and the variants the user chose. Copies share one record;
// articles are made by KyArticleFactory, which caches them.
class KYMODELBASE_EXPORT KyArticle
{
public:
    KyArticle();
    KyArticle(const KyArticle &other);
    KyArticle(KyArticle &&other) noexcept;
    KyArticle &operator=(const KyArticle &other);
    KyArticle &operator=(KyArticle &&other) noexcept;
    virtual ~KyArticle();
    void swap(KyArticle &other) noexcept { d.swap(other.d); }

    // One process-wide article with a default record.
    static const KyArticle &null();

    static KyArticle createFirstValidArticle();
    static KyArticle createFromArticleId(const KyArticleId &articleId);
    // Through the product-type route, so the name is normalised first.
    static KyArticle createFromOrderTxtName(const QString &name);
    static KyArticle createFromProductAbstract(const KyProductAbstract *product);
    static KyArticle createFromProductType(const KyProductType &productType);
    static KyArticle createFromExpressKey(const KyExpressKey &expressKey);
    static KyArticle createFromShipmentMethodId(int shipmentMethodId);
    // The fee articles of an express key and a shipping group.
    static KyArticle findExpressArticle(const KyExpressKey &expressKey);
    static KyArticle findTransferArticle(const KyShippingGroupId &shippingGroup);

    // An id the catalogue lacks still counts as valid.
    bool isValid() const;
    bool isNullArticle() const;
    // Whether the product checkers of the kinds in mask know the article.
    bool isDefined(KyProductCheckerTypes mask) const;

    KyArticleId articleId() const;
    KyProductType productType() const;
    // "UNKNOWN" for the empty product type.
    QString orderTxtName() const;
    uint hash() const;

    bool operator==(const KyArticle &other) const;
    bool operator!=(const KyArticle &other) const { return !operator==(other); }
    bool operator<(const KyArticle &other) const;
    // Equal and with the same selected variants.
    bool matches(const KyArticle &other) const;
    // Whether both handles share one record.
    bool sharesRecordWith(const KyArticle &other) const { return d == other.d; }

    // The product type's class, else the catalogue's.
    KyArticleClass articleClass() const;
    bool hasArticleClass(const KyArticleClass &articleClass) const;

    KyArticleVariants selectedVariants() const;
    // Invalid variants change nothing; valid ones replace the values of
    // their keys and keep the other keys.
    void setSelectedVariants(const KyArticleVariants &variants);

    // Variants on offer; the default price class stands for the article's
    // own. Box styles the product checkers refuse are not offered.
    KyConfiguredArticleVariantList possibleVariants(const KyPriceClass &priceClass = KyPriceClass()) const;
    // A preselected box style that is not offered is replaced by the first
    // one that is.
    KyArticleVariants defaultVariants(const KyPriceClass &priceClass = KyPriceClass()) const;
    bool hasVariants(const KyPriceClass &priceClass = KyPriceClass()) const;
    bool hasMultipleVariants(const KyPriceClass &priceClass = KyPriceClass()) const;
    bool hasVariant(const KyArticleVariants &variants) const;
    // Also sees box styles that are not offered.
    bool hasVariantWithKey(const QString &key) const;
    QString variantsDescription(const KyArticleVariants &variants, const KyPriceClass &priceClass) const;
    QString variantsEditorName(const KyArticleVariants &variants, const KyPriceClass &priceClass) const;
    QString variantsKeyName(const KyPriceClass &priceClass) const;
    QString selectedVariantsEditorName() const;
    // The visible names of the selected variants on offer, joined by ", ".
    QString selectedVariantsVisibleName() const;
    bool selectedVariantIsNotAccountable() const;

    // Dependent articles: what the catalogue links to this article. A
    // product the catalogue lacks gives the null article.
    // The add-ons and slipcases, in catalogue order.
    KyProductList addOns() const;
    bool canHaveAddOns() const;
    KyArticle findDependentArticle(const KyPriceClass &priceClass) const;
    // A non-empty allowed list narrows what may be found.
    KyArticle findDependentArticle(const KyPriceClass &priceClass, const QList<KyPriceClass> &allowed) const;
    KyArticle frameConstructionAddOn(const KyPriceClass &priceClass, const QList<KyPriceClass> &allowed) const;
    KyArticle findPagePackage() const;
    KyArticle findGeoMapAddOn() const;
    bool geoMapsAllowed() const;
    // The first frame glass on offer, in the order of the glass group.
    KyArticle glassesAddOn(const QList<KyPriceClass> &allowed) const;
    bool hasGlassesAddOn(const QList<KyPriceClass> &allowed) const;
    KyArticle passepartoutAddOn(const QList<KyPriceClass> &allowed) const;
    bool hasPassepartoutAddOn(const QList<KyPriceClass> &allowed) const;

    // Spot colours.
    bool spotColorFeatureAvailable() const;
    // The first spot-colour add-on whose price class is in the set.
    KyArticle spotColorAddOn(const KyPriceClassSet &priceClasses) const;
    KyArticle spotColorAddOn(const KySpotColor &spotColor) const;
    // The product type's own colours when it names any; otherwise gloss,
    // silver ink and the foils the gold/silver add-on offers as variants,
    // and always "none" last.
    QList<KySpotColor> availableSpotColors() const;

    // Prices of dependent articles; a missing article or price counts as 0.
    KyMoney priceOfDependendArticle(const KyPriceClass &priceClass) const;
    // The sum over the set's price classes that are not free.
    KyMoney priceOfDependendArticles(const KyPriceClassSet &priceClasses) const;
    // Only one spot colour is printed, so the dearest of the colours counts.
    KyMoney priceOfDependendArticles(const QList<KySpotColor> &spotColors) const;

    // Comparison and class rules.
    bool isCompatible(const KyArticle &other, const KyProductComparationCriterion &criterion) const;
    // Equal size class, orientation and paper type.
    bool isVerySimilarTo(const KyArticle &other) const;
    // By editor name, numbers inside the names by value; by id when the
    // names are equal.
    bool nameAwareLessThan(const KyArticle &other) const;
    // No class for the one configured product that needs special treatment,
    // every class for all other articles.
    KyArticleClass specialArticleClass() const;
    bool requiresFotosForShopCart() const;
    bool isZDQKids() const;
    bool canHaveBackgrounds() const;
    bool isPostCard() const;
    bool hasBookletCover() const;
    bool isPreAssembledPictureBox() const;
    bool isPreAssembledWoodenStand() const;
    bool isKnownPreAssembled() const;

    // The catalogue's editor name, else the order-text name.
    QString visibleName() const;
    KyDecodedArticleName decodedName() const;
    QString fotoBookSizeDescription() const;
    // For books "shape/cover, paper", else the product type's category.
    QString priceListCategory() const;
    // A marketing text (an HTML fragment) for the exact add-on classes that
    // have one; empty for every other class.
    QString longDescription() const;

    // The id attributes of a project file; an invalid article writes none.
    void toArtIdAttribute(QDomElement &element) const;
    void toIdAttribute(QDomElement &element) const;
    // "art_id", "productname" and the percent-encoded "article_name".
    void toPbd(QDomElement &element) const;

    // From the catalogue product; these are the fallbacks for an id without one.
    QString name() const;          // empty
    QString editorName() const;    // empty
    QString orderTxtHead() const;  // empty
    int bestPriceCount() const;    // the largest int
    bool isOrderable() const;      // false
    bool isOrderableViaPOS() const; // false
    bool canBeAddedTo(const KyArticle &other) const; // false
    KyMoney price(const KyAPMPriceKey &priceKey) const; // 0
    KyMoney price() const;                               // 0
    KyPriceBundle minPrices(bool withBundles) const;     // empty bundle
    KyMoney minPrice(bool withBundles) const;
    KyShippingGroupId shippingGroupId() const;           // -1
    KyPriceClass priceClass() const;                     // the default class
    bool isOrderableThisWay(KyOrderSource source) const;  // false
    bool isExpressable(KyDeliveryType deliveryType, KyExpressType expressType) const; // false
    KyMoney nonOfferPrice(const KyAPMPriceKey &priceKey) const; // 0
    // Callers ask the following only of articles the catalogue holds; without
    // a product they answer as for an article that costs and offers nothing:
    // zero money, no limits, false, no delivery, and the one transfer model.
    KyMoney baseTransferPrice(const KyAPMPriceKey &priceKey) const;
    KyMoney unitTransferPrice(const KyAPMPriceKey &priceKey) const;
    KyMoney priceAtBound(const KyAPMPriceKey &priceKey, const KyDiscountLimit &limit) const;
    KyDiscountLimitSet discountLimits(const KyAPMPriceKey &priceKey) const;
    KyDiscountLimit fotoBasePackageLimit(KyOrderSource source) const;
    bool hasDiscountModel(KyOrderSource source, KyDiscountModel model) const;
    bool isOfferPriceValid(const KyAPMPriceKey &priceKey) const;
    KyAPMDeliveryTime shippingTime(KyDeliveryType deliveryType, KyExpressType expressType) const;
    KyTransferModel transferModel() const;

    // From the catalogue itself.
    bool isExpressable() const;
    // The bill's rows of this article's product; none without bill or product.
    KyAPMBillPositionList findInBill(const KyAPMBill *bill) const;
    bool existsDependentArticle(const KyArticleClass &articleClass) const;
    KyArticle findMostEquivalentArticle(const KyArticleClass &articleClass) const;

    // From the catalogue's definition of the article.
    bool allowsVariableWidth() const;
    int borderWidthInPixel() const;
    bool canHaveBorderColor() const;
    KyCoverType coverType() const;
    bool hasCoverType(const KyCoverType &coverType) const;
    KyCropType defaultCropType() const;
    QSet<KyCropType> supportedCropTypes() const;
    bool cropAllowed(const KyCropType &cropType) const;
    int frameWidth() const;
    KyAPMArticleConditions furtherConditions() const;
    bool geoMapsIncluded() const;
    int maxLengthInPixel() const;
    int minimumFontPointSize() const;
    int numberOfPages() const;
    int productCount() const;
    QString orderTxtType() const;
    QString orderTxtValue(const QString &key) const;
    QStringList toOrderTxt() const;
    KyPageBinding pageBinding() const;
    bool hasPageBinding(const KyPageBinding &pageBinding) const;
    KyPaperType paperType() const;
    KySpaceMagnitude spaceMagnitude() const;
    KyPageSizeSpec pageSizeSpec(const KyPageSizeKey &key) const;
    int printDPI() const;
    QSize printSizeInMM() const;
    QSize printSizeInPixel() const;
    QSize printSizeInPixel(const KyCropType &cropType) const;
    bool printSizeIs2By3() const;
    bool printSizeIs3By4() const;
    double printSizeRatio() const;
    KyDistance spineWidth(unsigned pageCount) const;
    // The largest point size a spine text may have at that page count.
    int spineMaxFontHeight(unsigned pageCount, const QString &fontFamily) const;
    virtual QSize usablePrintSize(const KyPageType &pageType, int index) const;
    QString humanReadableBinding() const;
    QString humanReadableCover() const;
    QString humanReadablePaperType() const;
    QString humanReadableSpaceMagnitude() const;
    KyPaperAndBinding paperAndBinding() const;
    // The catalogue's barcodes, those of the product description replacing
    // or joining them.
    KyBarcodeDefinitionList barcodeDefinitions() const;
    // Not rated without a valid definition.
    KyQualityScale qualityOnScaleForPPMM(double pixelsPerMM) const;

    // From the product-type description.
    bool horizontalPages() const;
    bool hasVerticalPages() const { return !horizontalPages(); }
    bool isSimplex() const;
    bool isTwoSided() const;
    KyThematicCategorySet allowedJigCategories(const KyPageType &pageType, const KyJigType &jigType) const;
    bool limitJigCategories(const KyPageType &pageType, const KyJigType &jigType) const;
    int countAllowedBackgroundCategories(const KyPageType &pageType) const;
    bool canAlignBackgrounds() const;
    bool canRotateBackgrounds() const;
    bool canHaveBorder() const;
    bool canHaveShadow() const;
    KyProductClassification classification() const;
    bool canCustomFormat() const;
    QString describeClassification() const;
    bool contentAllowedOnPage(int page) const;
    int contentDropRedirect(int page) const;
    KyProductionExtraPageGroupList extraProductionContents() const;
    KySurroundingDescription findSurrounding(const KySurroundingKey &key) const;
    KyProductionNumberingList productionNumberingList(int count) const;
    KyPageTiltRedirectList tiltRedirectForSourcePage(int page) const;
    KyPageTiltRedirectList tiltRedirectForTargetPage(int page) const;
    int countAbstractPages() const;
    int editorStartPage() const;
    int pageNumberFontSize() const;
    KyDateRangeConstraint dateRangeConstraint() const;
    bool hasAssistant() const;
    bool hasSpine() const;
    bool hasTextOnSpine() const;
    bool isConvertable() const;
    bool isEasyCard() const;
    bool isVarioCard() const;
    bool putFullBackgroundOnEachPage() const;
    bool showChangeDesignButton() const;
    bool mustPaintVeMoLogoOnSpine() const;
    KyPageAlignment pageAlignment(int page, bool isCoverPage) const;
    KyPageNamingStyle pageNamingStyle() const;
    KyDistance pageNumberHorizontalIndent() const;
    KyDistance pageNumberVerticalIndent() const;
    KyPageTypeList pageTypes(unsigned pageCount) const;
    KyImageFXs productImageFXs() const;
    bool requiresExactArticle(const KyJigType &jigType) const;
    bool supportsJigType(const KyJigType &jigType) const;
    int safetyMargin(const KyPageType &pageType) const;
    KyMargins safetyMargins(const KyPageType &pageType) const;
    KyAngle tiltAngle() const;
    QString defaultTemplateForPage(const KyDefaultTemplateType &type, const KyPageContext &pageContext,
                                   int index) const;
    QStringList sortPageFileNameListInInternOrder(const QStringList &pageFileNames) const;

    // Page counts: the catalogue's range, fixed to its minimum unless page
    // packages can be bought, less the pages production adds itself.
    KyPageCountOrganization pageCountOrganization() const;
    unsigned minPages() const;
    unsigned maxPages() const;
    unsigned pageIncrement() const;
    bool isValidPageCount(unsigned pageCount) const;
    bool needsStoryboard() const;
    // The catalogue's page count when it names no products.
    int pagesPerProduct() const;
    bool useTwoStoryBoards() const;
    bool hasAddOrRemoveScenesButtons() const;
    bool isDuplex() const;
    // Only one photo book of the catalogue begins with a left page.
    bool startsWithLeftPage() const;

    // Sizes, in model units, of the normal page unless a page type is given.
    KyOrientation orientation() const;
    QSize usableSize() const;
    // 0 for a page without height.
    double widthByHeight() const;
    QSize usablePrintSizeForBackgroundTemplate(bool spread) const;
    double backgroundRatio() const;
    QSize visibleSizeInPixel(const KyPageType &pageType) const;
    // visibleSizeInPixel in the unit the user has chosen for layout sizes.
    QSizeF usableLayoutingSize(const KyPageType &pageType) const;
    // Square when the page has no usable ratio.
    QSize optimumIconSize(int width) const;
    QSize optimumIconSizeSinglePage(int width) const;
    double optimumFotosPerPage() const;
    int suitableFontSizeInPoints() const;
    QSize minimumImageAreaSize() const { return QSize(100, 100); }
    int foldSafetyMargin() const;

    KyAPMArticleDefinition articleDefinition() const;
    const KyProductTypeDescription *description() const;
    const KyProductAbstract *productAbstract() const;

protected:
    friend class KyArticleFactory;
    explicit KyArticle(const KyArticleId &articleId);
    explicit KyArticle(const KyProductType &productType);
    explicit KyArticle(const KyProductAbstract *product);

protected:
    QString fotoBookCategory() const;

public:
    // Whole lists of other articles: add-ons, master articles and the
    // articles a project can be converted to. A missing catalogue product or
    // definition gives empty lists.
    // One article per add-on of the class, in catalogue order, invalid ones
    // included.
    KyArticleList findDependentArticles(const KyArticleClass &articleClass) const;
    // The required add-ons of that class only.
    KyArticleList requiredAddOns(const KyArticleClass &articleClass) const;
    KyArticleList requiredAddOns() const;
    // The valid articles the catalogue links this one to.
    KyArticleList masterArticles() const;
    // "<video add-on> ab <price>" for the cheapest priced video add-on; empty
    // without one.
    QString describeQrCodePrice() const;
    // The available convertible articles compatible with this one, which may
    // be among them; none when this article cannot be converted.
    KyArticleList compatibleArticles(const KyProductComparationCriterion &criterion) const;
    KyArticleList compatibleArticlesWithTheSameSize() const;
    KyArticleList compatibleArticlesWithMinAvailablePageCount(const KyProductComparationCriterion &criterion,
                                                              unsigned pageCount) const;
    // Another compatible article; the null article when there is none.
    KyArticle firstCompatibleArticle(const KyProductComparationCriterion &criterion) const;

private:
    KySharedRecord<KyArticleImpl> d;
};

Q_DECLARE_SHARED(KyArticle)

KYMODELBASE_EXPORT uint qHash(const KyArticle &article, uint seed = 0) noexcept;
KYMODELBASE_EXPORT QDebug operator<<(QDebug debug, const KyArticle &article);
