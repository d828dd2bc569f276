#include "KyDesignPropertiesList.h"

#include "KyXMLBuilder.h"

#include <QDebug>
#include <QStringList>

void KyDesignPropertiesList::addDesignProperties(const KyDesignProperties &properties)
{
    if (!properties.isEmpty())
        append(properties);
}

QString KyDesignPropertiesList::buildOrderTxt() const
{
    QStringList parts;
    parts.reserve(size());
    for (const KyDesignProperties &properties : *this)
        parts.append(properties.buildOrderTxt());
    return parts.join(QLatin1Char(';'));
}

void KyDesignPropertiesList::buildOSRPXML(QDomElement &element) const
{
    if (isEmpty())
        return;
    const QString tag = QStringLiteral("properties");
    QDomElement target = element.firstChildElement(tag);
    if (target.isNull())
        target = KyXMLBuilder::buildDomElement(element, tag);
    for (int groupId = 0; groupId < size(); ++groupId) {
        if (!at(groupId).buildOSRPXML(groupId, target))
            qWarning().noquote() << QStringLiteral("error at groupId=%1").arg(groupId);
    }
}

KyDesignElementIDSet KyDesignPropertiesList::elementIDs(const KyJigType &kind) const
{
    KyDesignElementIDSet ids;
    for (const KyDesignProperties &properties : *this) {
        if (properties.designElementType().matches(kind))
            ids.unite(properties.elementIDs());
    }
    return ids;
}

bool KyDesignPropertiesList::containsType(const KyJigType &kind) const
{
    return !elementIDs(kind).isEmpty();
}

QMultiHash<KyJigType, KyDesignProperties> KyDesignPropertiesList::designStylePropertiesMap() const
{
    // A multi-hash hands out the latest insertion first, hence backwards.
    QMultiHash<KyJigType, KyDesignProperties> map;
    for (auto it = crbegin(); it != crend(); ++it)
        map.insert(it->designElementType(), *it);
    return map;
}
