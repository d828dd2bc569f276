#include "KyFuzzEntries.h"

#include "KyAPMDataBase.h"
#include "KyProductAbstract.h"
#include "KyProductList.h"
#include "KyProductTypeDescriptionReader.h"

#include <QDir>
#include <QFileInfo>

int kyFuzzProductType(const uint8_t *data, size_t size)
{
    // The reader takes a folder; this one holds nothing but the input.
    const QString path = kyFuzzWriteFile(QStringLiteral("product-types/input.xml"), data, size);
    const KyProductTypeDescriptionReader reader{QDir(QFileInfo(path).absolutePath())};
    const auto descriptions = reader.readDir();
    for (const auto &description : descriptions) {
        // The queries a project asks of a freshly read product, over the
        // page counts a small product has.
        description->isValid();
        description->isSimplex();
        description->dateRangeContraint();
        for (int pages = 0; pages < 6; ++pages) {
            description->pageTypes(static_cast<quint32>(pages));
            description->pageAlignment(pages, pages == 0);
            description->productionNumberingList(pages);
            description->contentAllowedOnPage(pages);
        }
    }
    return 0;
}

int kyFuzzArticleCatalogue(const uint8_t *data, size_t size)
{
    const QString path = kyFuzzWriteFile(QStringLiteral("catalogue/catalogue.xml"), data, size);
    KyAPMDataBase *catalogue = KyAPMDataBase::instance();
    if (!catalogue->load(path))
        return 0;
    // A catalogue that loaded is queried the way the article lists do.
    const KyProductAbstract *first = catalogue->firstValidProductAbstract();
    if (!first)
        return 0;
    catalogue->findDependentProducts(first->articleId(), first->articleClass());
    catalogue->mostEquivalentProduct(first, first->articleClass());
    catalogue->productIsExpressable(first->articleId());
    catalogue->transferProduct(first->shippingGroupId());
    catalogue->expressFeeProducts(first->shippingGroupId());
    for (const KyAPMPriceKey &key : catalogue->priceKeys()) {
        first->price(key);
        first->priceBundles(key);
        first->discountLimits(key);
    }
    first->minPrices(true);
    return 0;
}
