#include "KyProductionExtraPageGroupList.h"

#include <QDebug>

KyProductionExtraPageGroupList::KyProductionExtraPageGroupList(const QDomElement &element)
{
    // Without a limit over all groups, many small ranges would add up to the
    // memory the limit of one group keeps out.
    int pages = 0;
    const QString itemName = QStringLiteral("item");
    for (QDomElement item = element.firstChildElement(itemName); !item.isNull();
         item = item.nextSiblingElement(itemName)) {
        KyProductionExtraPageGroup group(item);
        pages += group.targetPages().size();
        if (pages > KyProductionExtraPageGroup::maxTargetPages) {
            qWarning() << "more than" << KyProductionExtraPageGroup::maxTargetPages
                       << "extra production pages, the rest is skipped";
            break;
        }
        append(std::move(group));
    }
}

KyProductionExtraPageGroupList::~KyProductionExtraPageGroupList() = default;

int KyProductionExtraPageGroupList::totalPages() const
{
    int total = 0;
    for (const KyProductionExtraPageGroup &group : *this)
        total += group.targetPages().size();
    return total;
}
