#include "KyModelBaseSettings.h"

#include "KySettingsLock.h"

namespace {
const QString kAutoDecorationKey = QStringLiteral("AutoDecorationConfiguration");
} // namespace

KyModelBaseSettings::KyModelBaseSettings()
    : KySettings(QStringLiteral("modelbase"))
    , m_showQualityLight(QStringLiteral("ShowQualityLight"), false)
    , m_defaultAutoDecoration(KyAutoDecorationConfigStyle)
    , m_autoDecoration(m_defaultAutoDecoration)
{
    registerItem(m_showQualityLight);
    loadSettings();
}

KyModelBaseSettings::~KyModelBaseSettings() = default;

void KyModelBaseSettings::loadSettings()
{
    KySettingsLock lock(KySettingsLock::Write);
    const KyAutoDecorationConfig stored(
        readEntry(kAutoDecorationKey, m_defaultAutoDecoration.encode()).toString());
    if (stored != m_autoDecoration)
        m_autoDecoration = stored;
    load(m_showQualityLight);
}

void KyModelBaseSettings::saveSettings()
{
    KySettingsLock lock(KySettingsLock::Write);
    save(m_showQualityLight);
    writeEntry(kAutoDecorationKey, m_autoDecoration.encode());
}

KyAutoDecorationConfig KyModelBaseSettings::currentAutoDecorationConfig() const
{
    return m_autoDecoration;
}

void KyModelBaseSettings::setCurrentAutoDecorationConfig(const KyAutoDecorationConfig &config)
{
    if (config != m_autoDecoration)
        m_autoDecoration = config;
}

bool KyModelBaseSettings::showQualityLight() const
{
    return m_showQualityLight.value();
}

void KyModelBaseSettings::setShowQualityLight(bool show)
{
    if (show == m_showQualityLight.value())
        return;
    m_showQualityLight.setValue(show);
    saveSettings();
    emit showQualityLightChanged();
}

bool KyModelBaseSettings::releaseArtworkRestrictions() const
{
    return m_releaseArtworkRestrictions;
}

void KyModelBaseSettings::setReleaseArtworkRestrictions(bool release)
{
    m_releaseArtworkRestrictions = release;
}
