#pragma once

#include "KyArticleClass.h"
#include "KyConfiguredArticleVariantList.h"
#include "KyCoverType.h"
#include "KyEmptyMeansAllSet.h"
#include "KyJigType.h"
#include "KyPageType.h"
#include "KyPageTypeList.h"
#include "KyProductChecker.h"
#include "KyProductClassificationGroup.h"
#include "KyProductClassificationManager.h"
#include "KyProductType.h"
#include "KyProductTypeDescription.h"
#include "KyProductTypeList.h"
#include "KyProductionNumberingList.h"
#include "KyThematicCategorySet.h"
#include "kyproductproperties_export.h"

#include <QDir>
#include <QHash>
#include <QList>
#include <QReadWriteLock>
#include <QStringList>
#include <QVector>

#include <memory>

// Holds one description per product type, read from the product-type files
// of the folders a subclass names, and answers questions by product type.
// A product type without a description is answered by the void
// description, so description() never gives null.
//
// Loaded once and then read from many threads; load() may run again later
// (after new articles were installed) and only adds product types not yet
// known. Descriptions are never replaced or removed while the registry
// lives (short of assigning another registry to it), so a pointer from
// description() stays valid.
class KYPRODUCTPROPERTIES_EXPORT KyProductTypeConfigRegistryAbstract : public KyProductChecker
{
public:
    KyProductTypeConfigRegistryAbstract();
    // A copy shares the descriptions.
    KyProductTypeConfigRegistryAbstract(const KyProductTypeConfigRegistryAbstract &other);
    KyProductTypeConfigRegistryAbstract &operator=(const KyProductTypeConfigRegistryAbstract &other);
    ~KyProductTypeConfigRegistryAbstract() override;

    // Reads the supervised folders in order; the first folder that describes
    // a product type wins, and product types already known keep their
    // description. The files are parsed before the registry is locked, so
    // readers are held up only for the merge; two loads at once each merge
    // whole, the later one adding only what the earlier did not.
    void load();

    const KyProductTypeDescription *description(const KyProductType &productType) const;
    const KyProductTypeDescription *voidDescription() const;

    bool isValid(const KyProductType &productType) const override;
    bool exists(const KyProductType &productType) const;
    KyProductCheckerType type() const override;
    bool isValidBoxStyle(const KyProductType &productType, const KyArticleVariants &boxStyle) const override;

    // The lists below are in the order of the product types' codes, so they
    // are the same from run to run.
    KyProductTypeList allProducts() const;
    // Those that every product checker of the kinds 1, 2 and 4 accepts.
    KyProductTypeList allAvailableProducts() const;
    // Both sets empty: the empty set, which stands for every product type.
    // Otherwise the product types whose class is in the first set and whose
    // cover is in the second, an empty set allowing any.
    KyEmptyMeansAllSet<KyProductType> findProducts(const KyEmptyMeansAllSet<KyArticleClass> &articleClasses,
                                                   const KyEmptyMeansAllSet<KyCoverType> &coverTypes) const;
    // The product type of the empty text when none is valid.
    KyProductType firstValidProduct(const KyProductTypeList &candidates) const;
    KyArticleClass articleClass(const KyProductType &productType) const;
    bool hasArticleClass(const KyProductType &productType, const KyArticleClass &articleClass) const;
    KyProductClassificationManager createProductClassifationManager(const KyArticleClass &articleClass) const;
    KyProductTypeList findAllIn(const KyProductClassificationGroup &group) const;
    // The page file names in production order: by production number, equal
    // numbers keeping their input order.
    QStringList sortPageFileNameListInInternOrder(const KyProductType &productType,
                                                  const QStringList &pageFileNames) const;
    bool thereIsOnlyOneAllowedBackgroundCategory(const KyProductType &productType, const KyPageType &pageType) const;

    KyThematicCategorySet allowedJigCategories(const KyProductType &productType, const KyPageType &pageType,
                                               const KyJigType &jigType) const;
    bool fullBackgroundOnEachPage(const KyProductType &productType) const;
    bool horizontalPages(const KyProductType &productType) const;
    bool limitJigCategories(const KyProductType &productType, const KyPageType &pageType,
                            const KyJigType &jigType) const;
    KyPageTypeList pageTypes(const KyProductType &productType, quint32 count) const;
    KyProductionNumberingList productionNumberingList(const KyProductType &productType, int count) const;
    KyConfiguredArticleVariantList variants(const KyProductType &productType) const;

protected:
    virtual QList<QDir> supervisedDirs() const = 0;

private:
    using DescriptionPointer = std::shared_ptr<const KyProductTypeDescription>;

    // Published whole: a reader takes the current state under the read lock
    // and works on it without holding the lock, so that a checker called
    // from a query may ask this registry again.
    struct State
    {
        QHash<KyProductType, DescriptionPointer> descriptions;
        // The keys, sorted by code.
        QVector<KyProductType> order;
    };

    std::shared_ptr<const State> state() const;

    mutable QReadWriteLock m_lock;
    std::shared_ptr<const State> m_state;
    DescriptionPointer m_voidDescription;
};
