#pragma once

#include "KyClusterId.h"
#include "kyimageloader_export.h"

#include <QList>
#include <QStringList>

extern template class KYIMAGELOADER_EXPORT QList<KyClusterId>;

// An ordered list of cluster ids; duplicates allowed.
class KYIMAGELOADER_EXPORT KyClusterIds : public QList<KyClusterId>
{
public:
    KyClusterIds() = default;
    KyClusterIds(const QList<KyClusterId> &ids) : QList<KyClusterId>(ids) {}
    KyClusterIds(const KyClusterIds &) = default;
    KyClusterIds(KyClusterIds &&) noexcept = default;
    KyClusterIds &operator=(const KyClusterIds &) = default;
    KyClusterIds &operator=(KyClusterIds &&) noexcept = default;

    // "5,-100,7": placed between the parentheses of SQL "in" conditions.
    QString toSqlIdList() const;
    QStringList toStringList() const;

    // Copies without every occurrence of the given ids, order kept.
    KyClusterIds excludeClusterIds(const KyClusterIds &excluded) const;
    KyClusterIds filterUnnamedClusterId() const;
};
