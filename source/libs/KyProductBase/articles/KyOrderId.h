#pragma once

#include "kyproductbase_export.h"

#include <QDataStream>
#include <QDebug>
#include <QString>

// The id the order server assigns to an order. A null text means there is
// no order; an empty but non-null text is a (server-given) id.
class KYPRODUCTBASE_EXPORT KyOrderId
{
public:
    KyOrderId() = default;
    explicit KyOrderId(const QString &id);
    KyOrderId(const KyOrderId &) = default;
    KyOrderId(KyOrderId &&) noexcept = default;
    KyOrderId &operator=(const KyOrderId &) = default;
    KyOrderId &operator=(KyOrderId &&) noexcept = default;
    virtual ~KyOrderId();

    bool isValid() const { return !m_id.isNull(); }
    void clear() { m_id.clear(); }
    // With replaceHyphens every "-" becomes "_".
    QString toString(bool replaceHyphens = false) const;

    bool operator==(const KyOrderId &other) const { return m_id == other.m_id; }
    bool operator!=(const KyOrderId &other) const { return m_id != other.m_id; }
    bool operator<(const KyOrderId &other) const { return m_id < other.m_id; }
    bool operator<=(const KyOrderId &other) const { return m_id <= other.m_id; }
    bool operator>(const KyOrderId &other) const { return m_id > other.m_id; }
    bool operator>=(const KyOrderId &other) const { return m_id >= other.m_id; }

private:
    QString m_id;
};

KYPRODUCTBASE_EXPORT QDataStream &operator<<(QDataStream &stream, const KyOrderId &id);
KYPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const KyOrderId &id);
