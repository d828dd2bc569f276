#include "KyModelBaseSettings.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Points the settings at an empty store of their own and reloads them, so
// no test sees what an earlier one left in the process-wide object.
class KyModelBaseSettingsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_configDir.isValid());
        m_previousConfigDir = qgetenv("KY_CONFIG_DIR");
        qputenv("KY_CONFIG_DIR", m_configDir.path().toLocal8Bit());
        settings()->loadSettings();
    }

    void TearDown() override
    {
        if (m_previousConfigDir.isNull())
            qunsetenv("KY_CONFIG_DIR");
        else
            qputenv("KY_CONFIG_DIR", m_previousConfigDir);
    }

    static KyModelBaseSettings *settings() { return KyModelBaseSettings::instance(); }

    // What another run of the program would find in the store.
    static QVariant stored(const QString &key)
    {
        QSettings store(settings()->fileName(), QSettings::IniFormat);
        return store.value(key);
    }

    static void store(const QString &key, const QVariant &value)
    {
        QSettings store(settings()->fileName(), QSettings::IniFormat);
        store.setValue(key, value);
        store.sync();
    }

    QTemporaryDir m_configDir;
    QByteArray m_previousConfigDir;
};

TEST_F(KyModelBaseSettingsTest, AnEmptyStoreGivesTheDefaults)
{
    EXPECT_FALSE(settings()->showQualityLight());
    EXPECT_EQ(settings()->currentAutoDecorationConfig(), KyAutoDecorationConfig(KyAutoDecorationConfigStyle));
    EXPECT_TRUE(settings()->fileName().startsWith(m_configDir.path()));
}

TEST_F(KyModelBaseSettingsTest, LoadReadsTheStoredChoices)
{
    struct Case
    {
        const char *storedKeyword;
        KyAutoDecorationConfigEnum expected;
    };
    const Case cases[] = {
        {"user", KyAutoDecorationConfigUser},
        {"OFF", KyAutoDecorationConfigOff},
        {"style", KyAutoDecorationConfigStyle},
        // An unknown keyword falls back to the design's decoration.
        {"auto", KyAutoDecorationConfigStyle},
    };
    store(QStringLiteral("ShowQualityLight"), true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.storedKeyword);
        store(QStringLiteral("AutoDecorationConfiguration"), QString::fromLatin1(c.storedKeyword));
        settings()->loadSettings();
        EXPECT_EQ(settings()->currentAutoDecorationConfig().value(), c.expected);
        EXPECT_TRUE(settings()->showQualityLight());
    }
}

TEST_F(KyModelBaseSettingsTest, SaveWritesKeywordAndQualityLight)
{
    settings()->setCurrentAutoDecorationConfig(KyAutoDecorationConfig(KyAutoDecorationConfigUser));
    // Choosing alone does not write: the caller saves when the choice is final.
    EXPECT_FALSE(stored(QStringLiteral("AutoDecorationConfiguration")).isValid());

    settings()->saveSettings();
    EXPECT_EQ(stored(QStringLiteral("AutoDecorationConfiguration")).toString(), QStringLiteral("user"));
    EXPECT_EQ(stored(QStringLiteral("ShowQualityLight")).toBool(), false);
    EXPECT_TRUE(stored(QStringLiteral("ShowQualityLight")).isValid());

    settings()->setCurrentAutoDecorationConfig(KyAutoDecorationConfig(KyAutoDecorationConfigOff));
    settings()->loadSettings();
    EXPECT_EQ(settings()->currentAutoDecorationConfig().value(), KyAutoDecorationConfigUser);
}

TEST_F(KyModelBaseSettingsTest, QualityLightSavesAndSignalsOnlyOnAChange)
{
    int emitted = 0;
    const QMetaObject::Connection connection = QObject::connect(
        settings(), &KyModelBaseSettings::showQualityLightChanged, [&emitted] { ++emitted; });

    settings()->setShowQualityLight(false);
    EXPECT_EQ(emitted, 0);
    EXPECT_FALSE(stored(QStringLiteral("ShowQualityLight")).isValid());

    settings()->setShowQualityLight(true);
    EXPECT_EQ(emitted, 1);
    EXPECT_TRUE(settings()->showQualityLight());
    EXPECT_EQ(stored(QStringLiteral("ShowQualityLight")).toBool(), true);

    settings()->setShowQualityLight(true);
    EXPECT_EQ(emitted, 1);
    QObject::disconnect(connection);
}

TEST_F(KyModelBaseSettingsTest, QualityLightIsReachableAsASlot)
{
    // The action registry connects to it by name.
    EXPECT_TRUE(QMetaObject::invokeMethod(settings(), "setShowQualityLight", Q_ARG(bool, true)));
    EXPECT_TRUE(settings()->showQualityLight());
}

TEST_F(KyModelBaseSettingsTest, ReleasingArtworkRestrictionsIsNeverStored)
{
    const bool before = settings()->releaseArtworkRestrictions();
    settings()->setReleaseArtworkRestrictions(true);
    settings()->saveSettings();
    settings()->loadSettings();
    EXPECT_TRUE(settings()->releaseArtworkRestrictions());
    QSettings store(settings()->fileName(), QSettings::IniFormat);
    QStringList keys = store.allKeys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("AutoDecorationConfiguration"), QStringLiteral("ShowQualityLight")}));
    settings()->setReleaseArtworkRestrictions(before);
}

} // namespace
