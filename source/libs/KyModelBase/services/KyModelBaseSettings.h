#pragma once

#include "KyAreaDecoration.h"
#include "KyAreaDecorationPart.h"
#include "KyAutoDecorationConfig.h"
#include "KyConfigItem.h"
#include "KySettings.h"
#include "KySingleton.h"
#include "kymodelbase_export.h"

// Angle of the shadow a fresh installation gives new objects.
KYMODELBASE_EXPORT extern const int outDefaultShadowAngle;

// The model base's persistent user settings: the user's default decoration
// and whether new objects get it, whether the photo-quality light is shown,
// and the process-only release of artwork restrictions (command-line option
// "rar").
//
// The values in memory are the truth; the store is written only by the
// setters that say so and by explicit saveSettings calls.
class KYMODELBASE_EXPORT KyModelBaseSettings : public KySettings, public KySingleton<KyModelBaseSettings>
{
    Q_OBJECT
    friend class KySingleton<KyModelBaseSettings>;

public:
    // Replaces a default shadow that an earlier release stored as its own
    // default by today's default.
    static constexpr int ShadowDefaultsStartupRule = 12131;

    ~KyModelBaseSettings() override;

    // A stored "defaultDecoration" wins; without it the decoration is put
    // together from the keys older releases wrote, and the next save turns
    // them into "defaultDecoration".
    void loadSettings();
    void saveSettings();

    KyAreaDecoration defaultAreaDecoration() const;
    KyBorderConfig defaultBorderConfig() const;
    KyShadowConfig defaultShadowConfig() const;
    // None of these saves.
    void setDefaultAreaDecoration(const KyAreaDecoration &decoration);
    void setDefaultBorderConfig(const KyBorderConfig &border);
    void setDefaultShadowConfig(const KyShadowConfig &shadow);
    // Border, shadow, alpha and corners go back to the factory defaults when
    // named; spot colour, frame bounds and text art stay. Does not save.
    void resetFactoryDefaults(const KyAreaDecorationPart &parts);

    static double factoryAlpha();
    static KyBorderConfig factoryBorderConfig();
    static KyShadowConfig factoryShadowConfig();
    static KyCornersConfiguration factoryCornersConfig();
    static KyAreaDecoration factoryDecoration();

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
    // Takes over the named parts of the decoration and saves.
    void replaceDefaultAreaDecoration(const KyAreaDecoration &decoration, const KyAreaDecorationPart &parts);

signals:
    void showQualityLightChanged();

protected:
    KyModelBaseSettings();

    void applyStartupRuleInternal(int rule) override;

private:
    void loadDefaultDecorationFromOlderKeys();
    void fixShadowDefaults();

    KyAreaDecoration m_defaultDecoration;
    KyConfigItemT<bool> m_showQualityLight;
    const KyAutoDecorationConfig m_defaultAutoDecoration;
    KyAutoDecorationConfig m_autoDecoration;
    bool m_releaseArtworkRestrictions = false;
};
