#include "KyGPXTrackStyleList.h"

KyGPXTrackStyleList KyGPXTrackStyleList::fromKml(const QDomElement &document)
{
    KyGPXTrackStyleList list;
    const QString styleName = QStringLiteral("Style");
    for (QDomElement style = document.firstChildElement(styleName); !style.isNull();
         style = style.nextSiblingElement(styleName))
        list.add(KyGPXTrackStyle::fromKml(style));
    return list;
}

KyGPXTrackConfiguration KyGPXTrackStyleList::findStyling(const QString &reference) const
{
    const auto found = m_styles.constFind(reference);
    return found == m_styles.cend() ? KyGPXTrackConfiguration::defaultValue() : found->styleValues();
}

void KyGPXTrackStyleList::add(const KyGPXTrackStyle &style)
{
    m_styles.insert(QLatin1Char('#') + style.styleId(), style);
}
