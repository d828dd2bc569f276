#pragma once

#include "KyDateRange.h"
#include "kyproductproperties_export.h"

#include <QDate>
#include <QDomElement>

// The years a calendar may start in, as offsets from the current year.
class KYPRODUCTPROPERTIES_EXPORT KyDateRangeConstraint
{
public:
    KyDateRangeConstraint() = default;
    // A null element gives the default: not enforced, both offsets 0.
    explicit KyDateRangeConstraint(const QDomElement &constraintElement);
    KyDateRangeConstraint(const KyDateRangeConstraint &) = default;
    KyDateRangeConstraint(KyDateRangeConstraint &&) noexcept = default;
    KyDateRangeConstraint &operator=(const KyDateRangeConstraint &) = default;
    KyDateRangeConstraint &operator=(KyDateRangeConstraint &&) noexcept = default;
    virtual ~KyDateRangeConstraint();

    bool enforce() const { return m_enforce; }
    // From 1 January of the current year plus the minimum offset to 1 January
    // plus the maximum offset, whether enforced or not.
    KyDateRange allowedDateRange() const;
    // The bounds of the allowed range when enforced, else the date given.
    QDate minimumAllowedDateSince(const QDate &date) const;
    QDate maximumAllowedDate(const QDate &date) const;

private:
    bool m_enforce = false;
    int m_minimumFromCurrentYear = 0;
    int m_maximumFromCurrentYear = 0;
};
