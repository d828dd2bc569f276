#include "KyShippingGroupId.h"

#include "KyXMLBuilder.h"
#include "KyXMLParser.h"

const QString KyShippingGroupId::SHIPPING_GROUP_ID_KEY = QStringLiteral("id");

KyShippingGroupId::KyShippingGroupId(int id)
    : m_id(id)
{
}

KyShippingGroupId::KyShippingGroupId(const QDomElement &element)
    : KyShippingGroupId(element, SHIPPING_GROUP_ID_KEY)
{
}

KyShippingGroupId::KyShippingGroupId(const QDomNamedNodeMap &attributes)
    : KyShippingGroupId(attributes, SHIPPING_GROUP_ID_KEY)
{
}

KyShippingGroupId::KyShippingGroupId(const QDomElement &element, const QString &attributeName)
    : m_id(KyXMLParser::intAttribute(element, attributeName, -1))
{
}

KyShippingGroupId::KyShippingGroupId(const QDomNamedNodeMap &attributes, const QString &attributeName)
    : m_id(KyXMLParser::intAttribute(attributes, attributeName, -1))
{
}

KyShippingGroupId::KyShippingGroupId(const QJsonObject &object)
    : m_id(object.value(SHIPPING_GROUP_ID_KEY).toInt(-1))
{
}

KyShippingGroupId KyShippingGroupId::createFrom(const QString &text)
{
    bool ok = false;
    const int id = text.toInt(&ok);
    return ok ? KyShippingGroupId(id) : null();
}

KyShippingGroupId KyShippingGroupId::null()
{
    return KyShippingGroupId();
}

QString KyShippingGroupId::defaultKey()
{
    return SHIPPING_GROUP_ID_KEY;
}

void KyShippingGroupId::toXML(QDomElement &element) const
{
    KyXMLBuilder::addAttribute(element, SHIPPING_GROUP_ID_KEY, m_id);
}

void KyShippingGroupId::toJSON(QJsonObject &object) const
{
    object.insert(SHIPPING_GROUP_ID_KEY, m_id);
}

QString KyShippingGroupId::toString() const
{
    return QString::number(m_id);
}

uint qHash(const KyShippingGroupId &id, uint seed) noexcept
{
    return uint(id.id()) ^ seed;
}

QDataStream &operator<<(QDataStream &stream, const KyShippingGroupId &id)
{
    return stream << id.toString();
}

QDebug operator<<(QDebug debug, const KyShippingGroupId &id)
{
    return debug << id.toString();
}
