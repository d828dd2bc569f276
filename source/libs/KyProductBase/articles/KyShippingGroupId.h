#pragma once

#include "kyproductbase_export.h"

#include <QDataStream>
#include <QDebug>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QJsonObject>
#include <QString>

// A shipping group: articles of one group are shipped together. −1 is the
// null group; 0 is a real group, the combined transfer.
class KYPRODUCTBASE_EXPORT KyShippingGroupId
{
public:
    static const QString SHIPPING_GROUP_ID_KEY;

    KyShippingGroupId() = default;
    explicit KyShippingGroupId(int id);
    explicit KyShippingGroupId(const QDomElement &element);
    explicit KyShippingGroupId(const QDomNamedNodeMap &attributes);
    KyShippingGroupId(const QDomElement &element, const QString &attributeName);
    KyShippingGroupId(const QDomNamedNodeMap &attributes, const QString &attributeName);
    explicit KyShippingGroupId(const QJsonObject &object);

    // The null group for anything but a decimal integer.
    static KyShippingGroupId createFrom(const QString &text);
    static KyShippingGroupId null();
    static QString defaultKey();

    bool isValid() const { return m_id != -1; }
    bool isCombinedTransfer() const { return m_id == 0; }

    void toXML(QDomElement &element) const;
    void toJSON(QJsonObject &object) const;

    int id() const { return m_id; }
    QString toString() const;

    bool operator==(const KyShippingGroupId &other) const { return m_id == other.m_id; }
    bool operator!=(const KyShippingGroupId &other) const { return m_id != other.m_id; }
    bool operator==(int id) const { return m_id == id; }
    bool operator!=(int id) const { return m_id != id; }
    bool operator<(const KyShippingGroupId &other) const { return m_id < other.m_id; }
    bool operator<=(const KyShippingGroupId &other) const { return m_id <= other.m_id; }
    bool operator>(const KyShippingGroupId &other) const { return m_id > other.m_id; }
    bool operator>=(const KyShippingGroupId &other) const { return m_id >= other.m_id; }

private:
    int m_id = -1;
};

KYPRODUCTBASE_EXPORT uint qHash(const KyShippingGroupId &id, uint seed = 0) noexcept;
KYPRODUCTBASE_EXPORT QDataStream &operator<<(QDataStream &stream, const KyShippingGroupId &id);
KYPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const KyShippingGroupId &id);

Q_DECLARE_TYPEINFO(KyShippingGroupId, Q_MOVABLE_TYPE);
