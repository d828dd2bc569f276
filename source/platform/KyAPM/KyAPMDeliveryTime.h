#pragma once

#include "kyapm_export.h"

// How many working days a delivery takes, from the order to the door or
// the shop. A default time is invalid: the catalogue names no such delivery.
class KYAPM_EXPORT KyAPMDeliveryTime
{
public:
    KyAPMDeliveryTime() = default;
    KyAPMDeliveryTime(int minimumDays, int maximumDays);

    int minimumDays() const { return m_minimumDays; }
    int maximumDays() const { return m_maximumDays; }
    bool isValid() const;

    bool operator==(const KyAPMDeliveryTime &other) const;
    bool operator!=(const KyAPMDeliveryTime &other) const { return !operator==(other); }

private:
    int m_minimumDays = -1;
    int m_maximumDays = -1;
};
