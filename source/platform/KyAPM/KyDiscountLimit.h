#pragma once

#include "kyapm_export.h"

#include <QSet>

// A quantity from which a lower unit price or a package applies. 0 is none.
class KYAPM_EXPORT KyDiscountLimit
{
public:
    KyDiscountLimit() = default;
    explicit KyDiscountLimit(int count);

    int count() const { return m_count; }
    bool isValid() const { return m_count > 0; }

    bool operator==(const KyDiscountLimit &other) const { return m_count == other.m_count; }
    bool operator!=(const KyDiscountLimit &other) const { return m_count != other.m_count; }
    bool operator<(const KyDiscountLimit &other) const { return m_count < other.m_count; }

private:
    int m_count = 0;
};

KYAPM_EXPORT uint qHash(const KyDiscountLimit &limit, uint seed = 0) noexcept;

using KyDiscountLimitSet = QSet<KyDiscountLimit>;

Q_DECLARE_TYPEINFO(KyDiscountLimit, Q_PRIMITIVE_TYPE);
