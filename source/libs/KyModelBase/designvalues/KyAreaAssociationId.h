#pragma once

#include "kymodelbase_export.h"

#include <QDomElement>
#include <QString>
#include <QUuid>

// Names the link between a leading area and its follower (a map and its
// pins, for example); both areas carry it. The null UUID means no link.
class KYMODELBASE_EXPORT KyAreaAssociationId
{
public:
    KyAreaAssociationId() = default;
    explicit KyAreaAssociationId(const QUuid &identifier) : m_identifier(identifier) {}
    // Braces optional; anything that is no UUID gives the null id.
    explicit KyAreaAssociationId(const QString &text) : m_identifier(text) {}
    KyAreaAssociationId(const KyAreaAssociationId &other) = default;
    KyAreaAssociationId &operator=(const KyAreaAssociationId &other) = default;
    virtual ~KyAreaAssociationId();

    static KyAreaAssociationId createAssociationId();
    // The attribute "association"; absent gives the null id.
    static KyAreaAssociationId createFromXml(const QDomElement &element);

    QUuid identifier() const { return m_identifier; }
    bool isNull() const { return m_identifier.isNull(); }
    // The braced form, 38 characters.
    QString toString() const { return m_identifier.toString(QUuid::WithBraces); }
    // A null id writes nothing.
    void writeToXmlAttribute(QDomElement &element) const;

    bool operator==(const KyAreaAssociationId &other) const { return m_identifier == other.m_identifier; }
    bool operator!=(const KyAreaAssociationId &other) const { return m_identifier != other.m_identifier; }

private:
    QUuid m_identifier;
};

inline uint qHash(const KyAreaAssociationId &id, uint seed = 0) noexcept
{
    return qHash(id.identifier(), seed);
}
