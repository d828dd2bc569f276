#pragma once

#include "kymodelbase_export.h"

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QDomNode>
#include <QJsonObject>
#include <QPair>
#include <QString>

class QDataStream;
class QDebug;

// The catalogue id of a design element. Negative ids are made by the user on
// this computer and never leave it as they are: orders and order projects
// carry the masked form, one fixed server id per kind of user element.
class KYMODELBASE_EXPORT KyDesignElementID
{
public:
    KyDesignElementID() = default;
    // Implicit on purpose: ids and plain integers are used interchangeably.
    KyDesignElementID(int id) : m_id(id) {}

    static KyDesignElementID null() { return KyDesignElementID(); }
    static KyDesignElementID theBlackBackground() { return KyDesignElementID(212); }
    static KyDesignElementID theWhiteBackground() { return KyDesignElementID(201); }
    static KyDesignElementID userCreatedStyleIdForServer() { return KyDesignElementID(1226558); }
    static KyDesignElementID userCreatedLayoutCollectionIdForServer() { return KyDesignElementID(1226557); }

    // A new (style, layout collection) pair: the first id even, the second
    // odd, both negative. Ids handed out by this process never repeat, even
    // within one second.
    static QPair<KyDesignElementID, KyDesignElementID> userCreatedDesignElementIDsBasedOnEpoch();
    // The pair derived from a time alone. The seconds are folded into the
    // negative int range, so times from 2038 on still give negative ids
    // instead of wrapping into catalogue ids.
    static QPair<KyDesignElementID, KyDesignElementID> userCreatedDesignElementIDsForTime(qint64 secondsSinceEpoch);

    static QString defaultKey();

    int id() const { return m_id; }
    bool isValid() const { return m_id != 0; }
    bool isCreatedByUser() const { return m_id < 0; }
    bool isTheBlackBackground() const { return m_id == 212; }
    bool isTheWhiteBackground() const { return m_id == 201; }

    int idWhenUsedForOsrpOrWritingOrderPbd() const;
    QString toString() const;
    QString toStringWhenUsedForOsrpOrWritingOrderPbd() const;

    void toXML(QDomElement &element, bool masked) const;
    void toXML(QDomElement &element, const QString &attributeName, bool masked) const;
    // Never masked.
    void toXMLText(QDomNode &parent) const;
    static KyDesignElementID fromXmlAttribute(const QDomElement &element);
    static KyDesignElementID fromXmlAttribute(const QDomElement &element, const QString &attributeName);
    static KyDesignElementID fromXmlAttribute(const QDomNamedNodeMap &attributes);
    static KyDesignElementID fromXmlAttribute(const QDomNamedNodeMap &attributes, const QString &attributeName);
    static KyDesignElementID fromXmlText(const QDomElement &element);

    void toJSON(QJsonObject &object) const;
    static KyDesignElementID fromJson(const QJsonObject &object);

    bool operator==(const KyDesignElementID &other) const { return m_id == other.m_id; }
    bool operator!=(const KyDesignElementID &other) const { return m_id != other.m_id; }
    bool operator<(const KyDesignElementID &other) const { return m_id < other.m_id; }
    bool operator<=(const KyDesignElementID &other) const { return m_id <= other.m_id; }
    bool operator>(const KyDesignElementID &other) const { return m_id > other.m_id; }
    bool operator>=(const KyDesignElementID &other) const { return m_id >= other.m_id; }
    bool operator==(int other) const { return m_id == other; }
    bool operator!=(int other) const { return m_id != other; }
    bool operator<(int other) const { return m_id < other; }
    bool operator<=(int other) const { return m_id <= other; }
    bool operator>(int other) const { return m_id > other; }
    bool operator>=(int other) const { return m_id >= other; }

private:
    int m_id = 0;
};

Q_DECLARE_TYPEINFO(KyDesignElementID, Q_PRIMITIVE_TYPE);

inline uint qHash(const KyDesignElementID &id, uint seed = 0) noexcept
{
    return uint(id.id()) ^ seed;
}

// Written as the decimal text; there is no reading counterpart.
KYMODELBASE_EXPORT QDataStream &operator<<(QDataStream &stream, const KyDesignElementID &id);
KYMODELBASE_EXPORT QDebug operator<<(QDebug debug, const KyDesignElementID &id);
