#pragma once

#include "KyAngle.h"
#include "KyArticleClass.h"
#include "KyBarcodeDefinitionList.h"
#include "KyConfiguredArticleVariantList.h"
#include "KyContentDropRedirectList.h"
#include "KyCoverType.h"
#include "KyDateRangeConstraint.h"
#include "KyDefaultTemplateKey.h"
#include "KyDefaultTemplateMap.h"
#include "KyDistance.h"
#include "KyImageFXs.h"
#include "KyJigType.h"
#include "KyMargins.h"
#include "KyPageAlignment.h"
#include "KyPageNamingStyle.h"
#include "KyPageTiltRedirectList.h"
#include "KyPageType.h"
#include "KyPageTypeList.h"
#include "KyProductAlignmentStyle.h"
#include "KyProductClassification.h"
#include "KyProductEditorAbilities.h"
#include "KyProductType.h"
#include "KyProductionExtraPageGroupList.h"
#include "KyProductionNumberingList.h"
#include "KySpotColor.h"
#include "KySurroundingDescription.h"
#include "KySurroundingDescriptionList.h"
#include "KySurroundingKey.h"
#include "KyThematicCategorySet.h"
#include "kyproductproperties_export.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QString>

// What one product type is, read from the "product" element of its
// product-type file: article class, cover, pages, spine, margins, surroundings,
// default templates, editor abilities and what production needs besides.
//
// Built once by the product-type registries and then only read, from any
// thread. Every attribute and element has a default, so construction never
// fails; a description that is not usable says so through isValid().
class KYPRODUCTPROPERTIES_EXPORT KyProductTypeDescription
{
    Q_DECLARE_TR_FUNCTIONS(KyProductTypeDescription)

public:
    // Page counts come from product files and project files. Expanding the
    // abstract page list, or numbering pages, for a count beyond this limit
    // stops here with a warning: a count of -1 read as unsigned would
    // otherwise ask for four billion pages.
    static constexpr int maxPageCount = 10000;

    // The registry's void description: everything 0 or empty. It differs
    // from a description read from an empty element, which takes the
    // defaults of the file format (tilt 270, horizontal pages, ...).
    KyProductTypeDescription();
    explicit KyProductTypeDescription(const QDomElement &productElement);
    KyProductTypeDescription(const KyProductTypeDescription &) = default;
    KyProductTypeDescription(KyProductTypeDescription &&) noexcept = default;
    KyProductTypeDescription &operator=(const KyProductTypeDescription &) = default;
    KyProductTypeDescription &operator=(KyProductTypeDescription &&) noexcept = default;
    ~KyProductTypeDescription() = default;

    KyCoverType coverType() const { return m_coverType; }
    bool hasSpine() const { return m_hasSpine; }
    bool mustPaintVeMoLogoOnSpine() const { return m_logoOnSpine; }
    bool hasTextOnSpine() const { return m_textOnSpine; }
    KyImageFXs imageFX() const { return m_imageFX; }
    // -1 when the product type gives none.
    int foldSafetyMargin() const { return m_foldSafetyMargin; }
    bool canHaveBorder() const { return m_borderAllowed; }
    bool canHaveShadow() const { return m_shadowAllowed; }
    int countAbstractPages() const { return m_abstractPages.size(); }
    bool horizontalPages() const { return m_horizontalPages; }
    KyConfiguredArticleVariantList variants() const { return m_variants; }
    KyProductionExtraPageGroupList extraProductionContents() const { return m_extraProductionContents; }
    KyProductClassification classification() const { return m_classification; }
    KyProductType replacedByProduct() const { return m_replacedBy; }
    KyProductType productType() const { return m_productType; }
    QString priceListCategory() const { return m_priceListCategory; }
    bool isVario() const { return m_isVario; }
    bool isTwoSided() const { return m_isTwoSided; }
    KyArticleClass articleClass() const { return m_articleClass; }
    KyAngle tiltAngle() const { return m_tiltAngle; }
    QList<KySpotColor> includedSpotColors() const { return m_spotColors; }
    KyBarcodeDefinitionList barcodeDefinitions() const { return m_barcodes; }
    KyDistance pageNumberHorizontalIndent() const { return m_pageNumberHorizontalIndent; }
    KyDistance pageNumberVerticalIndent() const { return m_pageNumberVerticalIndent; }
    int pageNumberFontSize() const { return m_pageNumberFontSize; }

    // The concrete pages of a product with that many pages: repeating
    // entries of the abstract list expand to the count. Never empty; at most
    // maxPageCount entries.
    KyPageTypeList pageTypes(quint32 count) const;
    // How the page at that index of its scene sits in it.
    KyPageAlignment pageAlignment(int indexInScene, bool isCoverPage) const;
    int safetyMargin(const KyPageType &pageType) const;
    KyMargins safetyMargins(const KyPageType &pageType) const;
    // Exactly count numbers (none for 0 or less, at most maxPageCount),
    // continuing the file's numbering by one per page.
    KyProductionNumberingList productionNumberingList(int count) const;
    bool contentAllowedOnPage(int pageNumber) const;
    // Names one article class and has a cover, or is pre-assembled.
    bool isValid() const;
    bool isSimplex() const;
    bool isEasyCard() const;
    bool isVarioCard() const;
    // The product restricts the categories of that kind on that page type.
    bool limitJigCategories(const KyPageType &pageType, const KyJigType &jigType) const;

    KyThematicCategorySet allowedJigCategories(const KyPageType &pageType, const KyJigType &jigType) const;
    bool canAlignBackgrounds() const;
    bool canRotateBackgrounds() const;
    KyDateRangeConstraint dateRangeContraint() const;
    int editorStartPage() const;
    bool hasAssistant() const;
    bool isConvertable() const;
    KyPageNamingStyle pageNamingStyle() const;
    bool putFullBackgroundOnEachPage() const;
    bool requiresExactArticle(const KyJigType &jigType) const;
    bool showChangeDesignButton() const;
    bool supportsJigType(const KyJigType &jigType) const;
    QString findDefaultTemplate(const KyDefaultTemplateKey &key) const;
    KySurroundingDescription findSurrounding(const KySurroundingKey &key) const;
    bool hasSurroundingWithBindingShade() const;
    KyPageTiltRedirectList tiltRedirectForSourcePage(int pageNumber) const;
    KyPageTiltRedirectList tiltRedirectForTargetPage(int pageNumber) const;
    int contentDropRedirect(int pageNumber) const;
    int extraProductionPageCount() const;

protected:
    void initPageNumbering(const QDomElement &productElement);
    void initPricListCategories(const QDomElement &productElement);
    void initSafetyMargins(const QDomElement &productElement);
    void initVariants(const QDomElement &productElement);
    void initbarcodeDefinitions(const QDomElement &productElement);
    static int decodeFoldSafetyMargin(const QDomElement &productElement);
    // Comma-separated decimal integers; parts that are no integer are skipped.
    static QList<int> decodeIntList(const QDomElement &element);

private:
    KyCoverType m_coverType;
    bool m_hasSpine = false;
    bool m_logoOnSpine = false;
    bool m_textOnSpine = false;
    KyImageFXs m_imageFX;
    // Keyed by the page types "all" and "cover" only.
    QHash<KyPageType, int> m_safetyMargins;
    int m_foldSafetyMargin = 0;
    bool m_borderAllowed = false;
    bool m_shadowAllowed = false;
    KyPageTypeList m_abstractPages;
    KyProductAlignmentStyle m_productAlignment;
    bool m_horizontalPages = false;
    KyProductionNumberingList m_productionNumbering;
    KyConfiguredArticleVariantList m_variants;
    QList<int> m_pagesWithContent;
    KySurroundingDescriptionList m_surroundings;
    KyPageTiltRedirectList m_tiltRedirects;
    KyContentDropRedirectList m_contentDropRedirects;
    KyDefaultTemplateMap m_defaultTemplates;
    KyDistance m_pageNumberHorizontalIndent;
    KyDistance m_pageNumberVerticalIndent;
    int m_pageNumberFontSize = 0;
    KyProductionExtraPageGroupList m_extraProductionContents;
    KyProductClassification m_classification;
    KyProductType m_replacedBy;
    KyProductType m_productType;
    KyProductEditorAbilities m_editorAbilities;
    QString m_priceListCategory;
    bool m_isVario = false;
    bool m_isTwoSided = false;
    KyArticleClass m_articleClass;
    KyAngle m_tiltAngle;
    QList<KySpotColor> m_spotColors;
    KyBarcodeDefinitionList m_barcodes;
};
