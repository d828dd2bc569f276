#include "KyProductTypeDescription.h"

#include "KyDistanceUnit.h"
#include "KyReadWarnings.h"
#include "KyXMLParser.h"

#include <QDebug>
#include <QStringList>

#include <initializer_list>

namespace {

const KyDistanceUnit baseUnit(KyDistanceUnitBase);

// The two leather-like covers carry no printed spine text.
constexpr KyPageTypeEnum noSpineTextCovers = KyPageTypeEnum(KyPageTypeCromoLinen | KyPageTypeLeather);

// Collects expanded pages up to the stated limit; what lies beyond it is
// dropped with one warning.
class PageCollector
{
public:
    bool append(KyPageTypeEnum pageType)
    {
        if (m_pages.size() >= KyProductTypeDescription::maxPageCount) {
            if (!m_warned) {
                qWarning().noquote() << QStringLiteral("KyProductTypeDescription: more than %1 pages asked for; "
                                                       "the rest is skipped")
                                            .arg(KyProductTypeDescription::maxPageCount);
                m_warned = true;
            }
            return false;
        }
        m_pages.append(KyPageType(pageType));
        return true;
    }

    // Count entries, cycling through the pattern from its start.
    void appendCycle(quint32 count, std::initializer_list<KyPageTypeEnum> pattern)
    {
        const KyPageTypeEnum *first = pattern.begin();
        const size_t length = pattern.size();
        for (quint32 i = 0; i < count; ++i) {
            if (!append(first[i % length]))
                return;
        }
    }

    KyPageTypeList take() { return std::move(m_pages); }
    bool isEmpty() const { return m_pages.isEmpty(); }

private:
    KyPageTypeList m_pages;
    bool m_warned = false;
};

} // namespace

KyProductTypeDescription::KyProductTypeDescription()
    : m_classification(QDomElement())
{
}

KyProductTypeDescription::KyProductTypeDescription(const QDomElement &productElement)
    : m_classification(productElement)
{
    const QDomElement &e = productElement;

    // The surroundings are built with the product type, so it comes first.
    m_productType = KyProductType(KyXMLParser::attribute(e, QStringLiteral("name")));
    m_isVario = KyXMLParser::boolAttribute(e, QStringLiteral("isVario"), false);
    m_isTwoSided = KyXMLParser::boolAttribute(e, QStringLiteral("isTwoSided"), false);

    // "class" names exactly one article class; a group such as "calendar",
    // a list or an unknown word leaves the description without class, which
    // makes it invalid rather than matching several kinds of products.
    m_articleClass = KyArticleClass(KyXMLParser::attribute(e, QStringLiteral("class"), QStringLiteral("unknown")));
    if (m_articleClass.splitToBits().size() != 1)
        m_articleClass = KyArticleClass(KyArticleClassNone);

    m_imageFX = KyImageFXs(KyXMLParser::attribute(e, QStringLiteral("imageFXs"), QString(), false));
    m_borderAllowed = !m_imageFX.isGray();
    m_shadowAllowed = m_borderAllowed;

    m_coverType = KyCoverType(KyXMLParser::attribute(e, QStringLiteral("binding"), QString(), false));
    m_horizontalPages = KyXMLParser::boolAttribute(e, QStringLiteral("horizontalPages"), true);
    m_productAlignment =
        KyProductAlignmentStyle(KyXMLParser::attribute(e, QStringLiteral("productAlignment"), QString(), false));
    m_logoOnSpine = KyXMLParser::boolAttribute(e, QStringLiteral("hasLogoOnSpine"), false);

    m_surroundings = KySurroundingDescriptionList(m_productType, e);
    m_tiltRedirects = KyPageTiltRedirectList(e.firstChildElement(QStringLiteral("rotationredirects")));
    m_contentDropRedirects = KyContentDropRedirectList(e.firstChildElement(QStringLiteral("contentredirects")));
    m_defaultTemplates = KyDefaultTemplateMap(e.firstChildElement(QStringLiteral("defaults")));
    m_tiltAngle = KyXMLParser::readAngle(e.firstChildElement(QStringLiteral("tilt")), QStringLiteral("angle"), 270);

    initVariants(e);

    m_productionNumbering = decodeIntList(e.firstChildElement(QStringLiteral("productionnumbering")));
    m_pagesWithContent = decodeIntList(e.firstChildElement(QStringLiteral("pageswithcontent")));

    m_abstractPages = KyPageTypeList(e.firstChildElement(QStringLiteral("pages")).text());
    // Exact values: a combined page type that merely contains the spine bit
    // does not give the product a spine.
    for (const KyPageType &page : qAsConst(m_abstractPages)) {
        if (page == KyPageTypeSpine || page == KyPageTypeSlipcaseSequence) {
            m_hasSpine = true;
            break;
        }
    }
    m_textOnSpine = m_hasSpine && !m_abstractPages.containsMatch(KyPageType(noSpineTextCovers));

    initPageNumbering(e);
    m_extraProductionContents =
        KyProductionExtraPageGroupList(e.firstChildElement(QStringLiteral("extra_production_pages")));
    m_foldSafetyMargin = decodeFoldSafetyMargin(e);
    m_replacedBy = KyProductType(KyXMLParser::attribute(e, QStringLiteral("replacedBy")));
    m_editorAbilities = KyProductEditorAbilities(e.firstChildElement(QStringLiteral("editorAbilities")));

    const QString spotColors = KyXMLParser::attribute(e, QStringLiteral("spotColor"), QString(), false);
    if (!spotColors.isEmpty()) {
        for (const QString &part : spotColors.split(QLatin1Char(','), Qt::KeepEmptyParts))
            m_spotColors.append(KySpotColor(part));
    }

    initPricListCategories(e);
    initSafetyMargins(e);
    initbarcodeDefinitions(e);
}

void KyProductTypeDescription::initPageNumbering(const QDomElement &productElement)
{
    const QDomElement config = productElement.firstChildElement(QStringLiteral("pageNumberConfig"));
    const QDomElement margin = config.firstChildElement(QStringLiteral("margin"));
    m_pageNumberHorizontalIndent =
        KyXMLParser::readDistance(margin, QStringLiteral("horizontalMargin"), 50.0, baseUnit);
    m_pageNumberVerticalIndent = KyXMLParser::readDistance(margin, QStringLiteral("verticalMargin"), 50.0, baseUnit);
    m_pageNumberFontSize =
        KyXMLParser::intAttribute(config.firstChildElement(QStringLiteral("font")), QStringLiteral("fontSize"), 24);
}

void KyProductTypeDescription::initPricListCategories(const QDomElement &productElement)
{
    const QDomElement category = productElement.firstChildElement(QStringLiteral("pricelist"))
                                     .firstChildElement(QStringLiteral("category"));
    if (!category.isNull())
        m_priceListCategory = category.text();
}

void KyProductTypeDescription::initSafetyMargins(const QDomElement &productElement)
{
    m_safetyMargins.insert(KyPageType(KyPageTypeAll),
                           KyXMLParser::intAttribute(productElement, QStringLiteral("safetymargin"), 0));
    const int cover = KyXMLParser::intAttribute(productElement, QStringLiteral("safetymargincover"), -1);
    if (cover != -1)
        m_safetyMargins.insert(KyPageType(KyPageTypeCover), cover);
}

void KyProductTypeDescription::initVariants(const QDomElement &productElement)
{
    m_variants = KyConfiguredArticleVariantList(productElement);
}

void KyProductTypeDescription::initbarcodeDefinitions(const QDomElement &productElement)
{
    m_barcodes = KyBarcodeDefinitionList::createFromProductsXML(
        productElement.firstChildElement(QStringLiteral("barcodes")), baseUnit);
}

int KyProductTypeDescription::decodeFoldSafetyMargin(const QDomElement &productElement)
{
    return KyXMLParser::intAttribute(productElement, QStringLiteral("foldsafetymargin"), -1);
}

QList<int> KyProductTypeDescription::decodeIntList(const QDomElement &element)
{
    QList<int> numbers;
    if (element.isNull())
        return numbers;
    const QStringList parts = element.text().simplified().split(QLatin1Char(','), Qt::SkipEmptyParts);
    numbers.reserve(parts.size());
    for (const QString &part : parts) {
        bool ok = false;
        const int number = part.toInt(&ok, 10);
        if (ok)
            numbers.append(number);
    }
    return numbers;
}

KyPageTypeList KyProductTypeDescription::pageTypes(quint32 count) const
{
    // A list of many bad entries gives one line with their count.
    KyReadWarnings read;
    PageCollector pages;
    for (const KyPageType &entry : m_abstractPages) {
        switch (entry.value()) {
        case KyPageTypeNone:
            KyReadWarnings::warn(QStringLiteral("Illegaler Seitentyp in der Produktbeschreibung."));
            break;
        case KyPageTypeCalendarCoverFront:
            pages.append(KyPageTypeCalendarCoverFront);
            if (count > 0)
                --count;
            break;
        case KyPageTypeNormalPages:
            pages.appendCycle(count, {KyPageTypeNormalPage});
            break;
        case KyPageTypeDuplexCard:
            pages.appendCycle(count, {KyPageTypeNormalCardBack, KyPageTypeNormalCardFront});
            break;
        case KyPageTypeFoldedDuplexCard:
            pages.appendCycle(count, {KyPageTypeNormalCardFront, KyPageTypeNormalCardFront, KyPageTypeNormalCardBack,
                                      KyPageTypeNormalCardBack});
            break;
        case KyPageTypeArtPrints:
            pages.appendCycle(count, {KyPageTypeNormalCardFront, KyPageTypeNormalCardBack});
            break;
        case KyPageTypeAdvWithDoorBackPrint:
            // The title page and the backs of the 24 doors, whatever the count.
            pages.append(KyPageTypeNormalPage);
            pages.appendCycle(24, {KyPageTypeNormalAdvDoorBack});
            break;
        case KyPageTypeSlipcaseSequence:
            for (KyPageTypeEnum page : {KyPageTypeSlipcaseBackCover, KyPageTypeSlipcaseEmptySpine,
                                        KyPageTypeSlipcaseFrontCover, KyPageTypeSlipcaseSpine})
                pages.append(page);
            break;
        default:
            pages.append(entry.value());
            break;
        }
    }
    if (pages.isEmpty())
        pages.append(KyPageTypeNormalPage);
    return pages.take();
}

KyPageAlignment KyProductTypeDescription::pageAlignment(int indexInScene, bool isCoverPage) const
{
    const KyPageAlignmentEnum first = m_horizontalPages ? KyPageAlignmentLeft : KyPageAlignmentTop;
    const KyPageAlignmentEnum last = m_horizontalPages ? KyPageAlignmentRight : KyPageAlignmentBottom;
    const bool even = (indexInScene & 1) == 0;

    if (m_coverType.isSimplex()) {
        switch (m_productAlignment.value()) {
        case KyProductAlignmentStyleNormal:
            return KyPageAlignment(last);
        case KyProductAlignmentStyleCard:
        case KyProductAlignmentStyleCollegeBlock:
            return KyPageAlignment(even ? first : last);
        case KyProductAlignmentStyleVarioCard:
        case KyProductAlignmentStyleFotoAdventCalendar:
            return KyPageAlignment(KyPageAlignmentMiddle);
        default:
            break;
        }
    }
    if (isCoverPage && m_hasSpine) {
        switch (indexInScene) {
        case 0:
            return KyPageAlignment(first);
        case 1:
            return KyPageAlignment(m_horizontalPages ? KyPageAlignmentMiddle : KyPageAlignmentCenter);
        case 2:
            return KyPageAlignment(last);
        default:
            break;
        }
    }
    return KyPageAlignment(even ? first : last);
}

int KyProductTypeDescription::safetyMargin(const KyPageType &pageType) const
{
    const KyPageType cover(KyPageTypeCover);
    if (pageType.matches(cover)) {
        const auto it = m_safetyMargins.constFind(cover);
        if (it != m_safetyMargins.constEnd())
            return it.value();
    }
    return m_safetyMargins.value(KyPageType(KyPageTypeAll), 0);
}

KyMargins KyProductTypeDescription::safetyMargins(const KyPageType &pageType) const
{
    const int margin = safetyMargin(pageType);
    return KyMargins(margin, margin, margin, margin);
}

KyProductionNumberingList KyProductTypeDescription::productionNumberingList(int count) const
{
    if (count > maxPageCount) {
        qWarning().noquote() << QStringLiteral("KyProductTypeDescription: %1 production numbers asked for, "
                                               "more than %2; the rest is skipped")
                                    .arg(count)
                                    .arg(maxPageCount);
        count = maxPageCount;
    }
    KyProductionNumberingList numbers = m_productionNumbering;
    if (numbers.isEmpty())
        numbers.append(1);
    if (count <= 0)
        return {};
    if (numbers.size() > count)
        numbers.erase(numbers.begin() + count, numbers.end());
    numbers.reserve(count);
    while (numbers.size() < count)
        numbers.append(numbers.last() + 1);
    return numbers;
}

bool KyProductTypeDescription::contentAllowedOnPage(int pageNumber) const
{
    return m_editorAbilities.isJigEnabled(KyJigType(KyJigTypeContent))
        && (m_pagesWithContent.isEmpty() || m_pagesWithContent.contains(pageNumber));
}

bool KyProductTypeDescription::isValid() const
{
    return m_articleClass.isValid()
        && (m_coverType.isValid() || m_articleClass.matches(KyArticleClassPreAssembled));
}

bool KyProductTypeDescription::isSimplex() const
{
    return m_coverType.isSimplex();
}

bool KyProductTypeDescription::isEasyCard() const
{
    return m_articleClass == KyArticleClassCard && !m_isVario;
}

bool KyProductTypeDescription::isVarioCard() const
{
    return m_articleClass == KyArticleClassCard && m_isVario;
}

bool KyProductTypeDescription::limitJigCategories(const KyPageType &pageType, const KyJigType &jigType) const
{
    return !m_editorAbilities.allowedCategories(jigType, pageType).isEmpty();
}

KyThematicCategorySet KyProductTypeDescription::allowedJigCategories(const KyPageType &pageType,
                                                                      const KyJigType &jigType) const
{
    return m_editorAbilities.allowedCategories(jigType, pageType);
}

bool KyProductTypeDescription::canAlignBackgrounds() const
{
    return m_editorAbilities.canAlignBackgrounds();
}

bool KyProductTypeDescription::canRotateBackgrounds() const
{
    return m_editorAbilities.canRotateBackgrounds();
}

KyDateRangeConstraint KyProductTypeDescription::dateRangeContraint() const
{
    return m_editorAbilities.dateRangeConstraint();
}

int KyProductTypeDescription::editorStartPage() const
{
    return m_editorAbilities.editorStartPage();
}

bool KyProductTypeDescription::hasAssistant() const
{
    return m_editorAbilities.hasAssistant();
}

bool KyProductTypeDescription::isConvertable() const
{
    return m_editorAbilities.isConvertable();
}

KyPageNamingStyle KyProductTypeDescription::pageNamingStyle() const
{
    return m_editorAbilities.pageNamingStyle();
}

bool KyProductTypeDescription::putFullBackgroundOnEachPage() const
{
    return m_editorAbilities.fullBackgroundOnEachPage();
}

bool KyProductTypeDescription::requiresExactArticle(const KyJigType &jigType) const
{
    return m_editorAbilities.requiresExactArticle(jigType);
}

bool KyProductTypeDescription::showChangeDesignButton() const
{
    return m_editorAbilities.showChangeBaseDesignButton();
}

bool KyProductTypeDescription::supportsJigType(const KyJigType &jigType) const
{
    return m_editorAbilities.isJigEnabled(jigType);
}

QString KyProductTypeDescription::findDefaultTemplate(const KyDefaultTemplateKey &key) const
{
    return m_defaultTemplates.findTemplate(key);
}

KySurroundingDescription KyProductTypeDescription::findSurrounding(const KySurroundingKey &key) const
{
    return m_surroundings.findDescription(key);
}

bool KyProductTypeDescription::hasSurroundingWithBindingShade() const
{
    return m_surroundings.hasSurroundingWithBindingShade();
}

KyPageTiltRedirectList KyProductTypeDescription::tiltRedirectForSourcePage(int pageNumber) const
{
    return m_tiltRedirects.filterBySourcePage(pageNumber);
}

KyPageTiltRedirectList KyProductTypeDescription::tiltRedirectForTargetPage(int pageNumber) const
{
    return m_tiltRedirects.filterByTargetPage(pageNumber);
}

int KyProductTypeDescription::contentDropRedirect(int pageNumber) const
{
    return m_contentDropRedirects.targetPage(pageNumber);
}

int KyProductTypeDescription::extraProductionPageCount() const
{
    return m_extraProductionContents.totalPages();
}
