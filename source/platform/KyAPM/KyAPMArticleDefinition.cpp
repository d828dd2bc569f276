#include "KyAPMArticleDefinition.h"

#include "KyAPMCatalogueXml.h"
#include <QDomElement>
#include <QPair>
#include <QVector>

#include <cmath>

class KyAPMArticleDefinitionImpl : public QSharedData
{
public:
    struct PageSize
    {
        KyPageType pageType;
        int pageCount = -1;
        KyPageSizeSpec spec;
    };

    bool valid = false;
    KyArticleId articleId;
    KyArticleClass articleClass;
    KyPriceClass priceClass;
    KyCoverType coverType;
    KyPageBinding pageBinding;
    KyPaperType paperType;
    KySpaceMagnitude spaceMagnitude;
    int numberOfPages = 0;
    int numberOfProducts = 0;
    KyPageCountOrganization pageCountOrganization;
    QSize printSizeInMM;
    int printDPI = 0;
    QVector<PageSize> pageSizes;
    QVector<QPair<KyCropType, QSize>> cropSizes;
    KyBarcodeDefinitionList barcodes;
    int spineTextMargin = 0;
    int spineMaxFontSize = 0;
    double goodPPMM = 6.0;
    double mediumPPMM = 4.0;
    QSet<KyCropType> cropTypes;
    KyCropType defaultCropType;
    int spineBase = 0;
    int spinePer100Pages = 0;
    bool allowsVariableWidth = false;
    int borderWidth = 0;
    bool canHaveBorderColor = false;
    int frameWidth = 0;
    int maxLength = 0;
    int minimumFontSize = 0;
    QString orderTxtType;
    QVector<QPair<QString, QString>> orderTxt;
    KyArticleIdSet requiredAddOns;
    KyArticleIdSet linkedArticleIds;
    KyAPMArticleConditions conditions;
};

namespace {

// An absent attribute gives fallback; anything but a whole number is an error.
bool readInt(const QDomElement &element, const QString &name, int fallback, int *value, QString *error)
{
    const QString text = element.attribute(name);
    if (text.isEmpty()) {
        *value = fallback;
        return true;
    }
    bool ok = false;
    *value = text.toInt(&ok);
    if (!ok)
        *error = KyAPMCatalogueXml::at(element, QStringLiteral("attribute %1 is \"%2\", expected a whole number").arg(name, text));
    return ok;
}

// An absent attribute gives fallback; anything but a number is an error.
bool readDouble(const QDomElement &element, const QString &name, double fallback, double *value, QString *error)
{
    const QString text = element.attribute(name);
    if (text.isEmpty()) {
        *value = fallback;
        return true;
    }
    bool ok = false;
    *value = text.toDouble(&ok);
    if (!ok || !qIsFinite(*value)) {
        *error = KyAPMCatalogueXml::at(element,
                                       QStringLiteral("attribute %1 is \"%2\", expected a number").arg(name, text));
        return false;
    }
    return true;
}

bool readSize(const QDomElement &element, const QString &name, QSize *size, QString *error)
{
    const QString text = element.attribute(name);
    if (text.isEmpty())
        return true;
    const QStringList parts = text.split(QLatin1Char('x'));
    bool okWidth = false;
    bool okHeight = false;
    if (parts.size() == 2)
        *size = QSize(parts[0].toInt(&okWidth), parts[1].toInt(&okHeight));
    if (!okWidth || !okHeight) {
        *error = KyAPMCatalogueXml::at(element, QStringLiteral("attribute %1 is \"%2\", expected WIDTHxHEIGHT").arg(name, text));
        return false;
    }
    return true;
}

bool sidesInRatio(const QSize &size, double ratio)
{
    const int shortSide = qMin(size.width(), size.height());
    const int longSide = qMax(size.width(), size.height());
    if (shortSide <= 0)
        return false;
    return qAbs(double(shortSide) / double(longSide) - ratio) < 0.01;
}

bool flag(const QDomElement &element, const QString &name)
{
    return element.attribute(name) == QLatin1String("true");
}

} // namespace

KyAPMArticleDefinition::KyAPMArticleDefinition()
    : d(new KyAPMArticleDefinitionImpl)
{
}

KyAPMArticleDefinition::KyAPMArticleDefinition(const KyAPMArticleDefinition &other) = default;
KyAPMArticleDefinition::KyAPMArticleDefinition(KyAPMArticleDefinition &&other) noexcept = default;
KyAPMArticleDefinition &KyAPMArticleDefinition::operator=(const KyAPMArticleDefinition &other) = default;
KyAPMArticleDefinition &KyAPMArticleDefinition::operator=(KyAPMArticleDefinition &&other) noexcept = default;
KyAPMArticleDefinition::~KyAPMArticleDefinition() = default;

KyAPMArticleDefinition KyAPMArticleDefinition::fromXml(const KyArticleId &articleId,
                                                       const KyArticleClass &articleClass,
                                                       const KyPriceClass &articlePriceClass,
                                                       const QDomElement &definition, QString *error)
{
    KyAPMArticleDefinition result;
    KyAPMArticleDefinitionImpl *r = result.d.data();
    r->articleId = articleId;
    r->articleClass = articleClass;
    r->priceClass = definition.hasAttribute(QStringLiteral("priceClass"))
        ? KyPriceClass::create(definition.attribute(QStringLiteral("priceClass")))
        : articlePriceClass;
    if (definition.isNull()) {
        r->valid = true;
        return result;
    }

    const QDomElement &e = definition;
    r->coverType = KyCoverType(e.attribute(QStringLiteral("coverType")));
    r->pageBinding = KyPageBinding(e.attribute(QStringLiteral("pageBinding")));
    r->paperType = KyPaperType(e.attribute(QStringLiteral("paperType")));
    if (e.hasAttribute(QStringLiteral("spaceMagnitude")))
        r->spaceMagnitude = KySpaceMagnitude(e.attribute(QStringLiteral("spaceMagnitude")));

    int minPages = 0;
    int maxPages = 0;
    int increment = 0;
    if (!readInt(e, QStringLiteral("pages"), 0, &r->numberOfPages, error)
        || !readInt(e, QStringLiteral("minPages"), r->numberOfPages, &minPages, error)
        || !readInt(e, QStringLiteral("maxPages"), minPages, &maxPages, error)
        || !readInt(e, QStringLiteral("pageIncrement"), 0, &increment, error)
        || !readInt(e, QStringLiteral("products"), 1, &r->numberOfProducts, error)
        || !readInt(e, QStringLiteral("printDPI"), 0, &r->printDPI, error)
        || !readInt(e, QStringLiteral("spineBase"), 0, &r->spineBase, error)
        || !readInt(e, QStringLiteral("spinePer100Pages"), 0, &r->spinePer100Pages, error)
        || !readInt(e, QStringLiteral("borderWidth"), 0, &r->borderWidth, error)
        || !readInt(e, QStringLiteral("frameWidth"), 0, &r->frameWidth, error)
        || !readInt(e, QStringLiteral("maxLength"), 0, &r->maxLength, error)
        || !readInt(e, QStringLiteral("minimumFontSize"), 0, &r->minimumFontSize, error)
        || !readInt(e, QStringLiteral("spineTextMargin"), 0, &r->spineTextMargin, error)
        || !readInt(e, QStringLiteral("spineMaxFontSize"), 0, &r->spineMaxFontSize, error)
        || !readDouble(e, QStringLiteral("goodPPMM"), r->goodPPMM, &r->goodPPMM, error)
        || !readDouble(e, QStringLiteral("mediumPPMM"), r->mediumPPMM, &r->mediumPPMM, error)
        || !readSize(e, QStringLiteral("printSizeMM"), &r->printSizeInMM, error)
        || !KyAPMCatalogueXml::readIds(e, QStringLiteral("requiredAddOns"), &r->requiredAddOns, error)
        || !KyAPMCatalogueXml::readIds(e, QStringLiteral("linkedArticles"), &r->linkedArticleIds, error))
        return KyAPMArticleDefinition();
    if (minPages > maxPages) {
        *error = KyAPMCatalogueXml::at(e, QStringLiteral("minPages %1 above maxPages %2").arg(minPages).arg(maxPages));
        return KyAPMArticleDefinition();
    }
    r->pageCountOrganization = KyPageCountOrganization(KyIntRange(minPages, maxPages), increment);
    r->allowsVariableWidth = flag(e, QStringLiteral("allowsVariableWidth"));
    r->canHaveBorderColor = flag(e, QStringLiteral("canHaveBorderColor"));
    r->orderTxtType = e.attribute(QStringLiteral("orderTxtType"));
    r->conditions = KyAPMArticleConditions::fromXml(e);
    for (const QString &part : e.attribute(QStringLiteral("cropTypes")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const KyCropType cropType(part);
        if (cropType.isNull()) {
            *error = KyAPMCatalogueXml::at(e, QStringLiteral("unknown crop type \"%1\"").arg(part.trimmed()));
            return KyAPMArticleDefinition();
        }
        r->cropTypes.insert(cropType);
    }
    r->defaultCropType = KyCropType(e.attribute(QStringLiteral("defaultCropType")));
    if (!r->defaultCropType.isNull() && !r->cropTypes.contains(r->defaultCropType)) {
        *error = KyAPMCatalogueXml::at(e, QStringLiteral("default crop type \"%1\" is not among the crop types")
                           .arg(e.attribute(QStringLiteral("defaultCropType"))));
        return KyAPMArticleDefinition();
    }

    for (QDomElement size = e.firstChildElement(QStringLiteral("pageSize")); !size.isNull();
         size = size.nextSiblingElement(QStringLiteral("pageSize"))) {
        KyAPMArticleDefinitionImpl::PageSize entry;
        entry.pageType = KyPageType(size.attribute(QStringLiteral("pageType")));
        int width = 0;
        int height = 0;
        int bleed = 0;
        if (!readInt(size, QStringLiteral("pageCount"), -1, &entry.pageCount, error)
            || !readInt(size, QStringLiteral("width"), 0, &width, error)
            || !readInt(size, QStringLiteral("height"), 0, &height, error)
            || !readInt(size, QStringLiteral("bleed"), 0, &bleed, error))
            return KyAPMArticleDefinition();
        entry.spec = KyPageSizeSpec(QSize(width, height), KyMargins(bleed, bleed));
        r->pageSizes.append(entry);
    }
    if (r->mediumPPMM > r->goodPPMM) {
        *error = KyAPMCatalogueXml::at(
            e, QStringLiteral("mediumPPMM %1 above goodPPMM %2").arg(r->mediumPPMM).arg(r->goodPPMM));
        return KyAPMArticleDefinition();
    }
    for (QDomElement size = e.firstChildElement(QStringLiteral("cropSize")); !size.isNull();
         size = size.nextSiblingElement(QStringLiteral("cropSize"))) {
        const KyCropType cropType(size.attribute(QStringLiteral("cropType")));
        if (cropType.isNull()) {
            *error = KyAPMCatalogueXml::at(
                size, QStringLiteral("unknown crop type \"%1\"").arg(size.attribute(QStringLiteral("cropType"))));
            return KyAPMArticleDefinition();
        }
        int width = 0;
        int height = 0;
        if (!readInt(size, QStringLiteral("width"), 0, &width, error)
            || !readInt(size, QStringLiteral("height"), 0, &height, error))
            return KyAPMArticleDefinition();
        r->cropSizes.append(qMakePair(cropType, QSize(width, height)));
    }
    r->barcodes = KyBarcodeDefinitionList::createFromProductsXML(e, KyDistanceUnit(KyDistanceUnitBase));
    for (QDomElement line = e.firstChildElement(QStringLiteral("orderTxt")); !line.isNull();
         line = line.nextSiblingElement(QStringLiteral("orderTxt"))) {
        r->orderTxt.append(qMakePair(line.attribute(QStringLiteral("key")), line.attribute(QStringLiteral("value"))));
    }
    r->valid = true;
    return result;
}

bool KyAPMArticleDefinition::isValid() const { return d->valid; }
KyArticleId KyAPMArticleDefinition::articleId() const { return d->articleId; }
KyArticleClass KyAPMArticleDefinition::articleClass() const { return d->articleClass; }
KyPriceClass KyAPMArticleDefinition::priceClass() const { return d->priceClass; }
KyCoverType KyAPMArticleDefinition::coverType() const { return d->coverType; }
KyPageBinding KyAPMArticleDefinition::pageBinding() const { return d->pageBinding; }
KyPaperType KyAPMArticleDefinition::paperType() const { return d->paperType; }
KySpaceMagnitude KyAPMArticleDefinition::spaceMagnitude() const { return d->spaceMagnitude; }
int KyAPMArticleDefinition::numberOfPages() const { return d->numberOfPages; }
int KyAPMArticleDefinition::numberOfProducts() const { return d->numberOfProducts; }
KyPageCountOrganization KyAPMArticleDefinition::pageCountOrganization() const { return d->pageCountOrganization; }
QSize KyAPMArticleDefinition::printSizeInMM() const { return d->printSizeInMM; }
QSize KyAPMArticleDefinition::printSizeInPixel() const { return d->printSizeInMM * 10; }

QSize KyAPMArticleDefinition::printSizeInPixel(const KyCropType &cropType) const
{
    for (const auto &entry : d->cropSizes) {
        if (entry.first == cropType)
            return entry.second;
    }
    return printSizeInPixel();
}

bool KyAPMArticleDefinition::printSizeIs2By3() const { return sidesInRatio(d->printSizeInMM, 2.0 / 3.0); }
bool KyAPMArticleDefinition::printSizeIs3By4() const { return sidesInRatio(d->printSizeInMM, 3.0 / 4.0); }
int KyAPMArticleDefinition::printDPI() const { return d->printDPI; }

double KyAPMArticleDefinition::printSizeRatio() const
{
    if (d->printSizeInMM.height() <= 0)
        return 0.0;
    return double(d->printSizeInMM.width()) / double(d->printSizeInMM.height());
}

KyPageSizeSpec KyAPMArticleDefinition::pageSizeSpec(const KyPageSizeKey &key) const
{
    const KyAPMArticleDefinitionImpl::PageSize *anyCount = nullptr;
    for (const KyAPMArticleDefinitionImpl::PageSize &entry : d->pageSizes) {
        if (entry.pageType != key.pageType())
            continue;
        if (entry.pageCount == key.pageCount())
            return entry.spec;
        if (entry.pageCount < 0 && !anyCount)
            anyCount = &entry;
    }
    if (anyCount)
        return anyCount->spec;
    return KyPageSizeSpec(printSizeInPixel(), KyMargins());
}

QSize KyAPMArticleDefinition::usablePrintSize(const KyPageSizeKey &key) const
{
    return pageSizeSpec(key).usableSize();
}

KyDistance KyAPMArticleDefinition::spineWidth(unsigned pageCount) const
{
    // Whole model units: the catalogue gives the growth per hundred pages so
    // that thin papers need no fractions.
    const qint64 growth = qint64(pageCount) * d->spinePer100Pages / 100;
    return KyDistance(double(d->spineBase + growth));
}

int KyAPMArticleDefinition::spineMaxFontHeight(unsigned pageCount, const QString &fontFamily) const
{
    Q_UNUSED(fontFamily)
    const KyDistance usable(spineWidth(pageCount).value() - 2.0 * d->spineTextMargin);
    const int points = qMax(0, int(std::floor(usable.value(KyDistanceUnit(KyDistanceUnitPoint)) + 1e-9)));
    return d->spineMaxFontSize > 0 ? qMin(points, d->spineMaxFontSize) : points;
}

KyBarcodeDefinitionList KyAPMArticleDefinition::barcodeDefinitions() const { return d->barcodes; }

KyQualityScale KyAPMArticleDefinition::qualityScaleForPixelPerMM(double pixelsPerMM) const
{
    if (pixelsPerMM >= d->goodPPMM)
        return KyQualityScaleGood;
    if (pixelsPerMM >= d->mediumPPMM)
        return KyQualityScaleMedium;
    return KyQualityScaleBad;
}

QSet<KyCropType> KyAPMArticleDefinition::supportedCropTypes() const { return d->cropTypes; }
KyCropType KyAPMArticleDefinition::defaultCropType() const { return d->defaultCropType; }
bool KyAPMArticleDefinition::allowsVariableWidth() const { return d->allowsVariableWidth; }
int KyAPMArticleDefinition::borderWidthInPixel() const { return d->borderWidth; }
bool KyAPMArticleDefinition::canHaveBorderColor() const { return d->canHaveBorderColor; }
int KyAPMArticleDefinition::frameWidth() const { return d->frameWidth; }
int KyAPMArticleDefinition::maxLengthInPixels() const { return d->maxLength; }
int KyAPMArticleDefinition::minimumFontSizePT() const { return d->minimumFontSize; }
QString KyAPMArticleDefinition::orderTxtType() const { return d->orderTxtType; }

QString KyAPMArticleDefinition::orderTxtValue(const QString &key) const
{
    for (const auto &line : d->orderTxt) {
        if (line.first == key)
            return line.second;
    }
    return QString();
}

QStringList KyAPMArticleDefinition::toOrderTxt() const
{
    QStringList lines;
    for (const auto &line : d->orderTxt)
        lines.append(line.first + QLatin1Char('=') + line.second);
    return lines;
}

KyArticleIdSet KyAPMArticleDefinition::requiredAddOns() const { return d->requiredAddOns; }
KyArticleIdSet KyAPMArticleDefinition::linkedArticleIds() const { return d->linkedArticleIds; }
KyAPMArticleConditions KyAPMArticleDefinition::furtherConditions() const { return d->conditions; }
