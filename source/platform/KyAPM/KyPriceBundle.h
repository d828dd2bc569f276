#pragma once

#include "kyapm_export.h"
#include "KyMoney.h"

// The unit price of an article when at least minimumCount pieces are ordered.
class KYAPM_EXPORT KyPriceBundle
{
public:
    KyPriceBundle() = default;
    KyPriceBundle(int articleId, int minimumCount, const KyMoney &price);

    int articleId() const { return m_articleId; }
    int minimumCount() const { return m_minimumCount; }
    KyMoney price() const { return m_price; }

    bool isValid() const;

private:
    int m_articleId = 0;
    int m_minimumCount = 0;
    KyMoney m_price;
};

Q_DECLARE_TYPEINFO(KyPriceBundle, Q_MOVABLE_TYPE);
