#pragma once

#include "kyapm_export.h"
#include "KyAPMArticleConditions.h"
#include "KyArticleClass.h"
#include "KyArticleId.h"
#include "KyArticleIdSet.h"
#include "KyBarcodeDefinitionList.h"
#include "KyCoverType.h"
#include "KyCropType.h"
#include "KyDistance.h"
#include "KyPageBinding.h"
#include "KyPageCountOrganization.h"
#include "KyPageSizeKey.h"
#include "KyPageSizeSpec.h"
#include "KyPaperType.h"
#include "KyPriceClass.h"
#include "KyQualityScale.h"
#include "KySharedRecord.h"
#include "KySpaceMagnitude.h"

#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

class KyAPMArticleDefinitionImpl;
class QDomElement;

// What the catalogue says about how an article is made: page counts, sizes,
// binding, cover and the add-ons it needs. A default definition is invalid
// and answers zero, empty and null values.
//
// Catalogue form, the "definition" child of an "article" element (every
// attribute optional):
//
//   <definition coverType="HARDCOVER" pageBinding="glue" paperType="..."
//               spaceMagnitude="A4" pages="24" minPages="24" maxPages="120"
//               pageIncrement="2" products="1" printSizeMM="210x297"
//               printDPI="300" orderTxtType="BOOK" requiredAddOns="2040"
//               linkedArticles="1003,9001" geoMapsIncluded="true"
//               allowsVariableWidth="false" borderWidth="0" canHaveBorderColor="false"
//               frameWidth="0" maxLength="0" minimumFontSize="6"
//               spineBase="40" spinePer100Pages="55" spineTextMargin="20"
//               spineMaxFontSize="36" goodPPMM="6" mediumPPMM="4"
//               cropTypes="crop,fit" defaultCropType="crop" priceClass="book_a4">
//     <pageSize pageType="cover" pageCount="-1" width="4400" height="3050" bleed="50"/>
//     <cropSize cropType="fit" width="1480" height="1000"/>
//     <barcode position_x="100" position_y="2900" width="400" height="150" pageNr="0"
//              image="barcode.png"/>
//     <orderTxt key="BINDING" value="PUR"/>
//   </definition>
//
// Lengths without "MM" in their name are model units (tenths of a millimetre).
// A "pageSize" with pageCount -1 (or none) holds for every page count of its
// page type; one with a page count wins over it for that count. A "cropSize"
// gives the print size of one crop type when it differs from the print size.
// "barcode" elements place the production barcodes (lengths in model units,
// position_y the lower edge). spineTextMargin is kept free on each side of a
// spine text, spineMaxFontSize (points, 0 for none) caps its size. A photo of
// at least goodPPMM pixels per millimetre prints well (default 6, about 150
// dpi), one of at least mediumPPMM acceptably (default 4).
class KYAPM_EXPORT KyAPMArticleDefinition
{
public:
    KyAPMArticleDefinition();
    KyAPMArticleDefinition(const KyAPMArticleDefinition &other);
    KyAPMArticleDefinition(KyAPMArticleDefinition &&other) noexcept;
    KyAPMArticleDefinition &operator=(const KyAPMArticleDefinition &other);
    KyAPMArticleDefinition &operator=(KyAPMArticleDefinition &&other) noexcept;
    ~KyAPMArticleDefinition();
    void swap(KyAPMArticleDefinition &other) noexcept { d.swap(other.d); }

    // The definition of the article with that id, class and price class;
    // an absent element gives a valid definition with default values.
    // Returns an invalid definition and sets *error when an attribute is
    // malformed.
    static KyAPMArticleDefinition fromXml(const KyArticleId &articleId, const KyArticleClass &articleClass,
                                          const KyPriceClass &articlePriceClass, const QDomElement &definition,
                                          QString *error);

    bool isValid() const;
    KyArticleId articleId() const;
    KyArticleClass articleClass() const;
    // The definition's own "priceClass", else the article's. A catalogue
    // that files the two apart is inconsistent; readers may warn.
    KyPriceClass priceClass() const;

    KyCoverType coverType() const;
    KyPageBinding pageBinding() const;
    KyPaperType paperType() const;
    KySpaceMagnitude spaceMagnitude() const;

    int numberOfPages() const;
    int numberOfProducts() const;
    KyPageCountOrganization pageCountOrganization() const;

    QSize printSizeInMM() const;
    // printSizeInMM in model units.
    QSize printSizeInPixel() const;
    // The "cropSize" of the crop type, else printSizeInPixel.
    QSize printSizeInPixel(const KyCropType &cropType) const;
    // Whether the print's sides are in the ratio 2:3 (or 3:4), either way
    // round, within one hundredth: nominal photo sizes such as 102 x 152 mm
    // count.
    bool printSizeIs2By3() const;
    bool printSizeIs3By4() const;
    int printDPI() const;
    // Width divided by height; 0 without a print size.
    double printSizeRatio() const;
    // The size and bleed of the pages of the key's page type and count;
    // without a matching "pageSize", the print size without bleed.
    KyPageSizeSpec pageSizeSpec(const KyPageSizeKey &key) const;
    QSize usablePrintSize(const KyPageSizeKey &key) const;
    // Base plus the per-hundred-pages growth for that many pages.
    KyDistance spineWidth(unsigned pageCount) const;
    // The largest whole point size whose em fits across the spine of that
    // many pages less the text margins, at most spineMaxFontSize; never
    // negative. The catalogue holds no font metrics, so every family gets
    // the same size.
    int spineMaxFontHeight(unsigned pageCount, const QString &fontFamily) const;

    KyBarcodeDefinitionList barcodeDefinitions() const;
    // Good, medium or bad by the definition's thresholds; never "not rated".
    KyQualityScale qualityScaleForPixelPerMM(double pixelsPerMM) const;

    // The ways a photo may be fitted to the print; the default is one of
    // them unless the catalogue lists none.
    QSet<KyCropType> supportedCropTypes() const;
    KyCropType defaultCropType() const;

    bool allowsVariableWidth() const;
    int borderWidthInPixel() const;
    bool canHaveBorderColor() const;
    int frameWidth() const;
    int maxLengthInPixels() const;
    int minimumFontSizePT() const;

    QString orderTxtType() const;
    QString orderTxtValue(const QString &key) const;
    // "KEY=value" lines in catalogue order.
    QStringList toOrderTxt() const;

    // Add-ons that must be ordered with the article.
    KyArticleIdSet requiredAddOns() const;
    KyArticleIdSet linkedArticleIds() const;
    KyAPMArticleConditions furtherConditions() const;

private:
    KySharedRecord<KyAPMArticleDefinitionImpl> d;
};

Q_DECLARE_SHARED(KyAPMArticleDefinition)
