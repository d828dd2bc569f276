#pragma once

#include "KyAPMArticleDefinition.h"
#include "KyArticleClass.h"
#include "KyArticleId.h"
#include "KyArticleVariants.h"
#include "KyProductList.h"
#include "KyProductType.h"
#include "kymodelbase_export.h"

#include <QAtomicInt>
#include <QSharedData>

class KyProductAbstract;
class KyProductTypeDescription;

// The record that the copies of one article share.
class KYMODELBASE_EXPORT KyArticleImpl : public QSharedData
{
public:
    KyArticleImpl();
    explicit KyArticleImpl(const KyArticleId &articleId);
    explicit KyArticleImpl(const KyProductType &productType);
    KyArticleImpl(const KyArticleImpl &other);
    KyArticleImpl &operator=(const KyArticleImpl &) = delete;
    ~KyArticleImpl();

    bool isNullContext() const { return m_articleId.id() == 0 && m_productType.isUnknown(); }

    KyArticleId articleId() const { return m_articleId; }
    KyProductType productType() const { return m_productType; }
    // Owned by the product-type registry; never null.
    const KyProductTypeDescription *description() const { return m_description; }
    // Looked up on each call: catalogue products live only until the
    // catalogue is loaded again.
    const KyProductAbstract *productAbstract() const;
    const KyProductTypeDescription *findDescription(const KyProductType &productType) const;
    // The catalogue's dependent products of the article in a class mask.
    KyProductList findAddOns(const KyArticleClass &articleClass) const;
    // A copy: the definition is a shared value.
    KyAPMArticleDefinition articleDefinition() const { return m_definition; }

    KyArticleVariants m_selectedVariants;
    // -1 until computed; concurrent first uses compute the same value.
    mutable QAtomicInt m_foldSafetyMargin{-1};

private:
    KyArticleId m_articleId;
    KyProductType m_productType;
    const KyProductTypeDescription *m_description = nullptr;
    KyAPMArticleDefinition m_definition;
};
