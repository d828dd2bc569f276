#include "KyAreaAssociationIdList.h"

#include "KyXMLBuilder.h"

namespace {

const QString kListTag = QStringLiteral("associations");
const QString kEntryTag = QStringLiteral("association");

} // namespace

KyAreaAssociationIdList::~KyAreaAssociationIdList() = default;

void KyAreaAssociationIdList::append(const KyAreaAssociationId &id, const KyGeoPosition &position)
{
    m_positions.insert(id, position);
}

KyGeoPosition KyAreaAssociationIdList::linkedGeoPosition(const KyAreaAssociationId &id) const
{
    return m_positions.value(id);
}

KyAreaAssociationIdList KyAreaAssociationIdList::createFromXml(const QDomElement &element)
{
    KyAreaAssociationIdList list;
    const QDomElement associations = element.firstChildElement(kListTag);
    for (QDomElement entry = associations.firstChildElement(kEntryTag); !entry.isNull();
         entry = entry.nextSiblingElement(kEntryTag))
        list.append(KyAreaAssociationId(entry.text().trimmed()), KyGeoPosition::fromXml(entry));
    return list;
}

void KyAreaAssociationIdList::writeToXmlElement(QDomNode &node) const
{
    if (m_positions.isEmpty())
        return;
    QDomElement associations = KyXMLBuilder::buildDomElement(node, kListTag);
    for (auto it = m_positions.cbegin(); it != m_positions.cend(); ++it) {
        QDomElement entry = KyXMLBuilder::buildDomElement(associations, kEntryTag, it.key().toString());
        it.value().writeToXml(entry);
    }
}
