#include "KyThematicCategoryTranslationRegistry.h"

#include "KyThematicCategory.h"
#include "KyThematicCategorySet.h"

#include <KyTestSupport.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// The environment of KyThematicCategoryTest.cpp makes German the application
// language before anything is translated, so the registries read "*_de_*.ts".

// A registry of its own over one folder, beside the process-wide one.
class FolderRegistry : public KyThematicCategoryTranslationRegistry
{
public:
    explicit FolderRegistry(const QString &folder)
        : m_folder(folder)
    {
        init();
    }
    QList<QDir> supervisedDirectories() const override { return {QDir(m_folder)}; }

    using KyThematicCategoryTranslationRegistry::addTranslations;
    using KyThematicCategoryTranslationRegistry::nameFilter;
    using KyThematicCategoryTranslationRegistry::Table;

private:
    QString m_folder;
};

QString fixtureFolder()
{
    return KyTest::dataFile(QStringLiteral("categories/translations"));
}

// Restores an environment variable when it goes.
class EnvironmentVariable
{
public:
    EnvironmentVariable(const char *name, const QByteArray &value)
        : m_name(name)
        , m_previous(qgetenv(name))
        , m_wasSet(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentVariable()
    {
        if (m_wasSet)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    QByteArray m_previous;
    bool m_wasSet;
};

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray tsFile(const char *language, const QList<std::pair<const char *, const char *>> &messages)
{
    QByteArray text = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"")
        + language + QByteArrayLiteral("\">\n<context>\n<name>Themes</name>\n");
    for (const auto &message : messages)
        text += QByteArrayLiteral("<message><source>") + message.first + QByteArrayLiteral("</source><translation>")
            + message.second + QByteArrayLiteral("</translation></message>\n");
    return text + QByteArrayLiteral("</context>\n</TS>\n");
}

TEST(KyThematicCategoryTranslationRegistry, readsOnlyFilesOfTheApplicationLanguage)
{
    QTemporaryDir dir;
    EXPECT_EQ(FolderRegistry(dir.path()).nameFilter(), QStringList{QStringLiteral("*_de_*.ts")});

    // The process-wide registry reads the design-content folders of the
    // fixtures, which hold a German and an English file.
    const KyThematicCategoryTranslationRegistry *registry = KyThematicCategoryTranslationRegistry::instance();
    EXPECT_EQ(registry->translate(QStringLiteral("category-last-downloaded"), QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("Neu installiert"));
    EXPECT_EQ(registry->translate(QStringLiteral("category-last-downloaded"), QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("category-last-downloaded"));
}

struct LookUpCase
{
    const char *label;
    QLocale locale;
    QString source;
    QString expected;
};

// Failure messages name the row instead of dumping its bytes.
void PrintTo(const LookUpCase &row, std::ostream *os)
{
    *os << row.label;
}

class KyThematicCategoryTranslationLookUp : public ::testing::TestWithParam<LookUpCase>
{
public:
    static void SetUpTestSuite()
    {
        // The broken fixtures warn; another test checks that.
        KyTest::MessageCapture quiet;
        s_registry = new FolderRegistry(fixtureFolder());
    }
    static void TearDownTestSuite()
    {
        delete s_registry;
        s_registry = nullptr;
    }

protected:
    static FolderRegistry *s_registry;
};

FolderRegistry *KyThematicCategoryTranslationLookUp::s_registry = nullptr;

const QLocale german(QLocale::German, QLocale::Germany);
const QLocale austrian(QLocale::German, QLocale::Austria);
const QLocale swiss(QLocale::German, QLocale::Switzerland);

const LookUpCase lookUpCases[] = {
    {"plain", german, QStringLiteral("Meine Cliparts"), QStringLiteral("Meine Motive")},
    {"whiteSpaceOfTheQuestionSimplified", german, QStringLiteral(" Meine  Cliparts\n"), QStringLiteral("Meine Motive")},
    {"whiteSpaceOfTheSourceSimplified", german, QStringLiteral("Meer und Strand"), QStringLiteral("  Küste ")},
    {"unfinishedIsTaken", german, QStringLiteral("Wald"), QStringLiteral("Forst")},
    {"emptyTranslationSkipped", german, QStringLiteral("Leer"), QStringLiteral("Leer")},
    {"messageWithoutTranslation", german, QString::fromUtf8("Ohne Übersetzung"), QString::fromUtf8("Ohne Übersetzung")},
    {"laterMessageWins", german, QStringLiteral("Doppelt"), QStringLiteral("zweite")},
    {"secondContextIgnored", german, QStringLiteral("Berge"), QStringLiteral("Berge")},
    {"laterFileWins", german, QStringLiteral("Reisen"), QStringLiteral("Reisezeit")},
    {"secondFileAdds", german, QStringLiteral("See"), QStringLiteral("Seen")},
    {"metallicFindsTheFinish", german, QStringLiteral("Gold_metallic"), QStringLiteral("Goldfolie")},
    {"missingKeepsTheQuestionAsGiven", german, QStringLiteral("  Unbekannt  x "), QStringLiteral("  Unbekannt  x ")},
    {"localeWithoutTableUsesTheLanguageDefault", austrian, QStringLiteral("Reisen"), QStringLiteral("Reisezeit")},
    {"metallicOnlyInTheLocalesOwnTable", austrian, QStringLiteral("Gold_metallic"), QStringLiteral("Gold_metallic")},
    {"ownTable", swiss, QStringLiteral("Strasse"), QStringLiteral("Strasse (CH)")},
    {"ownTableFallsBackToTheDefault", swiss, QStringLiteral("Reisen"), QStringLiteral("Reisezeit")},
    {"shortenedKeyGoesOnToTheDefault", swiss, QStringLiteral("Gold_metallic"), QStringLiteral("Goldfolie")},
    {"otherLocalesTableNotUsed", german, QStringLiteral("Strasse"), QStringLiteral("Strasse")},
    {"otherLanguageFileNotRead", QLocale(QLocale::French, QLocale::France), QStringLiteral("Reisen"), QStringLiteral("Reisen")},
    {"emptySource", german, QString(), QString()},
};

TEST_P(KyThematicCategoryTranslationLookUp, findsTheTranslation)
{
    EXPECT_EQ(s_registry->translate(GetParam().source, GetParam().locale), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, KyThematicCategoryTranslationLookUp, ::testing::ValuesIn(lookUpCases),
                         [](const ::testing::TestParamInfo<LookUpCase> &info) { return std::string(info.param.label); });

TEST(KyThematicCategoryTranslationRegistry, filesThatAreNoUsableTsFilesAreSkippedWithAWarning)
{
    KyTest::MessageCapture capture;
    FolderRegistry registry(fixtureFolder());
    const QDir folder(fixtureFolder());
    const QStringList warnings = capture.warnings();

    for (const QString &expected :
         {QStringLiteral("File %1 has no TS element at beginning.").arg(folder.absoluteFilePath(QStringLiteral("x_de_notts.ts"))),
          QStringLiteral("File %1 has no TS element at beginning.").arg(folder.absoluteFilePath(QStringLiteral("x_de_broken.ts"))),
          QStringLiteral("File %1 has no language attribute.").arg(folder.absoluteFilePath(QStringLiteral("x_de_nolang.ts"))),
          QStringLiteral("File %1 has no contextElement element after TS.")
              .arg(folder.absoluteFilePath(QStringLiteral("x_de_nocontext.ts")))}) {
        EXPECT_TRUE(warnings.contains(expected)) << expected.toStdString() << "\nin\n" << warnings.join('\n').toStdString();
    }
    for (const QString &warning : warnings)
        EXPECT_FALSE(warning.contains(QStringLiteral("a_de_x.ts")) || warning.contains(QStringLiteral("fr_de_empty.ts")))
            << warning.toStdString();
    EXPECT_EQ(registry.translate(QStringLiteral("Berge"), german), QStringLiteral("Berge"));
}

TEST(KyThematicCategoryTranslationRegistry, aChangedFileAddsAndReplacesButRemovesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("themes_de_main.ts"));
    ASSERT_TRUE(writeFile(path, tsFile("de", {{"Reisen", "Urlaub"}, {"Gold", "Goldfolie"}})));
    FolderRegistry registry(dir.path());
    ASSERT_EQ(registry.translate(QStringLiteral("Reisen"), german), QStringLiteral("Urlaub"));

    QSignalSpy reloaded(&registry, &KyXMLBasedRegistry::reloaded);
    ASSERT_TRUE(writeFile(path, tsFile("de", {{"Reisen", "Fernweh"}, {"Meer", "See"}})));
    registry.readChangedFiles({path});

    EXPECT_EQ(reloaded.count(), 1);
    EXPECT_EQ(registry.translate(QStringLiteral("Reisen"), german), QStringLiteral("Fernweh"));
    EXPECT_EQ(registry.translate(QStringLiteral("Meer"), german), QStringLiteral("See"));
    EXPECT_EQ(registry.translate(QStringLiteral("Gold"), german), QStringLiteral("Goldfolie"));
}

TEST(KyThematicCategoryTranslationRegistry, aNewFileInAWatchedFolderIsRead)
{
    QTemporaryDir dir;
    FolderRegistry registry(dir.path());
    ASSERT_EQ(registry.translate(QStringLiteral("Wiese"), german), QStringLiteral("Wiese"));

    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("new_de_file.ts")), tsFile("de", {{"Wiese", "Weide"}})));
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("new_en_file.ts")), tsFile("de", {{"Acker", "Feld"}})));
    EXPECT_TRUE(KyTest::waitUntil([&] { return registry.translate(QStringLiteral("Wiese"), german) == QStringLiteral("Weide"); },
                                  20000));
    EXPECT_EQ(registry.translate(QStringLiteral("Acker"), german), QStringLiteral("Acker"))
        << "a file of another language is not read on a change either";
}

TEST(KyThematicCategoryTranslationRegistry, addTranslationsCopiesThenMerges)
{
    QTemporaryDir dir;
    FolderRegistry registry(dir.path());
    const QLocale dutch(QLocale::Dutch, QLocale::Netherlands);

    FolderRegistry::Table first{{QStringLiteral("Reisen"), QStringLiteral("Reizen")}, {QStringLiteral("Meer"), QStringLiteral("Zee")}};
    registry.addTranslations(QStringLiteral("nl_NL"), first);
    first.insert(QStringLiteral("Reisen"), QStringLiteral("changed afterwards"));
    EXPECT_EQ(registry.translate(QStringLiteral("Reisen"), dutch), QStringLiteral("Reizen")) << "the registry keeps a copy";

    registry.addTranslations(QStringLiteral("nl_NL"), {{QStringLiteral("Reisen"), QStringLiteral("Vakantie")}});
    EXPECT_EQ(registry.translate(QStringLiteral("Reisen"), dutch), QStringLiteral("Vakantie"));
    EXPECT_EQ(registry.translate(QStringLiteral("Meer"), dutch), QStringLiteral("Zee"));
}

TEST(KyThematicCategoryTranslationRegistry, displayTextsOfCategories)
{
    FolderRegistry registry(fixtureFolder());
    // Visible names are given, so the process-wide registry plays no part.
    const KyThematicCategory travel(QStringLiteral("t"), QStringLiteral("Reisen"));
    const KyThematicCategory gold(QStringLiteral("g"), QStringLiteral("Gold"));
    const KyThematicCategory mountains(QStringLiteral("m"), QStringLiteral("Berge"));

    {
        EnvironmentVariable customer("KY_MASTER_MODE", "0");
        EXPECT_EQ(registry.humanReadable(travel), QStringLiteral("Reisezeit"));
        QStringList texts = registry.toVisibleStringList(KyThematicCategorySet{travel, gold, mountains});
        texts.sort();
        EXPECT_EQ(texts, (QStringList{QStringLiteral("Berge"), QStringLiteral("Goldfolie"), QStringLiteral("Reisezeit")}));
    }
    {
        EnvironmentVariable master("KY_MASTER_MODE", "1");
        EXPECT_EQ(registry.humanReadable(mountains), QStringLiteral("Berge (Berge)"));
        EXPECT_EQ(registry.humanReadable(travel), QStringLiteral("Reisezeit (Reisen)"));
        EXPECT_EQ(KyThematicCategoryTranslationRegistry::instance()->humanReadable(gold), QStringLiteral("Gold (Gold)"));
    }
}

TEST(KyThematicCategoryTranslationRegistry, lookUpsRunWhileFilesAreReadAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("themes_de_main.ts"));
    const QByteArray first = tsFile("de", {{"Reisen", "Urlaub"}});
    const QByteArray second = tsFile("de", {{"Reisen", "Fernweh"}, {"Meer", "See"}});
    ASSERT_TRUE(writeFile(path, first));
    FolderRegistry registry(dir.path());

    std::atomic<bool> stop{false};
    std::atomic<int> unexpected{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i) {
        readers.emplace_back([&] {
            while (!stop.load()) {
                const QString text = registry.translate(QStringLiteral("Reisen"), german);
                if (text != QStringLiteral("Urlaub") && text != QStringLiteral("Fernweh"))
                    ++unexpected;
            }
        });
    }
    for (int round = 0; round < 40; ++round) {
        ASSERT_TRUE(writeFile(path, round % 2 ? first : second));
        registry.readChangedFiles({path});
        // Each re-read adds a locale of its own, so the outer table grows too.
        registry.addTranslations(QStringLiteral("x%1_DE").arg(round), {{QStringLiteral("a"), QStringLiteral("b")}});
    }
    stop = true;
    for (std::thread &reader : readers)
        reader.join();
    EXPECT_EQ(unexpected.load(), 0);
}

} // namespace
