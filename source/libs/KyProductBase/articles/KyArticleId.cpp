#include "KyArticleId.h"

#include "KyCatalogueCodes.h"
#include "KyXMLBuilder.h"
#include "KyXMLParser.h"

namespace {

const QString idKey = QStringLiteral("id");
const QString artIdKey = QStringLiteral("art_id");
const QString articleIdKey = QStringLiteral("article_id");

} // namespace

KyArticleId::KyArticleId(int id)
    : m_id(id)
{
}

KyArticleId::KyArticleId(const QJsonObject &object)
    : KyArticleId(object, idKey)
{
}

KyArticleId::KyArticleId(const QJsonObject &object, const QString &memberName)
    : m_id(object.value(memberName).toInt(0))
{
}

KyArticleId::KyArticleId(const QDomElement &element, const QString &attributeName)
    : m_id(KyXMLParser::intAttribute(element, attributeName, 0))
{
}

KyArticleId::KyArticleId(const QDomNamedNodeMap &attributes, const QString &attributeName)
    : m_id(KyXMLParser::intAttribute(attributes, attributeName, 0))
{
}

KyArticleId KyArticleId::null()
{
    return KyArticleId();
}

QString KyArticleId::defaultKey()
{
    return idKey;
}

KyArticleId KyArticleId::fromIdAttribute(const QDomElement &element)
{
    return KyArticleId(element, idKey);
}

KyArticleId KyArticleId::fromIdAttribute(const QDomNamedNodeMap &attributes)
{
    return KyArticleId(attributes, idKey);
}

KyArticleId KyArticleId::fromArtIdAttribute(const QDomElement &element)
{
    return KyArticleId(element, artIdKey);
}

KyArticleId KyArticleId::fromArtIdAttribute(const QDomNamedNodeMap &attributes)
{
    return KyArticleId(attributes, artIdKey);
}

KyArticleId KyArticleId::fromArticleIdAttribute(const QDomElement &element)
{
    return KyArticleId(element, articleIdKey);
}

KyArticleId KyArticleId::fromArticleIdAttribute(const QDomNamedNodeMap &attributes)
{
    return KyArticleId(attributes, articleIdKey);
}

KyArticleId KyArticleId::findId(const QDomElement &element)
{
    const KyArticleId artId = fromArtIdAttribute(element);
    return artId.m_id > 0 ? artId : fromIdAttribute(element);
}

void KyArticleId::toIdAttribute(QDomElement &element) const
{
    toAttribute(element, idKey);
}

void KyArticleId::toArtIdAttribute(QDomElement &element) const
{
    toAttribute(element, artIdKey);
}

void KyArticleId::toAttribute(QDomElement &element, const QString &attributeName) const
{
    KyXMLBuilder::addAttribute(element, attributeName, m_id);
}

void KyArticleId::toJSON(QJsonObject &object) const
{
    object.insert(idKey, m_id);
}

QDomElement KyArticleId::createSubElement(QDomNode &parent, const QString &tagName) const
{
    QDomElement element = KyXMLBuilder::buildDomElement(parent, tagName);
    toIdAttribute(element);
    return element;
}

QString KyArticleId::toString() const
{
    return QString::number(m_id);
}

bool KyArticleId::isAdventCalendarWithDoorBackPrint() const
{
    return KyCatalogueCodes::adventCalendarsWithDoorBackPrint().contains(m_id);
}

bool KyArticleId::isCardWithInsertedFoto() const
{
    return KyCatalogueCodes::cardsWithInsertedFoto().contains(m_id);
}

bool KyArticleId::isFotoWithoutVariableLength() const
{
    return KyCatalogueCodes::fotosWithoutVariableLength().contains(m_id);
}

uint qHash(const KyArticleId &id, uint seed) noexcept
{
    return uint(id.id()) ^ seed;
}

QDataStream &operator<<(QDataStream &stream, const KyArticleId &id)
{
    return stream << id.toString();
}

QDebug operator<<(QDebug debug, const KyArticleId &id)
{
    return debug << id.toString();
}
