#pragma once

#include "KyConfigItem.h"
#include "KyGPXTrackConfiguration.h"
#include "KySettings.h"
#include "KySingleton.h"
#include "kygeolocation_export.h"

// The user's settings of maps and tracks.
class KYGEOLOCATION_EXPORT KyGeoLocationSettings : public KySettings, public KySingleton<KyGeoLocationSettings>
{
    Q_OBJECT
    friend class KySingleton<KyGeoLocationSettings>;

public:
    // Whether a place the user picks from a search is added to the list of
    // places at once, rather than only shown.
    bool instantlyAddLocations() const;
    // Stores the value without saving it; the preferences page saves.
    void setInstantlyAddLocations(bool on);

    // The look new tracks get.
    KyGPXTrackConfiguration defaultTrackConfiguration() const;
    // Saves at once when the configuration differs from the stored one.
    void setDefaultTrackConfiguration(const KyGPXTrackConfiguration &configuration);

    void loadSettings();
    void saveSettings();

signals:
    void instantlyAddLocationsDisabled(bool disabled);

protected:
    KyGeoLocationSettings();
    void setupInstance() override;

private:
    KyConfigItemT<bool> m_instantlyAddLocations;
    KyConfigItemT<QString> m_defaultTrackConfiguration;
};
