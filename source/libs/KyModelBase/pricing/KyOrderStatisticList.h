#pragma once

#include "KyOrderStatistic.h"
#include "kymodelbase_export.h"

#include <QList>

#include <initializer_list>

// Order statistics of several components, merged element by element.
class KYMODELBASE_EXPORT KyOrderStatisticList : public QList<KyOrderStatistic>
{
public:
    KyOrderStatisticList() = default;
    KyOrderStatisticList(std::initializer_list<KyOrderStatistic> statistics);
    KyOrderStatisticList(const KyOrderStatisticList &) = default;
    KyOrderStatisticList(KyOrderStatisticList &&) noexcept = default;
    KyOrderStatisticList &operator=(const KyOrderStatisticList &) = default;
    KyOrderStatisticList &operator=(KyOrderStatisticList &&) noexcept = default;
    virtual ~KyOrderStatisticList();

    // All statistics of the list in one.
    KyOrderStatistic united() const;
    // Each element takes in the other list's element at the same index; the
    // elements beyond the shorter list stay as they are.
    KyOrderStatisticList uniteSortedAddOns(const KyOrderStatisticList &other);
};
