#include "KyFotoFilterList.h"

#include "KyFoto.h"

void KyFotoFilterList::addFilter(const KyFotoFilter &filter)
{
    m_filters.append(filter);
}

QList<KyFoto> KyFotoFilterList::apply(const QList<KyFoto> &fotos) const
{
    QList<KyFoto> passed = fotos;
    for (const KyFotoFilter &filter : m_filters)
        passed = filter.apply(passed);
    return passed;
}

bool KyFotoFilterList::isFotoValid(const KyFoto &foto) const
{
    for (const KyFotoFilter &filter : m_filters) {
        if (!filter.isFotoValid(foto))
            return false;
    }
    return true;
}

KyFotoFilterList KyFotoFilterList::typeRemoved(KyFotoFilterType type) const
{
    KyFotoFilterList kept;
    for (const KyFotoFilter &filter : m_filters) {
        if (filter.type() != type)
            kept.m_filters.append(filter);
    }
    return kept;
}

void KyFotoFilterList::clear()
{
    m_filters.clear();
}
