#pragma once

#include "KyPageType.h"
#include "kyproductproperties_export.h"

#include <QList>
#include <QString>

// An ordered list of page types, duplicates kept, as product files write it:
// comma-separated keywords.
class KYPRODUCTPROPERTIES_EXPORT KyPageTypeList : public QList<KyPageType>
{
public:
    KyPageTypeList() = default;
    KyPageTypeList(const KyPageTypeList &) = default;
    KyPageTypeList(KyPageTypeList &&) noexcept = default;
    KyPageTypeList &operator=(const KyPageTypeList &) = default;
    KyPageTypeList &operator=(KyPageTypeList &&) noexcept = default;
    KyPageTypeList(const QList<KyPageType> &pageTypes);
    KyPageTypeList(const QList<KyPageTypeEnum> &pageTypes);
    // Every comma-separated part, empty ones included, becomes one entry.
    explicit KyPageTypeList(const QString &text);
    virtual ~KyPageTypeList();

    void appendEnum(const QList<KyPageTypeEnum> &pageTypes);
    // Some entry shares a bit with the page type.
    bool containsMatch(const KyPageType &pageType) const;
};
