#pragma once

#include "KyDesignPropertyKey.h"
#include "KyJigType.h"
#include "kymodelbase_export.h"

#include <QMap>
#include <QPair>
#include <QString>

// The keyword under which a property of a design-element kind is ordered.
// Lookups need the exact kind: a combination of kinds has no keyword.
// Copies share the map.
class KYMODELBASE_EXPORT KyDesignElementKeyMapAbstract
{
public:
    KyDesignElementKeyMapAbstract() = default;
    KyDesignElementKeyMapAbstract(const KyDesignElementKeyMapAbstract &other) = default;
    KyDesignElementKeyMapAbstract(KyDesignElementKeyMapAbstract &&other) noexcept = default;
    KyDesignElementKeyMapAbstract &operator=(const KyDesignElementKeyMapAbstract &other) = default;
    KyDesignElementKeyMapAbstract &operator=(KyDesignElementKeyMapAbstract &&other) noexcept = default;

    // Empty when the pair is not in the map.
    QString value(const KyJigType &kind, KyDesignPropertyKey key) const;

protected:
    void insert(KyJigTypeEnum kind, KyDesignPropertyKey key, const QString &keyword);

private:
    // Ordered by the kind's value, then the key.
    QMap<QPair<int, int>, QString> m_keywords;
};
