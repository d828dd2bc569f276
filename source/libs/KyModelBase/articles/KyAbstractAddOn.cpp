#include "KyAbstractAddOn.h"

#include <QHash>
#include <QStringList>

KyAbstractAddOn::KyAbstractAddOn(const KyPriceClass &priceClass, const KyArticleVariants &variants)
    : m_priceClass(priceClass)
    , m_variants(variants)
{
}

KyAbstractAddOn::KyAbstractAddOn(const QString &entry)
{
    // Nothing is trimmed: blanks belong to the code or the variant text.
    const QStringList parts = entry.split(QLatin1Char(','), Qt::KeepEmptyParts);
    m_priceClass = KyPriceClass::create(parts.first());
    if (parts.size() > 1)
        m_variants = KyArticleVariants(parts.at(1));
}

KyAbstractAddOn::~KyAbstractAddOn() = default;

uint qHash(const KyAbstractAddOn &addOn, uint seed) noexcept
{
    return (qHash(addOn.priceClass().toString(), 0) + addOn.variants().hash()) ^ seed;
}
