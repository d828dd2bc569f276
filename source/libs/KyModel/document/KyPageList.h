#pragma once

#include "KyPageType.h"
#include "kymodel_export.h"

#include <QList>

class KyPage;

// Pages in page order; the list owns none of them.
class KYMODEL_EXPORT KyPageList : public QList<KyPage *>
{
public:
    KyPageList() = default;
    explicit KyPageList(KyPage *page);
    KyPageList(const QList<KyPage *> &pages);

    // The pages whose answer to isType equals keep, in list order. The type
    // "all" keeps every page or none, whatever bits a page carries.
    KyPageList filter(const KyPageType &type, bool keep) const;
};
