#pragma once

#include "kyapm_export.h"

#include <QMetaType>
#include <QString>

// Names one price list of the catalogue ("shop", "partner", ...). A plain
// QString member: it is already implicitly shared, a record would add nothing.
class KYAPM_EXPORT KyAPMPriceKey
{
public:
    KyAPMPriceKey() = default;
    explicit KyAPMPriceKey(const QString &name);

    QString name() const { return m_name; }
    bool isValid() const { return !m_name.isEmpty(); }

    bool operator==(const KyAPMPriceKey &other) const { return m_name == other.m_name; }
    bool operator!=(const KyAPMPriceKey &other) const { return m_name != other.m_name; }

private:
    QString m_name;
};

KYAPM_EXPORT uint qHash(const KyAPMPriceKey &key, uint seed = 0) noexcept;

Q_DECLARE_TYPEINFO(KyAPMPriceKey, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(KyAPMPriceKey)
