#include "KyGeoLocationSettings.h"
#include "KyTestSupport.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The singleton lives for the whole test run; each test points the settings
// at a fresh folder and reloads them from there.
class KyGeoLocationSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_configDir.emplace("KY_CONFIG_DIR", QFile::encodeName(m_dir.path()));
        settings()->loadSettings();
    }
    void TearDown() override
    {
        m_configDir.reset();
        settings()->loadSettings();
    }

    static KyGeoLocationSettings *settings() { return KyGeoLocationSettings::instance(); }
    QString iniPath() const { return m_dir.filePath(QStringLiteral("geolocation.ini")); }

    static KyGPXTrackConfiguration purpleDashes()
    {
        KyGPXTrackConfiguration configuration = KyGPXTrackConfiguration::defaultValue();
        configuration.setLineColor(QColor(128, 0, 128));
        configuration.setPenStyle(KyPenStyle(KyPenStyleDashLine));
        configuration.setLineWidth(KyDistance(30));
        return configuration;
    }

    QTemporaryDir m_dir;
    std::optional<KyTest::ScopedEnvironment> m_configDir;
};

TEST_F(KyGeoLocationSettingsTest, freshStoreGivesTheBuiltInValues)
{
    EXPECT_TRUE(settings()->instantlyAddLocations());
    EXPECT_EQ(settings()->defaultTrackConfiguration(), KyGPXTrackConfiguration::defaultValue());
    EXPECT_EQ(KyGPXTrackConfiguration::currentDefaultConfiguration(), KyGPXTrackConfiguration::defaultValue());
}

TEST_F(KyGeoLocationSettingsTest, disablingInstantAddingSignalsOnceAndSavesNothing)
{
    QSignalSpy spy(settings(), &KyGeoLocationSettings::instantlyAddLocationsDisabled);
    settings()->setInstantlyAddLocations(false);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toBool(), true);
    settings()->setInstantlyAddLocations(false);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(settings()->instantlyAddLocations());
    EXPECT_FALSE(QFile::exists(iniPath()));

    settings()->setInstantlyAddLocations(true);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toBool(), false);

    settings()->setInstantlyAddLocations(false);
    settings()->saveSettings();
    settings()->setInstantlyAddLocations(true);
    settings()->loadSettings();
    EXPECT_FALSE(settings()->instantlyAddLocations());
}

TEST_F(KyGeoLocationSettingsTest, changedDefaultConfigurationIsSavedAtOnceAndReadBack)
{
    settings()->setDefaultTrackConfiguration(purpleDashes());
    ASSERT_TRUE(QFile::exists(iniPath()));
    EXPECT_EQ(settings()->defaultTrackConfiguration(), purpleDashes());

    // Another process reads what this one wrote.
    QSettings file(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(KyGPXTrackConfiguration::deserialize(file.value(QStringLiteral("defaultTrackConfiguration")).toString()),
              purpleDashes());

    settings()->setDefaultTrackConfiguration(KyGPXTrackConfiguration::defaultValue());
    settings()->loadSettings();
    EXPECT_EQ(settings()->defaultTrackConfiguration(), KyGPXTrackConfiguration::defaultValue());
}

TEST_F(KyGeoLocationSettingsTest, unchangedDefaultConfigurationWritesNothing)
{
    settings()->setDefaultTrackConfiguration(purpleDashes());
    ASSERT_TRUE(QFile::remove(iniPath()));
    settings()->setDefaultTrackConfiguration(purpleDashes());
    EXPECT_FALSE(QFile::exists(iniPath()));
    // The check above could not fail if saving never recreated the file.
    settings()->saveSettings();
    EXPECT_TRUE(QFile::exists(iniPath()));
}

TEST_F(KyGeoLocationSettingsTest, damagedStoredConfigurationReadsAsTheEmptyElementDefaults)
{
    {
        QSettings file(iniPath(), QSettings::IniFormat);
        file.setValue(QStringLiteral("defaultTrackConfiguration"), QStringLiteral("<config><pensize>"));
        file.setValue(QStringLiteral("instantlyAddLocations"), false);
    }
    settings()->loadSettings();
    EXPECT_FALSE(settings()->instantlyAddLocations());
    const KyGPXTrackConfiguration read = settings()->defaultTrackConfiguration();
    EXPECT_EQ(read, KyGPXTrackConfiguration::deserialize(QString()));
    EXPECT_EQ(read.lineWidth(), KyDistance(10));
    EXPECT_FALSE(read.lineColor().isValid());
}

} // namespace
