#include "KyProductBaseProbe.h"

#include <atomic>

namespace {
std::atomic<int> fills{0};
}

int KyPageTypeProbe::fillCount()
{
    return fills.load();
}

void KyPageTypeProbe::fillTable(Table *table) const
{
    ++fills;
    KyPageType::fillTable(table);
    table->insert(QStringLiteral("probe"), KyPageTypeNone);
}

const void *kyPageTypeTableSeenFromProbe()
{
    return KyPageTypeProbe().table();
}
