#include "KyOrderStatisticList.h"

#include <algorithm>

KyOrderStatisticList::KyOrderStatisticList(std::initializer_list<KyOrderStatistic> statistics)
    : QList<KyOrderStatistic>(statistics)
{
}

KyOrderStatisticList::~KyOrderStatisticList() = default;

KyOrderStatistic KyOrderStatisticList::united() const
{
    KyOrderStatistic result;
    for (const KyOrderStatistic &statistic : *this)
        result.unite(statistic);
    return result;
}

KyOrderStatisticList KyOrderStatisticList::uniteSortedAddOns(const KyOrderStatisticList &other)
{
    const int common = std::min(size(), other.size());
    for (int i = 0; i < common; ++i)
        (*this)[i].unite(other.at(i));
    return *this;
}
