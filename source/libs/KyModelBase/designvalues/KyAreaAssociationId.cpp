#include "KyAreaAssociationId.h"

#include "KyXMLBuilder.h"

namespace {

const QString kAttribute = QStringLiteral("association");

} // namespace

KyAreaAssociationId::~KyAreaAssociationId() = default;

KyAreaAssociationId KyAreaAssociationId::createAssociationId()
{
    return KyAreaAssociationId(QUuid::createUuid());
}

KyAreaAssociationId KyAreaAssociationId::createFromXml(const QDomElement &element)
{
    return KyAreaAssociationId(element.attribute(kAttribute));
}

void KyAreaAssociationId::writeToXmlAttribute(QDomElement &element) const
{
    if (!isNull())
        KyXMLBuilder::addAttribute(element, kAttribute, toString());
}
