#include "KyGeneralSettings.h"

KyGeneralSettings::KyGeneralSettings()
    : KySettings(QStringLiteral("general"))
{
    registerItem(m_useExtendedTooltips);
}

void KyGeneralSettings::setupInstance()
{
    load();
}

bool KyGeneralSettings::useExtendedTooltips() const
{
    return m_useExtendedTooltips.value();
}

void KyGeneralSettings::setUseExtendedTooltips(bool on)
{
    m_useExtendedTooltips.setValue(on);
}
