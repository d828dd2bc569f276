#include "KyDesignElementID.h"

#include "KyXMLBuilder.h"
#include "KyXMLParser.h"

#include <QAtomicInt>
#include <QDataStream>
#include <QDateTime>
#include <QDebug>

namespace {

const QString kDefaultKey = QStringLiteral("designElementId");

// The most negative even id whose odd partner still fits into an int.
constexpr qint64 kLowestStyleId = -(qint64(1) << 31) + 2;

// Last style id handed out by this process; 0 before the first.
QAtomicInt lastIssuedStyleId(0);

} // namespace

QPair<KyDesignElementID, KyDesignElementID>
KyDesignElementID::userCreatedDesignElementIDsForTime(qint64 secondsSinceEpoch)
{
    // Times from 2 to 2^31 - 1 keep their historic id -t (rounded up to
    // even). Later (and earlier) times are folded into that span, so the
    // pair stays within (INT_MIN, -2]; ids can then repeat only after 68
    // years.
    const qint64 range = -kLowestStyleId; // 2^31 - 2
    qint64 folded = (secondsSinceEpoch - 2) % range;
    if (folded < 0)
        folded += range;
    qint64 n = -(folded + 2);
    if (n % 2 != 0)
        ++n;
    return qMakePair(KyDesignElementID(int(n)), KyDesignElementID(int(n - 1)));
}

QPair<KyDesignElementID, KyDesignElementID> KyDesignElementID::userCreatedDesignElementIDsBasedOnEpoch()
{
    const int fromClock = userCreatedDesignElementIDsForTime(QDateTime::currentSecsSinceEpoch()).first.id();
    // Two styles made in one second (or after the clock was set back) would
    // share the time's id; continue downwards from the last one instead.
    int last = lastIssuedStyleId.loadAcquire();
    int chosen = 0;
    do {
        chosen = fromClock;
        if (last != 0 && chosen >= last)
            chosen = qint64(last) - 2 >= kLowestStyleId ? last - 2 : fromClock;
    } while (!lastIssuedStyleId.testAndSetOrdered(last, chosen, last));
    return qMakePair(KyDesignElementID(chosen), KyDesignElementID(chosen - 1));
}

QString KyDesignElementID::defaultKey()
{
    return kDefaultKey;
}

int KyDesignElementID::idWhenUsedForOsrpOrWritingOrderPbd() const
{
    if (m_id >= 0)
        return m_id;
    return m_id % 2 != 0 ? userCreatedLayoutCollectionIdForServer().id() : userCreatedStyleIdForServer().id();
}

QString KyDesignElementID::toString() const
{
    return QString::number(m_id);
}

QString KyDesignElementID::toStringWhenUsedForOsrpOrWritingOrderPbd() const
{
    return QString::number(idWhenUsedForOsrpOrWritingOrderPbd());
}

void KyDesignElementID::toXML(QDomElement &element, bool masked) const
{
    toXML(element, kDefaultKey, masked);
}

void KyDesignElementID::toXML(QDomElement &element, const QString &attributeName, bool masked) const
{
    KyXMLBuilder::addAttribute(element, attributeName, masked ? idWhenUsedForOsrpOrWritingOrderPbd() : m_id);
}

void KyDesignElementID::toXMLText(QDomNode &parent) const
{
    KyXMLBuilder::buildDomElement(parent, kDefaultKey, toString());
}

KyDesignElementID KyDesignElementID::fromXmlAttribute(const QDomElement &element)
{
    return fromXmlAttribute(element, kDefaultKey);
}

KyDesignElementID KyDesignElementID::fromXmlAttribute(const QDomElement &element, const QString &attributeName)
{
    return KyDesignElementID(KyXMLParser::intAttribute(element, attributeName, 0));
}

KyDesignElementID KyDesignElementID::fromXmlAttribute(const QDomNamedNodeMap &attributes)
{
    return fromXmlAttribute(attributes, kDefaultKey);
}

KyDesignElementID KyDesignElementID::fromXmlAttribute(const QDomNamedNodeMap &attributes,
                                                      const QString &attributeName)
{
    return KyDesignElementID(KyXMLParser::intAttribute(attributes, attributeName, 0));
}

KyDesignElementID KyDesignElementID::fromXmlText(const QDomElement &element)
{
    if (element.nodeName() != kDefaultKey)
        return KyDesignElementID();
    return KyDesignElementID(element.text().trimmed().toInt());
}

void KyDesignElementID::toJSON(QJsonObject &object) const
{
    object.insert(kDefaultKey, m_id);
}

KyDesignElementID KyDesignElementID::fromJson(const QJsonObject &object)
{
    const QJsonValue value = object.value(kDefaultKey);
    if (!value.isDouble())
        return KyDesignElementID();
    return KyDesignElementID(value.toInt(0));
}

QDataStream &operator<<(QDataStream &stream, const KyDesignElementID &id)
{
    return stream << id.toString();
}

QDebug operator<<(QDebug debug, const KyDesignElementID &id)
{
    return debug << id.toString();
}
