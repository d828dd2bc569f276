#pragma once

#include "KyArticleVariants.h"
#include "KyPriceClass.h"
#include "kymodelbase_export.h"

#include <QString>

// One add-on ordered with a product: the price class under which the
// catalogue links it to the product, and the variant chosen for it.
class KYMODELBASE_EXPORT KyAbstractAddOn
{
public:
    KyAbstractAddOn() = default;
    KyAbstractAddOn(const KyPriceClass &priceClass, const KyArticleVariants &variants);
    // One entry of the text form of KyAbstractAddOnList: "code" or
    // "code,key:value"; parts after the second are ignored.
    explicit KyAbstractAddOn(const QString &entry);
    KyAbstractAddOn(const KyAbstractAddOn &) = default;
    KyAbstractAddOn(KyAbstractAddOn &&) noexcept = default;
    KyAbstractAddOn &operator=(const KyAbstractAddOn &) = default;
    KyAbstractAddOn &operator=(KyAbstractAddOn &&) noexcept = default;
    virtual ~KyAbstractAddOn();

    bool isValid() const { return m_priceClass.isValid(); }
    KyPriceClass priceClass() const { return m_priceClass; }
    KyArticleVariants variants() const { return m_variants; }
    void setVariants(const KyArticleVariants &variants) { m_variants = variants; }

    bool operator==(const KyAbstractAddOn &other) const
    {
        return m_priceClass == other.m_priceClass && m_variants == other.m_variants;
    }
    bool operator!=(const KyAbstractAddOn &other) const { return !operator==(other); }

private:
    KyPriceClass m_priceClass;
    KyArticleVariants m_variants;
};

KYMODELBASE_EXPORT uint qHash(const KyAbstractAddOn &addOn, uint seed = 0) noexcept;
