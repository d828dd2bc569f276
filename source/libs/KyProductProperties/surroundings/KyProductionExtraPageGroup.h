#pragma once

#include "KyProductionExtraPage.h"
#include "kyproductproperties_export.h"

#include <QDomElement>
#include <QList>

// One extra production content and the pages it goes to.
class KYPRODUCTPROPERTIES_EXPORT KyProductionExtraPageGroup
{
public:
    // A product file names at most this many target pages per product type
    // (no product comes near it); ranges are expanded only up to it, and
    // whatever lies beyond is skipped with a warning.
    static const int maxTargetPages = 10000;

    KyProductionExtraPageGroup() = default;
    // One "item" element: its "target_pages" and its "pdf".
    explicit KyProductionExtraPageGroup(const QDomElement &element);
    KyProductionExtraPageGroup(const KyProductionExtraPageGroup &) = default;
    KyProductionExtraPageGroup(KyProductionExtraPageGroup &&) noexcept = default;
    KyProductionExtraPageGroup &operator=(const KyProductionExtraPageGroup &) = default;
    KyProductionExtraPageGroup &operator=(KyProductionExtraPageGroup &&) noexcept = default;
    virtual ~KyProductionExtraPageGroup();

    // In the order read, duplicates kept.
    QList<int> targetPages() const { return m_targetPages; }
    KyProductionExtraPage content() const { return m_content; }

    // Same file and same pages in the same order; template type and layer
    // do not take part.
    bool operator==(const KyProductionExtraPageGroup &other) const;
    bool operator!=(const KyProductionExtraPageGroup &other) const { return !operator==(other); }

protected:
    // Comma-separated page numbers and ranges "a-b" (either way round, both
    // ends included; an unreadable end counts as 0).
    static QList<int> decodeIntList(const QDomElement &element);

private:
    QList<int> m_targetPages;
    KyProductionExtraPage m_content;
};
