#pragma once

#include "KyFotoFilter.h"
#include "KyFotoFilterType.h"
#include "kyfoto_export.h"

#include <QList>

class KyFoto;

// Filters that combine with AND, in order; duplicates are kept. An empty
// list lets every photo through.
class KYFOTO_EXPORT KyFotoFilterList
{
public:
    void addFilter(const KyFotoFilter &filter);
    // Each filter in turn keeps what passes it; the photos stay in order.
    QList<KyFoto> apply(const QList<KyFoto> &fotos) const;
    bool isFotoValid(const KyFoto &foto) const;
    // A copy without the filters of that type; other types stay, a search
    // field's beside the file-name filter's too.
    KyFotoFilterList typeRemoved(KyFotoFilterType type) const;
    QList<KyFotoFilter> filters() const { return m_filters; }
    void clear();

    bool operator==(const KyFotoFilterList &other) const { return m_filters == other.m_filters; }
    bool operator!=(const KyFotoFilterList &other) const { return !operator==(other); }

private:
    QList<KyFotoFilter> m_filters;
};
