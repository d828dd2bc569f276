#include "KySpellCheckerConfig.h"
#include "KySpellingTestFolders.h"
#include "KyTextSettings.h"

#include <gtest/gtest.h>

namespace {

class KySpellCheckerConfigTest : public testing::Test
{
protected:
    void SetUp() override { m_previousDictionary = settings()->spellCheckingDictionary(); }
    void TearDown() override { settings()->setSpellCheckingDictionary(m_previousDictionary); }

    static KyTextSettings *settings() { return KyTextSettings::instance(); }
    static KySpellCheckerConfig *config() { return KySpellCheckerConfig::instance(); }

    QString m_previousDictionary;
};

TEST_F(KySpellCheckerConfigTest, ListsInstalledDictionariesAndTheCurrentOne)
{
    struct Case
    {
        const char *name;
        QStringList files;
        QString current; // a file of the folder, or none
        QStringList expected;
    };
    const Case cases[] = {
        {"hyphenation patterns are no dictionaries",
         {QStringLiteral("en_GB.dic"), QStringLiteral("de_DE.dic"), QStringLiteral("hyph_de_DE.dic")},
         QString(),
         {QStringLiteral("de_DE"), QStringLiteral("en_GB")}},
        {"the current dictionary is listed again at the end",
         {QStringLiteral("de_DE.dic"), QStringLiteral("en_GB.dic"), QStringLiteral("hyph_de_DE.dic")},
         QStringLiteral("de_DE.dic"),
         {QStringLiteral("de_DE"), QStringLiteral("en_GB"), QStringLiteral("de_DE")}},
        {"the name runs to the last dot, hyph is tested up to the first",
         {QStringLiteral("de_DE.frami.dic"), QStringLiteral("hyphen.dic"), QStringLiteral("de_DE.aff")},
         QString(),
         {QStringLiteral("de_DE.frami")}},
        {"nothing installed", {}, QString(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KySpellingTestFolders folders;
        for (const QString &file : c.files)
            folders.touch(file);
        settings()->setSpellCheckingDictionary(c.current.isEmpty() ? QString() : folders.international(c.current));
        EXPECT_EQ(config()->availableHunSpellFiles(), c.expected);
        EXPECT_EQ(config()->hunSpellDict(), c.expected.value(0));
        EXPECT_EQ(config()->useHunSpell(), !c.expected.isEmpty());
    }
}

TEST_F(KySpellCheckerConfigTest, TheConfigurationChoosesTheDefaultAndCanWithdrawTheFeature)
{
    struct Case
    {
        const char *name;
        QString attributes; // null: no "hunspell" node
        QString dictionary;
        bool featureActive;
    };
    const Case cases[] = {
        {"no node: first dictionary, feature on", QString(), QStringLiteral("de_DE"), true},
        {"dict chooses the default", QStringLiteral("dict=\"en_US\""), QStringLiteral("en_US"), true},
        {"feature withdrawn", QStringLiteral("enabled=\"false\""), QStringLiteral("de_DE"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KySpellingTestFolders folders;
        folders.touch(QStringLiteral("de_DE.dic"));
        folders.touch(QStringLiteral("en_US.dic"));
        folders.writeConfiguration(c.attributes);
        settings()->setSpellCheckingDictionary(QString());
        EXPECT_EQ(config()->hunSpellDict(), c.dictionary);
        EXPECT_EQ(config()->spellCheckingFeatureActive(), c.featureActive);
        EXPECT_EQ(config()->useHunSpell(), c.featureActive);
    }
}

} // namespace
