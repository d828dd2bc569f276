#pragma once

#include "KyProductType.h"
#include "KySurroundingDescription.h"
#include "KySurroundingKey.h"
#include "kyproductproperties_export.h"

#include <QDomElement>
#include <QList>

// The surroundings of one product type in document order.
class KYPRODUCTPROPERTIES_EXPORT KySurroundingDescriptionList : public QList<KySurroundingDescription>
{
public:
    KySurroundingDescriptionList() = default;
    // Every "surrounding" of every "surroundings" child of the product element.
    KySurroundingDescriptionList(const KyProductType &productType, const QDomElement &productElement);
    KySurroundingDescriptionList(const KySurroundingDescriptionList &) = default;
    KySurroundingDescriptionList(KySurroundingDescriptionList &&) noexcept = default;
    KySurroundingDescriptionList &operator=(const KySurroundingDescriptionList &) = default;
    KySurroundingDescriptionList &operator=(KySurroundingDescriptionList &&) noexcept = default;
    ~KySurroundingDescriptionList() = default;

    // The first description that suits the page. A page of a variant that no
    // description names falls back to the descriptions without a variant.
    // Not valid when none suits.
    KySurroundingDescription findDescription(const KySurroundingKey &key) const;
    bool hasSurroundingWithBindingShade() const;
};
