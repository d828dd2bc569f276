#include "KyGeoLocationSettings.h"

KyGeoLocationSettings::KyGeoLocationSettings()
    : KySettings(QStringLiteral("geolocation"))
    , m_instantlyAddLocations(QStringLiteral("instantlyAddLocations"), true)
    , m_defaultTrackConfiguration(QStringLiteral("defaultTrackConfiguration"),
                                  KyGPXTrackConfiguration::defaultValue().serialize())
{
    registerItem(m_instantlyAddLocations);
    registerItem(m_defaultTrackConfiguration);
}

void KyGeoLocationSettings::setupInstance()
{
    loadSettings();
}

bool KyGeoLocationSettings::instantlyAddLocations() const
{
    return m_instantlyAddLocations.value();
}

void KyGeoLocationSettings::setInstantlyAddLocations(bool on)
{
    if (on == m_instantlyAddLocations.value())
        return;
    m_instantlyAddLocations.setValue(on);
    emit instantlyAddLocationsDisabled(!on);
}

KyGPXTrackConfiguration KyGeoLocationSettings::defaultTrackConfiguration() const
{
    return KyGPXTrackConfiguration::deserialize(m_defaultTrackConfiguration.value());
}

void KyGeoLocationSettings::setDefaultTrackConfiguration(const KyGPXTrackConfiguration &configuration)
{
    const QString text = configuration.serialize();
    if (text == m_defaultTrackConfiguration.value())
        return;
    m_defaultTrackConfiguration.setValue(text);
    saveSettings();
}

void KyGeoLocationSettings::loadSettings()
{
    load(m_instantlyAddLocations);
    load(m_defaultTrackConfiguration);
}

void KyGeoLocationSettings::saveSettings()
{
    save(m_instantlyAddLocations);
    save(m_defaultTrackConfiguration);
}
