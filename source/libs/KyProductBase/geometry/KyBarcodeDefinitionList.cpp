#include "KyBarcodeDefinitionList.h"

#include <algorithm>

namespace {
const QString barcodeTag = QStringLiteral("barcode");
} // namespace

KyBarcodeDefinitionList KyBarcodeDefinitionList::createFromProductsXML(const QDomElement &parent,
                                                                       const KyDistanceUnit &unit)
{
    KyBarcodeDefinitionList list;
    for (QDomElement child = parent.firstChildElement(barcodeTag); !child.isNull();
         child = child.nextSiblingElement(barcodeTag)) {
        const KyBarcodeDefinition definition = KyBarcodeDefinition::createFromProductsXML(child, unit);
        if (definition.isValid())
            list.append(definition);
    }
    return list;
}

KyBarcodeDefinitionList KyBarcodeDefinitionList::createFromOSRP(const QDomElement &element,
                                                                const KyDistanceUnit &unit)
{
    KyBarcodeDefinitionList list;
    if (element.tagName() == barcodeTag) {
        const KyBarcodeDefinition definition = KyBarcodeDefinition::createFromProductsXML(element, unit);
        if (definition.isValid())
            list.append(definition);
    }
    return list;
}

KyBarcodeDefinitionList KyBarcodeDefinitionList::barcodesOnPage(int pageNr) const
{
    KyBarcodeDefinitionList onPage;
    for (const KyBarcodeDefinition &definition : *this) {
        if (definition.pageNr() == pageNr)
            onPage.append(definition);
    }
    return onPage;
}

QRegion KyBarcodeDefinitionList::occupiedRegion() const
{
    QRegion region;
    for (const KyBarcodeDefinition &definition : *this)
        region += definition.rect();
    return region;
}

KyBarcodeDefinition KyBarcodeDefinitionList::findDefinition(const QRect &rect) const
{
    for (const KyBarcodeDefinition &definition : *this) {
        if (definition.rect() == rect)
            return definition;
    }
    return KyBarcodeDefinition();
}

void KyBarcodeDefinitionList::updateDefinitions(const KyBarcodeDefinitionList &other)
{
    QList<KyBarcodeDefinition> pending = other;
    while (!pending.isEmpty()) {
        const KyBarcodeDefinition incoming = pending.takeFirst();
        if (contains(incoming)) {
            pending.removeAll(incoming);
            continue;
        }
        const KyBarcodeDefinition existing = findDefinition(incoming.rect());
        if (existing.isValid())
            removeAll(existing);
        append(incoming);
        pending.removeAll(incoming);
    }
}

bool KyBarcodeDefinitionList::operator<(const KyBarcodeDefinitionList &other) const
{
    if (size() != other.size())
        return size() < other.size();
    return std::lexicographical_compare(cbegin(), cend(), other.cbegin(), other.cend());
}
