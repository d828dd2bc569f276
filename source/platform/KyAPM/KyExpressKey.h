#pragma once

#include "kyapm_export.h"

#include <QString>

// Names the express surcharge of the catalogue (an "expressFee" article's
// "expressKey"). A type of its own, so that no other text (an order-text
// name, a price key) is taken for it by mistake.
class KYAPM_EXPORT KyExpressKey
{
public:
    KyExpressKey() = default;
    explicit KyExpressKey(const QString &key);

    QString toString() const { return m_key; }
    bool isEmpty() const { return m_key.isEmpty(); }

    bool operator==(const KyExpressKey &other) const { return m_key == other.m_key; }
    bool operator!=(const KyExpressKey &other) const { return m_key != other.m_key; }

private:
    QString m_key;
};

Q_DECLARE_TYPEINFO(KyExpressKey, Q_MOVABLE_TYPE);
