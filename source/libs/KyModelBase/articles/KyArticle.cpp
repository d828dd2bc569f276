#include "KyArticle.h"

#include "KyAPMBill.h"
#include "KyAPMDataBase.h"
#include "KyAppearanceConfig.h"
#include "KyArticleFactory.h"
#include "KyArticleImpl.h"
#include "KyArticleList.h"
#include "KyCatalogueCodes.h"
#include "KyConfiguredArticleVariantRegistry.h"
#include "KyDefaultTemplateKey.h"
#include "KyFotoBookShape.h"
#include "KyPageSizeKey.h"
#include "KyPaperAndBinding.h"
#include "KyProductAbstract.h"
#include "KyProductCheckerRegistry.h"
#include "KyProductClassificationGroup.h"
#include "KyProductList.h"
#include "KyProductTypeConfigRegistry.h"
#include "KyProductTypeDescription.h"
#include "KyStringHelper.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QUrl>

#include <limits>

namespace {
// An article's sizes are those of its normal page, for every page count.
KyPageSizeKey normalPageKey()
{
    return KyPageSizeKey(KyPageType(KyPageTypeNormalPage), -1);
}

// Catalogue data: the one photo book whose lay-flat block begins on the
// inside of the front cover, so that its first page is a left page.
QString leftPageStartProductCode()
{
    return QStringLiteral("FB40");
}

KyConfiguredArticleVariantList registryVariants(const KyArticle &article, const KyPriceClass &priceClass)
{
    return KyConfiguredArticleVariantRegistry::instance()->variants(article.articleId(), article.productType(),
                                                                    priceClass);
}

void warnNoArticleId()
{
    qWarning().noquote() << QStringLiteral("Konnte keine ArtikelId-Schreiben, weil der Artikel nicht existiert");
}

} // namespace

KyArticle::KyArticle()
    : d(new KyArticleImpl)
{
}

KyArticle::KyArticle(const KyArticleId &articleId)
    : d(new KyArticleImpl(articleId))
{
}

KyArticle::KyArticle(const KyProductType &productType)
    : d(new KyArticleImpl(productType))
{
}

KyArticle::KyArticle(const KyProductAbstract *product)
    : d(new KyArticleImpl(product->articleId()))
{
}

KyArticle::KyArticle(const KyArticle &other) = default;
KyArticle::KyArticle(KyArticle &&other) noexcept = default;
KyArticle &KyArticle::operator=(const KyArticle &other) = default;
KyArticle &KyArticle::operator=(KyArticle &&other) noexcept = default;
KyArticle::~KyArticle() = default;

const KyArticle &KyArticle::null()
{
    static const KyArticle nullArticle;
    return nullArticle;
}

KyArticle KyArticle::createFirstValidArticle()
{
    return KyArticleFactory::instance()->createFirstValidArticle();
}

KyArticle KyArticle::createFromArticleId(const KyArticleId &articleId)
{
    return KyArticleFactory::instance()->createFromArticleId(articleId);
}

KyArticle KyArticle::createFromOrderTxtName(const QString &name)
{
    return KyArticleFactory::instance()->createFromProductType(KyProductType(name));
}

KyArticle KyArticle::createFromProductAbstract(const KyProductAbstract *product)
{
    return KyArticleFactory::instance()->createFromProductAbstract(product);
}

KyArticle KyArticle::createFromProductType(const KyProductType &productType)
{
    return KyArticleFactory::instance()->createFromProductType(productType);
}

bool KyArticle::isValid() const
{
    return d->articleId().isValid();
}

bool KyArticle::isNullArticle() const
{
    return d->isNullContext();
}

bool KyArticle::isDefined(KyProductCheckerTypes mask) const
{
    // Photo prints are only ever offered through the catalogue; slipcases and
    // pre-assembled articles have no start-screen entry of their own.
    if (hasArticleClass(KyArticleClass(KyArticleClassPhoto)))
        mask &= KyProductCheckerTypes(1);
    else if (hasArticleClass(KyArticleClass(KyArticleClassSlipcase))
             || hasArticleClass(KyArticleClass(KyArticleClassPreAssembled)))
        mask &= KyProductCheckerTypes(5);
    if (!isValid())
        return false;
    return KyProductCheckerRegistry::instance()->isValid(d->productType(), mask);
}

KyArticleId KyArticle::articleId() const
{
    return d->articleId();
}

KyProductType KyArticle::productType() const
{
    return d->productType();
}

QString KyArticle::orderTxtName() const
{
    return d->productType().orderTxtName();
}

uint KyArticle::hash() const
{
    return uint(d->articleId().id());
}

bool KyArticle::operator==(const KyArticle &other) const
{
    if (d == other.d)
        return true;
    return d->articleId() == other.d->articleId() && d->productType() == other.d->productType();
}

bool KyArticle::operator<(const KyArticle &other) const
{
    if (d == other.d)
        return false;
    return d->articleId().id() < other.d->articleId().id();
}

bool KyArticle::matches(const KyArticle &other) const
{
    return operator==(other) && d->m_selectedVariants == other.d->m_selectedVariants;
}

KyArticleClass KyArticle::articleClass() const
{
    const KyArticleClass described = d->description()->articleClass();
    return described.isNull() ? d->articleDefinition().articleClass() : described;
}

bool KyArticle::hasArticleClass(const KyArticleClass &articleClass) const
{
    return this->articleClass().matches(articleClass);
}

KyArticleVariants KyArticle::selectedVariants() const
{
    return d->m_selectedVariants;
}

void KyArticle::setSelectedVariants(const KyArticleVariants &variants)
{
    d.detach();
    if (variants.isValid())
        d->m_selectedVariants.insert(variants);
}

QString KyArticle::name() const
{
    const KyProductAbstract *product = d->productAbstract();
    return product ? product->name() : QString();
}

QString KyArticle::orderTxtHead() const
{
    const KyProductAbstract *product = d->productAbstract();
    return product ? product->orderTxtHead() : QString();
}

bool KyArticle::isOrderable() const
{
    const KyProductAbstract *product = d->productAbstract();
    return product && product->isOrderable();
}

bool KyArticle::isExpressable() const
{
    return KyAPMDataBase::instance()->productIsExpressable(d->articleId());
}

KyMoney KyArticle::price(const KyAPMPriceKey &priceKey) const
{
    const KyProductAbstract *product = d->productAbstract();
    return product ? product->price(priceKey, 1) : KyMoney();
}

bool KyArticle::horizontalPages() const
{
    return d->description()->horizontalPages();
}

bool KyArticle::isSimplex() const
{
    return d->description()->isSimplex();
}

bool KyArticle::isTwoSided() const
{
    return d->description()->isTwoSided();
}

const KyProductTypeDescription *KyArticle::description() const
{
    return d->description();
}

const KyProductAbstract *KyArticle::productAbstract() const
{
    return d->productAbstract();
}

uint qHash(const KyArticle &article, uint seed) noexcept
{
    return article.hash() ^ seed;
}

QDebug operator<<(QDebug debug, const KyArticle &article)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Article: " << article.articleId().id() << " " << article.orderTxtName();
    return debug;
}

KyAPMArticleDefinition KyArticle::articleDefinition() const
{
    return d->articleDefinition();
}

KyPageCountOrganization KyArticle::pageCountOrganization() const
{
    const bool canBuyPages = hasArticleClass(KyArticleClass(KyArticleClassSlipcase))
        || existsDependentArticle(KyArticleClass(KyArticleClassPagePackageAddOn));
    KyPageCountOrganization organization = d->articleDefinition().pageCountOrganization().clone(!canBuyPages);
    organization -= d->description()->extraProductionPageCount();
    return organization;
}

unsigned KyArticle::minPages() const
{
    return unsigned(pageCountOrganization().minPages());
}

unsigned KyArticle::maxPages() const
{
    return unsigned(pageCountOrganization().maxPages());
}

unsigned KyArticle::pageIncrement() const
{
    return unsigned(pageCountOrganization().pageIncrement());
}

bool KyArticle::isValidPageCount(unsigned pageCount) const
{
    return pageCountOrganization().isValidPageCount(int(pageCount));
}

bool KyArticle::needsStoryboard() const
{
    return !pageCountOrganization().isOnePageProduct();
}

int KyArticle::pagesPerProduct() const
{
    const KyAPMArticleDefinition definition = d->articleDefinition();
    const int products = definition.numberOfProducts();
    // Every catalogue article makes at least one product; a definition that
    // names none is read as one.
    return products > 0 ? definition.numberOfPages() / products : definition.numberOfPages();
}

bool KyArticle::useTwoStoryBoards() const
{
    return d->articleDefinition().numberOfProducts() >= 2 && pagesPerProduct() >= 2;
}

bool KyArticle::hasAddOrRemoveScenesButtons() const
{
    const KyArticleClass scenes(KyArticleClassEnum(KyArticleClassBook | KyArticleClassPictureBox
                                                   | KyArticleClassNatureBundle));
    if (!d->description()->articleClass().matches(scenes))
        return false;
    return findPagePackage().isValid();
}

bool KyArticle::startsWithLeftPage() const
{
    return d->productType() == KyProductType(leftPageStartProductCode());
}

bool KyArticle::isDuplex() const
{
    if (d->description()->isSimplex() || pageCountOrganization().isOnePageProduct())
        return d->articleDefinition().coverType().matches(KyCoverTypeWireO);
    return true;
}

KyOrientation KyArticle::orientation() const
{
    return KyOrientation(QSizeF(usableSize()));
}

QSize KyArticle::usableSize() const
{
    return d->articleDefinition().usablePrintSize(normalPageKey());
}

double KyArticle::widthByHeight() const
{
    // An article without definition has no usable height.
    const QSize size = usableSize();
    return size.height() <= 0 ? 0.0 : double(size.width()) / size.height();
}

QSize KyArticle::usablePrintSizeForBackgroundTemplate(bool spread) const
{
    QSize size = usableSize();
    if (spread && d->description()->horizontalPages() && hasArticleClass(KyArticleClass(KyArticleClassBook)))
        size.rwidth() *= 2;
    return size;
}

double KyArticle::backgroundRatio() const
{
    const QSize size = usablePrintSizeForBackgroundTemplate(true);
    return size.height() <= 0 ? 0.0 : double(size.width()) / size.height();
}

QSize KyArticle::visibleSizeInPixel(const KyPageType &pageType) const
{
    const KyAPMArticleDefinition definition = d->articleDefinition();
    const int frame = 2 * definition.frameWidth();
    return definition.usablePrintSize(KyPageSizeKey(pageType, -1)) - QSize(frame, frame);
}

QSizeF KyArticle::usableLayoutingSize(const KyPageType &pageType) const
{
    const QSize visible = visibleSizeInPixel(pageType);
    const KyDistanceUnit unit = KyAppearanceConfig::instance()->distanceUnitSystem();
    return QSizeF(KyDistance(visible.width(), KyDistanceUnit(KyDistanceUnitBase)).value(unit),
                  KyDistance(visible.height(), KyDistanceUnit(KyDistanceUnitBase)).value(unit));
}

QSize KyArticle::optimumIconSize(int width) const
{
    double ratio = widthByHeight();
    if (isDuplex()) {
        if (d->description()->horizontalPages())
            ratio *= 2.0;
        else if (hasArticleClass(KyArticleClass(KyArticleClassCalendar)))
            ratio *= 0.5;
    }
    if (ratio <= 0.0)
        return QSize(width, width);
    return QSize(width, int(width / ratio));
}

QSize KyArticle::optimumIconSizeSinglePage(int width) const
{
    const double ratio = widthByHeight();
    if (ratio <= 0.0)
        return QSize(width, width);
    return QSize(width, int(width / ratio));
}

double KyArticle::optimumFotosPerPage() const
{
    return d->articleDefinition().spaceMagnitude().optimumFotosPerPage(orientation());
}

int KyArticle::suitableFontSizeInPoints() const
{
    return d->articleDefinition().spaceMagnitude().suitableFontSizeInPoints();
}

int KyArticle::foldSafetyMargin() const
{
    const int cached = d->m_foldSafetyMargin.loadRelaxed();
    if (cached != -1)
        return cached;
    const KyProductTypeDescription *description = d->description();
    int margin = description->foldSafetyMargin();
    if (margin == -1)
        margin = description->hasSurroundingWithBindingShade() ? orientation().foldMargin(usableSize().width()) : 0;
    d->m_foldSafetyMargin.storeRelaxed(margin);
    return margin;
}

KyConfiguredArticleVariantList KyArticle::possibleVariants(const KyPriceClass &priceClass) const
{
    const QString boxKey = KyArticleVariants::pictureBoxKeyName();
    const KyProductCheckerRegistry *checkers = KyProductCheckerRegistry::instance();
    KyConfiguredArticleVariantList offered;
    for (const KyConfiguredArticleVariant &variant : registryVariants(*this, priceClass)) {
        if (variant.key() != boxKey
            || checkers->isValidBoxStyle(d->productType(), variant.toArticleVariants(), DownloadPortalChecker))
            offered.append(variant);
    }
    return offered;
}

KyArticleVariants KyArticle::defaultVariants(const KyPriceClass &priceClass) const
{
    KyArticleVariants defaults = registryVariants(*this, priceClass).defaultVariants();
    const QString boxKey = KyArticleVariants::pictureBoxKeyName();
    if (defaults.keys().contains(boxKey)) {
        const KyConfiguredArticleVariantList offered = possibleVariants(priceClass);
        if (!offered.variantByValue(defaults.value(boxKey)).isValid())
            defaults.insert(offered.variantByKey(boxKey).toArticleVariants());
    }
    return defaults;
}

bool KyArticle::hasVariants(const KyPriceClass &priceClass) const
{
    return !possibleVariants(priceClass).isEmpty();
}

bool KyArticle::hasMultipleVariants(const KyPriceClass &priceClass) const
{
    return possibleVariants(priceClass).size() > 1;
}

bool KyArticle::hasVariant(const KyArticleVariants &variants) const
{
    const KyConfiguredArticleVariantList offered = possibleVariants();
    // The black gift box is always available for a gift-box add-on.
    if (hasArticleClass(KyArticleClass(KyArticleClassGiftBoxAddOn)) && offered.isEmpty())
        return variants == KyArticleVariants::blackZDQGiftBox();
    return offered.contains(variants);
}

bool KyArticle::hasVariantWithKey(const QString &key) const
{
    return registryVariants(*this, KyPriceClass()).keys().contains(key);
}

QString KyArticle::variantsDescription(const KyArticleVariants &variants, const KyPriceClass &priceClass) const
{
    return registryVariants(*this, priceClass).variant(variants).describe();
}

QString KyArticle::variantsEditorName(const KyArticleVariants &variants, const KyPriceClass &priceClass) const
{
    return registryVariants(*this, priceClass).variant(variants).editorName();
}

QString KyArticle::variantsKeyName(const KyPriceClass &priceClass) const
{
    const KyConfiguredArticleVariantList offered = possibleVariants(priceClass);
    return offered.isEmpty() ? KyConfiguredArticleVariant().keyName() : offered.first().keyName();
}

QString KyArticle::selectedVariantsEditorName() const
{
    return variantsEditorName(d->m_selectedVariants, KyPriceClass());
}

QString KyArticle::selectedVariantsVisibleName() const
{
    const KyConfiguredArticleVariantList offered = possibleVariants();
    const KyArticleVariants selected = d->m_selectedVariants;
    QStringList names;
    for (const QString &key : selected.keys()) {
        const KyConfiguredArticleVariant variant = offered.variant(KyArticleVariants(key, selected.value(key)));
        if (variant.isValid())
            names.append(variant.visibleName());
    }
    return names.join(QStringLiteral(", "));
}

bool KyArticle::selectedVariantIsNotAccountable() const
{
    const KyConfiguredArticleVariant variant = possibleVariants().variant(d->m_selectedVariants);
    return variant.isValid() && variant.isNotAccountable();
}

KyProductList KyArticle::addOns() const
{
    return KyAPMDataBase::instance()->findDependentProducts(
        d->articleId(), KyArticleClass(KyArticleClassEnum(KyArticleClassAddOn | KyArticleClassSlipcase)));
}

bool KyArticle::canHaveAddOns() const
{
    return existsDependentArticle(KyArticleClass(KyArticleClassEnum(KyArticleClassAddOn | KyArticleClassSlipcase)));
}

KyArticle KyArticle::findDependentArticle(const KyPriceClass &priceClass) const
{
    return createFromProductAbstract(KyAPMDataBase::instance()->findDependentProduct(d->articleId(), priceClass));
}

KyArticle KyArticle::findDependentArticle(const KyPriceClass &priceClass, const QList<KyPriceClass> &allowed) const
{
    return createFromProductAbstract(
        KyAPMDataBase::instance()->findDependentProduct(d->articleId(), priceClass, allowed));
}

KyArticle KyArticle::frameConstructionAddOn(const KyPriceClass &priceClass, const QList<KyPriceClass> &allowed) const
{
    return findDependentArticle(priceClass, allowed);
}

KyArticle KyArticle::findPagePackage() const
{
    const KyProductList packages = d->findAddOns(KyArticleClass(KyArticleClassPagePackageAddOn));
    return packages.isEmpty() ? KyArticle() : createFromProductAbstract(packages.first());
}

KyArticle KyArticle::findGeoMapAddOn() const
{
    const KyProductList maps = d->findAddOns(KyArticleClass(KyArticleClassLocrMapAddOn));
    return maps.isEmpty() ? KyArticle() : createFromProductAbstract(maps.first());
}

bool KyArticle::geoMapsAllowed() const
{
    return geoMapsIncluded() || existsDependentArticle(KyArticleClass(KyArticleClassLocrMapAddOn));
}

KyArticle KyArticle::glassesAddOn(const QList<KyPriceClass> &allowed) const
{
    for (const KyPriceClass &glass : KyPriceClassSet::frameGlasses()) {
        const KyArticle addOn = findDependentArticle(glass, allowed);
        if (addOn.isValid())
            return addOn;
    }
    return KyArticle();
}

bool KyArticle::hasGlassesAddOn(const QList<KyPriceClass> &allowed) const
{
    return glassesAddOn(allowed).isValid();
}

KyArticle KyArticle::passepartoutAddOn(const QList<KyPriceClass> &allowed) const
{
    return findDependentArticle(KyPriceClassSet::framePassepartout(), allowed);
}

bool KyArticle::hasPassepartoutAddOn(const QList<KyPriceClass> &allowed) const
{
    return passepartoutAddOn(allowed).isValid();
}

bool KyArticle::spotColorFeatureAvailable() const
{
    return existsDependentArticle(KyArticleClass(KyArticleClassSpotColorAddOn))
        || !d->description()->includedSpotColors().isEmpty();
}

KyArticle KyArticle::spotColorAddOn(const KyPriceClassSet &priceClasses) const
{
    for (const KyProductAbstract *product : d->findAddOns(KyArticleClass(KyArticleClassSpotColorAddOn))) {
        if (priceClasses.contains(product->priceClass()))
            return createFromProductAbstract(product);
    }
    return KyArticle();
}

KyArticle KyArticle::spotColorAddOn(const KySpotColor &spotColor) const
{
    return spotColorAddOn(KyPriceClassSet::spotColorPriceClasses(spotColor));
}

QList<KySpotColor> KyArticle::availableSpotColors() const
{
    const QList<KySpotColor> included = d->description()->includedSpotColors();
    if (!included.isEmpty())
        return included;

    QList<KySpotColor> colors;
    if (spotColorAddOn(KyPriceClassSet::spotColorGloss()).isValid())
        colors.append(KySpotColor(KySpotColorEffectVarnish));
    if (spotColorAddOn(KyPriceClassSet::spotColorSilverInk()).isValid())
        colors.append(KySpotColor(KySpotColorSilverInk));
    const KyArticle foils = spotColorAddOn(KyPriceClassSet::spotColorGoldSilver());
    if (foils.isValid()) {
        // One foil per variant; the catalogue may offer a foil twice.
        const KySpotColorEnum foilColors[] = {KySpotColorGold, KySpotColorSilver, KySpotColorRoseGold};
        for (const KyConfiguredArticleVariant &variant : possibleVariants(foils.priceClass())) {
            for (KySpotColorEnum foil : foilColors) {
                if (variant.isSpotColor(KySpotColor(foil))) {
                    colors.append(KySpotColor(foil));
                    break;
                }
            }
        }
    }
    colors.append(KySpotColor(KySpotColorNone));
    return colors;
}

KyMoney KyArticle::priceOfDependendArticle(const KyPriceClass &priceClass) const
{
    const KyArticle dependent = findDependentArticle(priceClass);
    // Without a price in the current list it is shown and summed as free.
    return dependent.price().orZero();
}

KyMoney KyArticle::priceOfDependendArticles(const KyPriceClassSet &priceClasses) const
{
    KyMoney sum;
    for (const KyPriceClass &priceClass : priceClasses) {
        if (!priceClass.isFree())
            sum += priceOfDependendArticle(priceClass);
    }
    return sum;
}

KyMoney KyArticle::priceOfDependendArticles(const QList<KySpotColor> &spotColors) const
{
    if (!spotColorFeatureAvailable())
        return KyMoney();
    KyMoney highest;
    for (const KySpotColor &spotColor : spotColors) {
        if (spotColor.isNull())
            continue;
        const KyMoney price = spotColorAddOn(spotColor).price().orZero();
        if (price > highest)
            highest = price;
    }
    return KyMoney() + highest;
}

bool KyArticle::isCompatible(const KyArticle &other, const KyProductComparationCriterion &criterion) const
{
    if (!articleClass().matches(other.articleClass()))
        return false;
    if (orientation() != other.orientation() || horizontalPages() != other.horizontalPages()
        || hasSpine() != other.hasSpine() || countAbstractPages() != other.countAbstractPages())
        return false;
    if (criterion.matches(COMPARE_SIZE) && spaceMagnitude() != other.spaceMagnitude())
        return false;
    if (criterion.matches(COMPARE_COVER_TYPE) && coverType() != other.coverType())
        return false;
    if (criterion.matches(COMPARE_PAPER_TYPE) && paperType() != other.paperType())
        return false;

    const int pages = numberOfPages();
    const int otherPages = other.numberOfPages();
    if (criterion.matches(COMPARE_PAGE_COUNT))
        return pages == otherPages;
    const int smaller = qMin(pages, otherPages);
    const int larger = qMax(pages, otherPages);
    if (criterion.matches(COMPARE_PAGE_COUNT_OR_TENFOLD))
        return pages == otherPages || smaller * 10 == larger;
    if (criterion.matches(COMPARE_PAGE_COUNT_OR_DOUBLE))
        return pages == otherPages || smaller * 2 == larger;
    return true;
}

bool KyArticle::isVerySimilarTo(const KyArticle &other) const
{
    return spaceMagnitude() == other.spaceMagnitude() && orientation() == other.orientation()
        && paperType() == other.paperType();
}

bool KyArticle::nameAwareLessThan(const KyArticle &other) const
{
    const QString name = editorName();
    const QString otherName = other.editorName();
    if (name == otherName)
        return operator<(other);
    return KyStringHelper::numberAwareProductNameLessThan(name, otherName);
}

KyArticleClass KyArticle::specialArticleClass() const
{
    const KyArticle special = KyArticleFactory::instance()->createFromProductType(
        KyProductType(KyCatalogueCodes::specialArticleClassProductCode()));
    if (matches(special))
        return KyArticleClass(KyArticleClassNone);
    return KyArticleClass(KyArticleClassEnum(~qint64(0)));
}

bool KyArticle::requiresFotosForShopCart() const
{
    return hasArticleClass(KyArticleClass(KyArticleClassBook))
        || hasArticleClass(KyArticleClass(KyArticleClassEnum(KyArticleClassPictureBox | KyArticleClassNatureBundle)))
        || hasArticleClass(KyArticleClass(KyArticleClassArtPrint)) || hasArticleClass(KyArticleClass(KyArticleClassCard));
}

bool KyArticle::isZDQKids() const
{
    return hasArticleClass(KyArticleClass(KyArticleClassBook)) && coverType().matches(KyCoverTypeWireO);
}

bool KyArticle::canHaveBackgrounds() const
{
    return supportsJigType(KyJigType(KyJigTypeBackground)) && hasArticleClass(KyArticleClass(KyArticleClassBook));
}

bool KyArticle::isPostCard() const
{
    return pageNamingStyle().hasValue(KyPageNamingStylePostcard);
}

bool KyArticle::hasBookletCover() const
{
    return hasCoverType(KyCoverType(KyCoverTypeBooklet));
}

bool KyArticle::isPreAssembledPictureBox() const
{
    return d->articleId().id() == KyCatalogueCodes::preAssembledPictureBoxId();
}

bool KyArticle::isPreAssembledWoodenStand() const
{
    return d->articleId().id() == KyCatalogueCodes::preAssembledWoodenStandId();
}

bool KyArticle::isKnownPreAssembled() const
{
    return isPreAssembledPictureBox() || isPreAssembledWoodenStand();
}

KyDecodedArticleName KyArticle::decodedName() const
{
    return KyDecodedArticleName(orderTxtName());
}

QString KyArticle::visibleName() const
{
    const KyProductAbstract *product = d->productAbstract();
    return product ? product->editorName() : orderTxtName();
}

QString KyArticle::fotoBookSizeDescription() const
{
    return KyFotoBookShape::createFromArticleProperties(d->articleDefinition().spaceMagnitude(), orientation())
        .sizeDescription();
}

QString KyArticle::fotoBookCategory() const
{
    const KyAPMArticleDefinition definition = d->articleDefinition();
    const QString shape =
        KyFotoBookShape::createFromArticleProperties(definition.spaceMagnitude(), orientation()).completeDescription();
    const KyPaperAndBinding paperAndBinding(definition.paperType(), definition.pageBinding());
    QString paper = paperAndBinding.paperType().humanReadableName();
    if (paperAndBinding.isIndigoLayFlat())
        paper += QCoreApplication::translate("KyArticleImpl", " mit %1")
                     .arg(paperAndBinding.binding().humanReadableName());
    return QStringLiteral("%1/%2, %3").arg(shape, definition.coverType().humanReadableName(), paper);
}

QString KyArticle::priceListCategory() const
{
    if (hasArticleClass(KyArticleClass(KyArticleClassBook)))
        return fotoBookCategory();
    return d->description()->priceListCategory();
}

QString KyArticle::longDescription() const
{
    // Exact values: an article that is a gift box and something else gets
    // none of these texts.
    switch (qint64(articleClass().value())) {
    case KyArticleClassSlipcase:
        return QCoreApplication::translate(
            "KyArticle", "Ideale Ergänzung für Ihre Geschichte: Mit dem individuell gestaltbaren Schuber schützen "
                         "Sie Ihr VEMO PIXBAND und überraschen beim Auspacken.");
    case KyArticleClassVideoAddOn:
        return QCoreApplication::translate(
            "KyArticle", "Wählen Sie hier die Laufzeit aller Ihrer eingebundenen Videos. Vor Ablauf der Zeit "
                         "erhalten Sie eine Benachrichtigung und können die Bereitstellung der Videos verlängern.");
    case KyArticleClassAddOnBit30:
        return QCoreApplication::translate(
            "KyArticle", "Mit dieser stilvollen Leiste aus nachhaltigem Echtholz schmücken Sie die Spirale Ihres "
                         "Fotokalenders.");
    case KyArticleClassEnvelopeAddOn:
        return QCoreApplication::translate(
            "KyArticle", "Mit farbigen Umschlägen aus hochwertigem Papier erhält Ihre Botschaft die volle "
                         "Aufmerksamkeit.");
    case KyArticleClassMattCoverAddOn:
        return QCoreApplication::translate(
            "KyArticle", "Wählen Sie passend zu Ihren matten Innenseiten auch einen eindrucksvollen samtig-matten "
                         "Einband.");
    case KyArticleClassGiftBoxAddOn:
        return QCoreApplication::translate(
            "KyArticle", "In dieser leinenbespannten Geschenkbox zum Verschenken und Aufbewahren finden Ihre "
                         "Erinnerungen das schönste Zuhause.");
    case KyArticleClassGiftWrapAddOn:
        return QCoreApplication::translate(
            "KyArticle", "Verschenken Sie Ihren Fotokalender in einer edlen Geschenkverpackung mit Goldprägung und "
                         "persönlichen Grußworten.<br>Diese wird Ihrem Auftrag beigelegt.");
    case KyArticleClassFlyLeafColor:
        return QCoreApplication::translate(
            "KyArticle", "Hier kommt der super tolle Werbetext für das farbige Vorsatzpapier hin.");
    case qint64(1) << 37:
        return QCoreApplication::translate(
            "KyArticle", "&#x2022; FSC®-zertifiziertes Holz in Eiche-Optik<br>&#x2022; Moderne Präsentation Ihrer "
                         "Kalenderkarten");
    case qint64(1) << 38:
        return QCoreApplication::translate(
            "KyArticle", "Wählen Sie eine individuell bedruckbare Leinenoberfläche mit textiler Haptik.");
    case KyArticleClassPreAssembled:
        if (isPreAssembledPictureBox())
            return QCoreApplication::translate(
                "KyArticle", "Die Schatzkiste für die schönsten Erinnerungen<br>FSC® zertifiziertes Produkt<br>Für "
                             "bis zu 250 Fotos, geeignet bis 11er Format");
        if (isPreAssembledWoodenStand())
            return QCoreApplication::translate(
                "KyArticle", "&#x2022; Passend für Hoch- und Querformate<br>&#x2022; Aus echtem "
                             "FSC®-zertifiziertem Holz<br>&#x2022; Größe: ca. 7 x 9,3 x 4cm<br>");
        return QString();
    default:
        return QString();
    }
}

void KyArticle::toArtIdAttribute(QDomElement &element) const
{
    if (!isValid()) {
        warnNoArticleId();
        return;
    }
    d->articleId().toArtIdAttribute(element);
}

void KyArticle::toIdAttribute(QDomElement &element) const
{
    if (!isValid()) {
        warnNoArticleId();
        return;
    }
    d->articleId().toIdAttribute(element);
}

void KyArticle::toPbd(QDomElement &element) const
{
    toArtIdAttribute(element);
    element.setAttribute(QStringLiteral("productname"), orderTxtName());
    element.setAttribute(QStringLiteral("article_name"), QString::fromLatin1(QUrl::toPercentEncoding(editorName())));
}

KyArticle KyArticle::createFromExpressKey(const KyExpressKey &expressKey)
{
    return KyArticleFactory::instance()->createFromExpressKey(expressKey);
}

KyArticle KyArticle::createFromShipmentMethodId(int shipmentMethodId)
{
    return KyArticleFactory::instance()->createFromShipmentMethodId(shipmentMethodId);
}

KyArticle KyArticle::findExpressArticle(const KyExpressKey &expressKey)
{
    return createFromProductAbstract(KyAPMDataBase::instance()->expressFeeProduct(expressKey));
}

KyArticle KyArticle::findTransferArticle(const KyShippingGroupId &shippingGroup)
{
    return createFromProductAbstract(KyAPMDataBase::instance()->transferProduct(shippingGroup));
}

QString KyArticle::editorName() const
{
    const KyProductAbstract *product = d->productAbstract();
    return product ? product->editorName() : QString();
}

int KyArticle::bestPriceCount() const
{
    const KyProductAbstract *product = d->productAbstract();
    return product ? product->bestPriceCount() : std::numeric_limits<int>::max();
}

bool KyArticle::isOrderableViaPOS() const
{
    const KyProductAbstract *product = d->productAbstract();
    return product && product->isOrderableViaPOS();
}

bool KyArticle::canBeAddedTo(const KyArticle &other) const
{
    const KyProductAbstract *product = d->productAbstract();
    return product && product->isCompatibleWithArticleId(other.articleId());
}

KyMoney KyArticle::price() const
{
    const KyProductAbstract *product = d->productAbstract();
    return product ? product->defaultPrice() : KyMoney();
}

KyPriceBundle KyArticle::minPrices(bool withBundles) const
{
    const KyProductAbstract *product = d->productAbstract();
    return product ? product->minPrices(withBundles) : KyPriceBundle();
}

KyMoney KyArticle::minPrice(bool withBundles) const
{
    return minPrices(withBundles).price();
}

KyShippingGroupId KyArticle::shippingGroupId() const
{
    const KyProductAbstract *product = d->productAbstract();
    return product ? product->shippingGroupId() : KyShippingGroupId(-1);
}

KyPriceClass KyArticle::priceClass() const
{
    // The product's price class is the one that counts; a definition filed
    // under another one points at an inconsistent catalogue.
    const KyProductAbstract *product = d->productAbstract();
    const KyPriceClass result = product ? product->priceClass() : KyPriceClass();
    const KyPriceClass defined = d->articleDefinition().priceClass();
    if (defined != result)
        qWarning().noquote() << QStringLiteral("Priceclass missmatch") << result.toString() << defined.toString();
    return result;
}

bool KyArticle::isOrderableThisWay(KyOrderSource source) const
{
    const KyProductAbstract *product = d->productAbstract();
    return product && product->isOrderableThisWay(source);
}

bool KyArticle::isExpressable(KyDeliveryType deliveryType, KyExpressType expressType) const
{
    const KyProductAbstract *product = d->productAbstract();
    return product && product->isExpressable(deliveryType, expressType);
}

KyMoney KyArticle::nonOfferPrice(const KyAPMPriceKey &priceKey) const
{
    const KyProductAbstract *product = d->productAbstract();
    return product ? product->nonOfferPrice(priceKey) : KyMoney();
}

KyMoney KyArticle::baseTransferPrice(const KyAPMPriceKey &priceKey) const
{
    const KyProductAbstract *product = d->productAbstract();
    return product ? product->baseTransferPrice(priceKey) : KyMoney();
}

KyMoney KyArticle::unitTransferPrice(const KyAPMPriceKey &priceKey) const
{
    const KyProductAbstract *product = d->productAbstract();
    return product ? product->unitTransferPrice(priceKey) : KyMoney();
}

KyMoney KyArticle::priceAtBound(const KyAPMPriceKey &priceKey, const KyDiscountLimit &limit) const
{
    const KyProductAbstract *product = d->productAbstract();
    return product ? product->priceAtBound(priceKey, limit) : KyMoney();
}

KyDiscountLimitSet KyArticle::discountLimits(const KyAPMPriceKey &priceKey) const
{
    const KyProductAbstract *product = d->productAbstract();
    return product ? product->discountLimits(priceKey) : KyDiscountLimitSet();
}

KyDiscountLimit KyArticle::fotoBasePackageLimit(KyOrderSource source) const
{
    const KyProductAbstract *product = d->productAbstract();
    return product ? product->fotoBasePackageLimit(source) : KyDiscountLimit();
}

bool KyArticle::hasDiscountModel(KyOrderSource source, KyDiscountModel model) const
{
    const KyProductAbstract *product = d->productAbstract();
    return product && product->hasDiscountModel(source, model);
}

bool KyArticle::isOfferPriceValid(const KyAPMPriceKey &priceKey) const
{
    const KyProductAbstract *product = d->productAbstract();
    return product && product->isOfferPriceValid(priceKey);
}

KyAPMDeliveryTime KyArticle::shippingTime(KyDeliveryType deliveryType, KyExpressType expressType) const
{
    const KyProductAbstract *product = d->productAbstract();
    return product ? product->shippingTime(deliveryType, expressType) : KyAPMDeliveryTime();
}

KyTransferModel KyArticle::transferModel() const
{
    const KyProductAbstract *product = d->productAbstract();
    return product ? product->transferModel() : KyTransferModelPerOrder;
}

KyAPMBillPositionList KyArticle::findInBill(const KyAPMBill *bill) const
{
    const KyProductAbstract *product = d->productAbstract();
    if (!bill || !product)
        return KyAPMBillPositionList();
    return bill->billPositions(product);
}

bool KyArticle::existsDependentArticle(const KyArticleClass &articleClass) const
{
    return KyAPMDataBase::instance()->existsDependentProduct(d->articleId(), articleClass);
}

KyArticle KyArticle::findMostEquivalentArticle(const KyArticleClass &articleClass) const
{
    return createFromProductAbstract(
        KyAPMDataBase::instance()->mostEquivalentProduct(d->productAbstract(), articleClass));
}

bool KyArticle::allowsVariableWidth() const { return d->articleDefinition().allowsVariableWidth(); }
int KyArticle::borderWidthInPixel() const { return d->articleDefinition().borderWidthInPixel(); }
bool KyArticle::canHaveBorderColor() const { return d->articleDefinition().canHaveBorderColor(); }
KyCoverType KyArticle::coverType() const { return d->articleDefinition().coverType(); }
bool KyArticle::hasCoverType(const KyCoverType &coverType) const { return this->coverType().matches(coverType); }
KyCropType KyArticle::defaultCropType() const { return d->articleDefinition().defaultCropType(); }
QSet<KyCropType> KyArticle::supportedCropTypes() const { return d->articleDefinition().supportedCropTypes(); }
bool KyArticle::cropAllowed(const KyCropType &cropType) const { return supportedCropTypes().contains(cropType); }
int KyArticle::frameWidth() const { return d->articleDefinition().frameWidth(); }
KyAPMArticleConditions KyArticle::furtherConditions() const { return d->articleDefinition().furtherConditions(); }
bool KyArticle::geoMapsIncluded() const { return furtherConditions().geoMapsIncluded(); }
int KyArticle::maxLengthInPixel() const { return d->articleDefinition().maxLengthInPixels(); }
int KyArticle::minimumFontPointSize() const { return d->articleDefinition().minimumFontSizePT(); }
int KyArticle::numberOfPages() const { return d->articleDefinition().numberOfPages(); }
int KyArticle::productCount() const { return d->articleDefinition().numberOfProducts(); }
QString KyArticle::orderTxtType() const { return d->articleDefinition().orderTxtType(); }
QString KyArticle::orderTxtValue(const QString &key) const { return d->articleDefinition().orderTxtValue(key); }
QStringList KyArticle::toOrderTxt() const { return d->articleDefinition().toOrderTxt(); }
KyPageBinding KyArticle::pageBinding() const { return d->articleDefinition().pageBinding(); }
bool KyArticle::hasPageBinding(const KyPageBinding &pageBinding) const
{
    return this->pageBinding().matches(pageBinding);
}
KyPaperType KyArticle::paperType() const { return d->articleDefinition().paperType(); }
KySpaceMagnitude KyArticle::spaceMagnitude() const { return d->articleDefinition().spaceMagnitude(); }
KyPageSizeSpec KyArticle::pageSizeSpec(const KyPageSizeKey &key) const { return d->articleDefinition().pageSizeSpec(key); }
int KyArticle::printDPI() const { return d->articleDefinition().printDPI(); }
QSize KyArticle::printSizeInMM() const { return d->articleDefinition().printSizeInMM(); }
QSize KyArticle::printSizeInPixel() const { return d->articleDefinition().printSizeInPixel(); }
QSize KyArticle::printSizeInPixel(const KyCropType &cropType) const
{
    return d->articleDefinition().printSizeInPixel(cropType);
}
bool KyArticle::printSizeIs2By3() const { return d->articleDefinition().printSizeIs2By3(); }
bool KyArticle::printSizeIs3By4() const { return d->articleDefinition().printSizeIs3By4(); }
double KyArticle::printSizeRatio() const { return d->articleDefinition().printSizeRatio(); }
KyDistance KyArticle::spineWidth(unsigned pageCount) const { return d->articleDefinition().spineWidth(pageCount); }
int KyArticle::spineMaxFontHeight(unsigned pageCount, const QString &fontFamily) const
{
    return d->articleDefinition().spineMaxFontHeight(pageCount, fontFamily);
}
QSize KyArticle::usablePrintSize(const KyPageType &pageType, int index) const
{
    return d->articleDefinition().usablePrintSize(KyPageSizeKey(pageType, index));
}
QString KyArticle::humanReadableBinding() const { return pageBinding().humanReadableName(); }
QString KyArticle::humanReadableCover() const { return coverType().humanReadableName(); }
QString KyArticle::humanReadablePaperType() const { return paperType().humanReadableName(); }
QString KyArticle::humanReadableSpaceMagnitude() const { return spaceMagnitude().humanReadableName(); }
KyPaperAndBinding KyArticle::paperAndBinding() const { return KyPaperAndBinding(paperType(), pageBinding()); }

KyBarcodeDefinitionList KyArticle::barcodeDefinitions() const
{
    KyBarcodeDefinitionList barcodes = d->articleDefinition().barcodeDefinitions();
    barcodes.updateDefinitions(d->description()->barcodeDefinitions());
    return barcodes;
}

KyQualityScale KyArticle::qualityOnScaleForPPMM(double pixelsPerMM) const
{
    const KyAPMArticleDefinition definition = d->articleDefinition();
    return definition.isValid() ? definition.qualityScaleForPixelPerMM(pixelsPerMM) : KyQualityScaleNotRated;
}

KyThematicCategorySet KyArticle::allowedJigCategories(const KyPageType &pageType, const KyJigType &jigType) const
{
    return d->description()->allowedJigCategories(pageType, jigType);
}
bool KyArticle::limitJigCategories(const KyPageType &pageType, const KyJigType &jigType) const
{
    return d->description()->limitJigCategories(pageType, jigType);
}
int KyArticle::countAllowedBackgroundCategories(const KyPageType &pageType) const
{
    return allowedJigCategories(pageType, KyJigType(KyJigTypeBackground)).count();
}
bool KyArticle::canAlignBackgrounds() const { return d->description()->canAlignBackgrounds(); }
bool KyArticle::canRotateBackgrounds() const { return d->description()->canRotateBackgrounds(); }
bool KyArticle::canHaveBorder() const { return d->description()->canHaveBorder(); }
bool KyArticle::canHaveShadow() const { return d->description()->canHaveShadow(); }
KyProductClassification KyArticle::classification() const { return d->description()->classification(); }
bool KyArticle::canCustomFormat() const { return classification().group().canCustomFormat(QString()); }
QString KyArticle::describeClassification() const { return classification().group().visibleDescription(); }
bool KyArticle::contentAllowedOnPage(int page) const { return d->description()->contentAllowedOnPage(page); }
int KyArticle::contentDropRedirect(int page) const { return d->description()->contentDropRedirect(page); }
KyProductionExtraPageGroupList KyArticle::extraProductionContents() const
{
    return d->description()->extraProductionContents();
}
KySurroundingDescription KyArticle::findSurrounding(const KySurroundingKey &key) const
{
    return d->description()->findSurrounding(key);
}
KyProductionNumberingList KyArticle::productionNumberingList(int count) const
{
    return d->description()->productionNumberingList(count);
}
KyPageTiltRedirectList KyArticle::tiltRedirectForSourcePage(int page) const
{
    return d->description()->tiltRedirectForSourcePage(page);
}
KyPageTiltRedirectList KyArticle::tiltRedirectForTargetPage(int page) const
{
    return d->description()->tiltRedirectForTargetPage(page);
}
int KyArticle::countAbstractPages() const { return d->description()->countAbstractPages(); }
int KyArticle::editorStartPage() const { return d->description()->editorStartPage(); }
int KyArticle::pageNumberFontSize() const { return d->description()->pageNumberFontSize(); }
KyDateRangeConstraint KyArticle::dateRangeConstraint() const { return d->description()->dateRangeContraint(); }
bool KyArticle::hasAssistant() const { return d->description()->hasAssistant(); }
bool KyArticle::hasSpine() const { return d->description()->hasSpine(); }
bool KyArticle::hasTextOnSpine() const { return d->description()->hasTextOnSpine(); }
bool KyArticle::isConvertable() const { return d->description()->isConvertable(); }
bool KyArticle::isEasyCard() const { return d->description()->isEasyCard(); }
bool KyArticle::isVarioCard() const { return d->description()->isVarioCard(); }
bool KyArticle::putFullBackgroundOnEachPage() const { return d->description()->putFullBackgroundOnEachPage(); }
bool KyArticle::showChangeDesignButton() const { return d->description()->showChangeDesignButton(); }
bool KyArticle::mustPaintVeMoLogoOnSpine() const { return d->description()->mustPaintVeMoLogoOnSpine(); }
KyPageAlignment KyArticle::pageAlignment(int page, bool isCoverPage) const
{
    return d->description()->pageAlignment(page, isCoverPage);
}
KyPageNamingStyle KyArticle::pageNamingStyle() const { return d->description()->pageNamingStyle(); }
KyDistance KyArticle::pageNumberHorizontalIndent() const { return d->description()->pageNumberHorizontalIndent(); }
KyDistance KyArticle::pageNumberVerticalIndent() const { return d->description()->pageNumberVerticalIndent(); }
KyPageTypeList KyArticle::pageTypes(unsigned pageCount) const { return d->description()->pageTypes(pageCount); }
KyImageFXs KyArticle::productImageFXs() const { return d->description()->imageFX(); }
bool KyArticle::requiresExactArticle(const KyJigType &jigType) const
{
    return d->description()->requiresExactArticle(jigType);
}
bool KyArticle::supportsJigType(const KyJigType &jigType) const { return d->description()->supportsJigType(jigType); }
int KyArticle::safetyMargin(const KyPageType &pageType) const { return d->description()->safetyMargin(pageType); }
KyMargins KyArticle::safetyMargins(const KyPageType &pageType) const
{
    return d->description()->safetyMargins(pageType);
}
KyAngle KyArticle::tiltAngle() const { return d->description()->tiltAngle(); }
QString KyArticle::defaultTemplateForPage(const KyDefaultTemplateType &type, const KyPageContext &pageContext,
                                          int index) const
{
    return d->description()->findDefaultTemplate(KyDefaultTemplateKey(pageContext, type, index));
}
QStringList KyArticle::sortPageFileNameListInInternOrder(const QStringList &pageFileNames) const
{
    return KyProductTypeConfigRegistry::instance()->sortPageFileNameListInInternOrder(d->productType(),
                                                                                       pageFileNames);
}

KyArticleList KyArticle::findDependentArticles(const KyArticleClass &articleClass) const
{
    return KyArticleList::buildFromProductList(
        KyAPMDataBase::instance()->findDependentProducts(articleId(), articleClass));
}

KyArticleList KyArticle::requiredAddOns(const KyArticleClass &articleClass) const
{
    return requiredAddOns().filter(articleClass, true);
}

KyArticleList KyArticle::requiredAddOns() const
{
    return KyArticleList::buildFromArticleIdSet(articleDefinition().requiredAddOns());
}

KyArticleList KyArticle::masterArticles() const
{
    const KyArticleList linked = KyArticleList::buildFromArticleIdSet(articleDefinition().linkedArticleIds());
    KyArticleList valid;
    for (const KyArticle &article : linked) {
        if (article.isValid())
            valid.append(article);
    }
    return valid;
}

QString KyArticle::describeQrCodePrice() const
{
    const KyArticle video = findDependentArticles(KyArticleClass(KyArticleClassVideoAddOn)).cheapest();
    if (!video.isValid())
        return QString();
    return QCoreApplication::translate("KyArticleImpl", "%1 ab %2")
        .arg(video.name(), video.minPrice(true).fullText(true, false, false));
}

KyArticleList KyArticle::compatibleArticles(const KyProductComparationCriterion &criterion) const
{
    if (!isConvertable())
        return KyArticleList();
    const KyArticleList available(KyProductTypeConfigRegistry::instance()->allAvailableProducts());
    return available.filterConvertable().filterCompatible(*this, criterion);
}

KyArticleList KyArticle::compatibleArticlesWithTheSameSize() const
{
    return compatibleArticles(KyProductComparationCriterion(COMPARE_SIZE));
}

KyArticleList KyArticle::compatibleArticlesWithMinAvailablePageCount(const KyProductComparationCriterion &criterion,
                                                                     unsigned pageCount) const
{
    return compatibleArticles(criterion).filterMinAvailablePageCount(pageCount);
}

KyArticle KyArticle::firstCompatibleArticle(const KyProductComparationCriterion &criterion) const
{
    KyArticleList others = compatibleArticles(criterion);
    others.removeAll(KyArticleList(*this));
    return others.isEmpty() ? KyArticle::null() : others.constFirst();
}
