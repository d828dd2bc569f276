#include "KyGPXTrackStyle.h"

KyGPXTrackStyle::KyGPXTrackStyle(const QString &styleId, const KyGPXTrackConfiguration &styleValues)
    : m_styleId(styleId)
    , m_styleValues(styleValues)
{
}

KyGPXTrackStyle KyGPXTrackStyle::fromKml(const QDomElement &style)
{
    return KyGPXTrackStyle(style.attribute(QStringLiteral("id")), KyGPXTrackConfiguration::fromKml(style));
}
