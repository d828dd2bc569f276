#pragma once

#include "KyProductCheckerType.h"
#include "KyProductType.h"
#include "kyproductbase_export.h"

class KyArticleVariants;

// What a library answers when asked whether a product type is offered.
// Implementations register with KyProductCheckerRegistry, which does not own
// them.
class KYPRODUCTBASE_EXPORT KyProductChecker
{
public:
    KyProductChecker() = default;
    KyProductChecker(const KyProductChecker &) = default;
    KyProductChecker &operator=(const KyProductChecker &) = default;
    virtual ~KyProductChecker();

    virtual bool isValid(const KyProductType &productType) const = 0;
    // The checker's kind: exactly one bit.
    virtual KyProductCheckerType type() const = 0;
    // Whether the variant set, a box style, is offered for the product type.
    virtual bool isValidBoxStyle(const KyProductType &productType, const KyArticleVariants &boxStyle) const = 0;
};
