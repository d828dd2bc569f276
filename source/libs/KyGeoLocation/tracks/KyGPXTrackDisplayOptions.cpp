#include "KyGPXTrackDisplayOptions.h"

#include "KyXMLBuilder.h"

template class KyEnumWrapper<KyGPXTrackDisplayOptionsEnum>;

namespace {
const QString childName = QStringLiteral("displayOptions");
}

KyGPXTrackDisplayOptions KyGPXTrackDisplayOptions::fromXml(const QDomElement &element)
{
    const QDomElement child = element.firstChildElement(childName);
    if (child.isNull())
        return KyGPXTrackDisplayOptions(TRACK_DISPLAY_STROKE);
    return KyGPXTrackDisplayOptions(child.text());
}

void KyGPXTrackDisplayOptions::write(QDomElement &element) const
{
    KyXMLBuilder::buildDomElement(element, childName, encodeCSV());
}

void KyGPXTrackDisplayOptions::fillTable(Table *table) const
{
    table->insert(QStringLiteral("stroke"), TRACK_DISPLAY_STROKE);
    table->insert(QStringLiteral("fill"), TRACK_DISPLAY_FILL);
}
