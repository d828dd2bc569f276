#include "KyDesignProperties.h"

#include "KyDesignElementKeyMapOSRP.h"
#include "KyDesignElementKeyMapOrderTxt.h"
#include "KyXMLBuilder.h"

#include <QDebug>
#include <QHash>
#include <QSharedData>

#include <algorithm>

class KyDesignPropertiesImpl : public QSharedData
{
public:
    QHash<int, QString> properties;
    KyJigType kind;
};

namespace {

const KyDesignElementKeyMapOrderTxt &orderTxtKeyMap()
{
    static const KyDesignElementKeyMapOrderTxt map;
    return map;
}

const KyDesignElementKeyMapOSRP &osrpKeyMap()
{
    static const KyDesignElementKeyMapOSRP map;
    return map;
}

} // namespace

KyDesignProperties::KyDesignProperties() : d(new KyDesignPropertiesImpl) {}

KyDesignProperties::KyDesignProperties(const QString &kindKeywords) : KyDesignProperties()
{
    d->kind = KyJigType(kindKeywords);
}

KyDesignProperties::KyDesignProperties(const KyJigType &kind) : KyDesignProperties()
{
    d->kind = kind;
}

KyDesignProperties::KyDesignProperties(const KyJigType &kind, const KyDesignElementID &id)
    : KyDesignProperties(kind)
{
    insertDesignElementID(id);
}

KyDesignProperties::KyDesignProperties(const KyDesignProperties &other) = default;
KyDesignProperties::KyDesignProperties(KyDesignProperties &&other) noexcept = default;
KyDesignProperties &KyDesignProperties::operator=(const KyDesignProperties &other) = default;
KyDesignProperties &KyDesignProperties::operator=(KyDesignProperties &&other) noexcept = default;
KyDesignProperties::~KyDesignProperties() = default;

KyJigType KyDesignProperties::designElementType() const
{
    return d->kind;
}

void KyDesignProperties::setDesignElementType(const KyJigType &kind)
{
    d->kind = kind;
}

void KyDesignProperties::insert(KyDesignPropertyKey key, const QString &text)
{
    d->properties.insert(int(key), maskDesignElementIdIfNecessary(text));
}

void KyDesignProperties::insertDesignElementID(const KyDesignElementID &id)
{
    if (id.isValid())
        d->properties.insert(int(PROPERTY_KEY_ID), id.toStringWhenUsedForOsrpOrWritingOrderPbd());
}

QString KyDesignProperties::value(KyDesignPropertyKey key) const
{
    return d->properties.value(int(key));
}

KyDesignElementID KyDesignProperties::elementID() const
{
    bool ok = false;
    const int id = value(PROPERTY_KEY_ID).toInt(&ok, 10);
    return ok ? KyDesignElementID(id) : KyDesignElementID();
}

KyDesignElementIDSet KyDesignProperties::elementIDs() const
{
    return KyDesignElementIDSet::parse(value(PROPERTY_KEY_ID));
}

bool KyDesignProperties::hasValidDesignElementID() const
{
    return elementID().isValid();
}

bool KyDesignProperties::isEmpty() const
{
    return d->properties.isEmpty();
}

bool KyDesignProperties::operator==(const KyDesignProperties &other) const
{
    return d == other.d || (d->kind == other.d->kind && d->properties == other.d->properties);
}

QString KyDesignProperties::buildOrderTxt() const
{
    QStringList parts;
    for (KyDesignPropertyKey key : sortedKeys()) {
        const QString keyword = propertyKey2OrderTxtKeyword(key);
        if (keyword.isEmpty()) {
            qWarning().noquote() << QStringLiteral("name is Empty. key=%1").arg(int(key));
            continue;
        }
        const QString text = value(key);
        if (!isSafeInOrderTxt(text)) {
            qWarning().noquote() << QStringLiteral("value not allowed in the order text. key=%1").arg(int(key));
            continue;
        }
        parts.append(keyword + QLatin1Char(':') + text);
    }
    return parts.join(QLatin1Char('|'));
}

bool KyDesignProperties::buildOSRPXML(int groupId, QDomElement &parent) const
{
    bool allWritten = true;
    for (KyDesignPropertyKey key : sortedKeys()) {
        const QString keyword = propertyKey2OSRPKeyword(key);
        const QString text = value(key);
        if (keyword.isEmpty() || text.isEmpty()) {
            qWarning().noquote()
                << QStringLiteral("name is Empty. theGroupId=%1. key=%2").arg(groupId).arg(int(key));
            allWritten = false;
            continue;
        }
        QDomElement property = KyXMLBuilder::buildDomElement(parent, QStringLiteral("property"));
        KyXMLBuilder::addAttribute(property, QStringLiteral("name"), keyword);
        KyXMLBuilder::addAttribute(property, QStringLiteral("value"), text);
    }
    return allWritten;
}

QString KyDesignProperties::maskDesignElementIdIfNecessary(const QString &text)
{
    if (!text.startsWith(QLatin1Char('-')))
        return text;
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    return ok ? KyDesignElementID(number).toStringWhenUsedForOsrpOrWritingOrderPbd() : text;
}

QString KyDesignProperties::propertyKey2OrderTxtKeyword(KyDesignPropertyKey key) const
{
    return orderTxtKeyMap().value(d->kind, key);
}

QString KyDesignProperties::propertyKey2OSRPKeyword(KyDesignPropertyKey key) const
{
    return osrpKeyMap().value(d->kind, key);
}

QList<KyDesignPropertyKey> KyDesignProperties::sortedKeys() const
{
    QList<KyDesignPropertyKey> keys;
    keys.reserve(d->properties.size());
    for (auto it = d->properties.cbegin(); it != d->properties.cend(); ++it)
        keys.append(static_cast<KyDesignPropertyKey>(it.key()));
    std::sort(keys.begin(), keys.end(), &KyDesignProperties::compareProperties);
    return keys;
}

bool KyDesignProperties::compareProperties(KyDesignPropertyKey first, KyDesignPropertyKey second)
{
    return int(first) < int(second);
}

bool KyDesignProperties::isSafeInOrderTxt(const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char(':') || c == QLatin1Char('|') || c == QLatin1Char(';')
            || c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}
