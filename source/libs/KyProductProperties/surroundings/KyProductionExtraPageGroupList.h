#pragma once

#include "KyProductionExtraPageGroup.h"
#include "kyproductproperties_export.h"

#include <QDomElement>
#include <QList>

// The extra production contents of a product type.
class KYPRODUCTPROPERTIES_EXPORT KyProductionExtraPageGroupList : public QList<KyProductionExtraPageGroup>
{
public:
    KyProductionExtraPageGroupList() = default;
    // One group per "item" of the "extra_production_pages" element. The
    // groups together hold at most KyProductionExtraPageGroup::maxTargetPages
    // target pages: the group that would go beyond it and all after it are
    // skipped with a warning.
    explicit KyProductionExtraPageGroupList(const QDomElement &element);
    KyProductionExtraPageGroupList(const KyProductionExtraPageGroupList &) = default;
    KyProductionExtraPageGroupList(KyProductionExtraPageGroupList &&) noexcept = default;
    KyProductionExtraPageGroupList &operator=(const KyProductionExtraPageGroupList &) = default;
    KyProductionExtraPageGroupList &operator=(KyProductionExtraPageGroupList &&) noexcept = default;
    virtual ~KyProductionExtraPageGroupList();

    // Target pages of all groups, duplicates counted.
    int totalPages() const;
};
