#pragma once

#include "kyproductbase_export.h"

#include <QDataStream>
#include <QDebug>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QDomNode>
#include <QJsonObject>
#include <QString>

// The number of an article of the article catalogue, as project files,
// templates, product types, cloud projects and orders carry it. 0 is the
// null id; only ids above 0 name an article.
class KYPRODUCTBASE_EXPORT KyArticleId
{
public:
    KyArticleId() = default;
    explicit KyArticleId(int id);
    // The member "id"; 0 when it is absent or not a whole number.
    explicit KyArticleId(const QJsonObject &object);
    KyArticleId(const QJsonObject &object, const QString &memberName);

    static KyArticleId null();
    static QString defaultKey();

    static KyArticleId fromIdAttribute(const QDomElement &element);
    static KyArticleId fromIdAttribute(const QDomNamedNodeMap &attributes);
    static KyArticleId fromArtIdAttribute(const QDomElement &element);
    static KyArticleId fromArtIdAttribute(const QDomNamedNodeMap &attributes);
    static KyArticleId fromArticleIdAttribute(const QDomElement &element);
    static KyArticleId fromArticleIdAttribute(const QDomNamedNodeMap &attributes);
    // Newer files name the article in "art_id", older ones in "id".
    static KyArticleId findId(const QDomElement &element);

    void toIdAttribute(QDomElement &element) const;
    void toArtIdAttribute(QDomElement &element) const;
    void toJSON(QJsonObject &object) const;
    // A new last child of the parent holding this id in "id".
    QDomElement createSubElement(QDomNode &parent, const QString &tagName) const;

    int id() const { return m_id; }
    QString toString() const;
    bool isValid() const { return m_id > 0; }

    // Articles the catalogue treats specially; the ids are catalogue data.
    bool isAdventCalendarWithDoorBackPrint() const;
    bool isCardWithInsertedFoto() const;
    bool isFotoWithoutVariableLength() const;

    bool operator==(const KyArticleId &other) const { return m_id == other.m_id; }
    bool operator!=(const KyArticleId &other) const { return m_id != other.m_id; }
    bool operator==(int id) const { return m_id == id; }
    bool operator!=(int id) const { return m_id != id; }
    bool operator<(const KyArticleId &other) const { return m_id < other.m_id; }
    bool operator<=(const KyArticleId &other) const { return m_id <= other.m_id; }
    bool operator>(const KyArticleId &other) const { return m_id > other.m_id; }
    bool operator>=(const KyArticleId &other) const { return m_id >= other.m_id; }

protected:
    KyArticleId(const QDomElement &element, const QString &attributeName);
    KyArticleId(const QDomNamedNodeMap &attributes, const QString &attributeName);

    void toAttribute(QDomElement &element, const QString &attributeName) const;

private:
    int m_id = 0;
};

KYPRODUCTBASE_EXPORT uint qHash(const KyArticleId &id, uint seed = 0) noexcept;
// The decimal text as a string item, so readers see the id as text.
KYPRODUCTBASE_EXPORT QDataStream &operator<<(QDataStream &stream, const KyArticleId &id);
KYPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const KyArticleId &id);

Q_DECLARE_TYPEINFO(KyArticleId, Q_MOVABLE_TYPE);
