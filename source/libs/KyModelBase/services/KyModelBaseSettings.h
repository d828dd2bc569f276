#pragma once

#include "KyAutoDecorationConfig.h"
#include "KyConfigItem.h"
#include "KySettings.h"
#include "KySingleton.h"
#include "kymodelbase_export.h"

// The model base's persistent user settings: which decoration new objects
// get, whether the photo-quality light is shown, and the process-only
// release of artwork restrictions (command-line option "rar").
//
// The values in memory are the truth; the store is written only by the
// setters that say so and by explicit saveSettings calls.
class KYMODELBASE_EXPORT KyModelBaseSettings : public KySettings, public KySingleton<KyModelBaseSettings>
{
    Q_OBJECT
    friend class KySingleton<KyModelBaseSettings>;

public:
    ~KyModelBaseSettings() override;

    void loadSettings();
    void saveSettings();

    KyAutoDecorationConfig currentAutoDecorationConfig() const;
    // Neither saves nor signals: the caller saves when the user's choice is
    // final.
    void setCurrentAutoDecorationConfig(const KyAutoDecorationConfig &config);

    bool showQualityLight() const;

    // Never stored: the flag lives for this run only.
    bool releaseArtworkRestrictions() const;
    void setReleaseArtworkRestrictions(bool release);

public slots:
    // Saves and signals only on a change.
    void setShowQualityLight(bool show);

signals:
    void showQualityLightChanged();

protected:
    KyModelBaseSettings();

private:
    KyConfigItemT<bool> m_showQualityLight;
    const KyAutoDecorationConfig m_defaultAutoDecoration;
    KyAutoDecorationConfig m_autoDecoration;
    bool m_releaseArtworkRestrictions = false;
};
