#include "KySpellingTestFolders.h"
#include "KyTestSupport.h"
#include "KyTextSettings.h"

#include <QSettings>

#include <cstdlib>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A settings object of its own per test, as a new program run would build
// it; the process-wide one stays untouched.
class FreshTextSettings : public KyTextSettings
{
public:
    FreshTextSettings() = default;
};

const QString kNoDictionaryWarning = QStringLiteral("Keine gültigen Wörterbuchdateien gefunden.");

class KyTextSettingsTest : public testing::Test
{
protected:
    void SetUp() override { m_folders.writeConfiguration(QString()); }

    QVariant stored(const QString &key) const
    {
        QSettings store(m_folders.config() + QStringLiteral("/text.ini"), QSettings::IniFormat);
        return store.value(key);
    }

    void store(const QString &key, const QVariant &value)
    {
        QSettings store(m_folders.config() + QStringLiteral("/text.ini"), QSettings::IniFormat);
        store.setValue(key, value);
        store.sync();
    }

    KySpellingTestFolders m_folders;
};

TEST_F(KyTextSettingsTest, FirstRunFollowsTheInstallation)
{
    struct Case
    {
        const char *name;
        QString configuration;
        bool installDictionary;
        bool expectedOn;
        bool expectWarning;
    };
    const Case cases[] = {
        {"feature on, default dictionary installed", QString(), true, true, false},
        {"feature off: no search, no warning", QStringLiteral("enabled=\"false\""), true, false, false},
        {"feature on, nothing installed", QString(), false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KySpellingTestFolders folders;
        folders.writeConfiguration(c.configuration);
        QString dictionary;
        if (c.installDictionary)
            dictionary = folders.install(QStringLiteral("tiny_en"), QStringLiteral("en_US"));

        KyTest::MessageCapture messages;
        FreshTextSettings settings;
        settings.loadSettings();
        EXPECT_EQ(settings.spellChecking(), c.expectedOn);
        EXPECT_EQ(messages.warnings().contains(kNoDictionaryWarning), c.expectWarning);
        if (c.expectedOn) {
            EXPECT_EQ(settings.spellCheckingDictionary(), dictionary);
        }
        QSettings written(folders.config() + QStringLiteral("/text.ini"), QSettings::IniFormat);
        EXPECT_EQ(written.value(QStringLiteral("spellChecker")).toString(),
                  c.expectedOn ? QStringLiteral("true") : QStringLiteral("false"));
    }
}

TEST_F(KyTextSettingsTest, AStoredChoiceWithoutAnyDictionaryIsSwitchedOffAndStoredOff)
{
    store(QStringLiteral("spellChecker"), true);
    KyTest::MessageCapture messages;
    FreshTextSettings settings;
    settings.loadSettings();
    EXPECT_FALSE(settings.spellChecking());
    EXPECT_EQ(stored(QStringLiteral("spellChecker")).toString(), QStringLiteral("false"));
    EXPECT_TRUE(messages.warnings().contains(kNoDictionaryWarning));
}

TEST_F(KyTextSettingsTest, AStoredDictionaryIsKeptAndAMissingOneFallsBackToTheDefault)
{
    // Listed first, so the default dictionary.
    const QString installed = m_folders.install(QStringLiteral("tiny_en"), QStringLiteral("en_US"));
    const QString own = m_folders.install(QStringLiteral("latin1_de"), QStringLiteral("xx_XX"));
    struct Case
    {
        const char *name;
        QString stored;
        QString expected;
    };
    const Case cases[] = {
        {"existing file is kept", own, own},
        {"missing file gives the default", m_folders.international(QStringLiteral("gone.dic")), installed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store(QStringLiteral("spellChecker"), true);
        store(QStringLiteral("spellCheckingDictionaryUTF8"), c.stored);
        FreshTextSettings settings;
        settings.loadSettings();
        EXPECT_TRUE(settings.spellChecking());
        EXPECT_EQ(settings.spellCheckingDictionary(), c.expected) << qPrintable(settings.spellCheckingDictionary());
    }
}

TEST_F(KyTextSettingsTest, SavingStoresOnlyADictionaryOtherThanTheDefault)
{
    m_folders.install(QStringLiteral("tiny_en"), QStringLiteral("en_US"));
    const QString other = m_folders.install(QStringLiteral("latin1_de"), QStringLiteral("xx_XX"));
    m_folders.writeConfiguration(QStringLiteral("dict=\"en_US\""));
    FreshTextSettings settings;
    settings.loadSettings();

    settings.setSpellCheckingDictionary(other);
    settings.saveSettings();
    EXPECT_EQ(stored(QStringLiteral("spellCheckingDictionaryUTF8")).toString(), other);

    // Another spelling of the default's path is still the default.
    settings.setSpellCheckingDictionary(m_folders.international(QStringLiteral("../international/en_US.dic")));
    settings.saveSettings();
    EXPECT_FALSE(stored(QStringLiteral("spellCheckingDictionaryUTF8")).isValid());
    EXPECT_EQ(settings.spellCheckingDictionary(), m_folders.international(QStringLiteral("../international/en_US.dic")));
}

TEST_F(KyTextSettingsTest, SwitchingOnNeedsADictionary)
{
    FreshTextSettings settings;
    settings.loadSettings();
    ASSERT_FALSE(settings.spellChecking());
    settings.setSpellChecking(true);
    EXPECT_FALSE(settings.spellChecking());

    m_folders.install(QStringLiteral("tiny_en"), QStringLiteral("en_US"));
    settings.setSpellChecking(true);
    EXPECT_TRUE(settings.spellChecking());
    // The setter writes nothing.
    EXPECT_EQ(stored(QStringLiteral("spellChecker")).toString(), QStringLiteral("false"));
}

TEST_F(KyTextSettingsTest, SuppressionMasksTheUsersChoiceWithoutReplacingIt)
{
    m_folders.install(QStringLiteral("tiny_en"), QStringLiteral("en_US"));
    FreshTextSettings settings;
    settings.loadSettings();
    ASSERT_TRUE(settings.spellChecking());

    settings.setForceSuppressSpellChecking(true);
    EXPECT_FALSE(settings.spellChecking());
    settings.saveSettings();
    EXPECT_EQ(stored(QStringLiteral("spellChecker")).toString(), QStringLiteral("true"));

    settings.setForceSuppressSpellChecking(false);
    EXPECT_TRUE(settings.spellChecking());
}

// Run in a fresh process (the death-test machinery starts one), so that
// the threads really meet at the creation of the process-wide settings.
TEST(KyTextSettingsCreationTest, ThreadsAskingAtTheFirstUseAllGetTheLoadedSettings)
{
    const std::string previousStyle = testing::FLAGS_gtest_death_test_style;
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    KySpellingTestFolders folders;
    folders.writeConfiguration(QString());
    const QString dictionary = folders.install(QStringLiteral("tiny_en"), QStringLiteral("en_US"));
    const auto askFromThreads = [&dictionary] {
        std::vector<KyTextSettings *> seen(8, nullptr);
        std::vector<QString> dictionaries(seen.size());
        // char, not bool: the threads write their own elements at once, and
        // vector<bool> packs neighbours into one word.
        std::vector<char> checking(seen.size(), 0);
        std::vector<std::thread> threads;
        for (size_t i = 0; i < seen.size(); ++i) {
            threads.emplace_back([&, i] {
                seen[i] = KyTextSettings::instance();
                dictionaries[i] = seen[i]->spellCheckingDictionary();
                checking[i] = seen[i]->spellChecking();
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        for (size_t i = 0; i < seen.size(); ++i) {
            if (seen[i] != seen[0] || dictionaries[i] != dictionary || !checking[i])
                return false;
        }
        return true;
    };
    EXPECT_EXIT(std::exit(askFromThreads() ? 0 : 1), testing::ExitedWithCode(0), "");
    testing::FLAGS_gtest_death_test_style = previousStyle;
}

} // namespace
