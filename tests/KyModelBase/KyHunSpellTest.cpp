#include "KyFileHandler.h"
#include "KyHunSpell.h"
#include "KySpellingTestFolders.h"
#include "KyTestSupport.h"
#include "KyTextSettings.h"

#include <QElapsedTimer>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <thread>

namespace {

const QChar kHyphenMark(0x00AD);

// Opens the protected parts and makes a checker that tests may own.
class TestHunSpell : public KyHunSpell
{
public:
    ~TestHunSpell() override = default;
    using KyHunSpell::hunSpell;
    using KyHunSpell::localWordsFile;
};

using Positions = QList<KySpellCheckerPosition>;

// A tiny English dictionary installed as the only one, chosen in the text
// settings with spell checking on. The settings are the process-wide object,
// so what a test changes there is put back afterwards.
class KyHunSpellTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_previousDictionary = settings()->spellCheckingDictionary();
        m_previousSpellChecking = settings()->spellChecking();
        m_folders.writeConfiguration(QString());
        useDictionary(m_folders.install(QStringLiteral("tiny_en"), QStringLiteral("en_US")));
    }

    void TearDown() override
    {
        settings()->setForceSuppressSpellChecking(false);
        settings()->setSpellCheckingDictionary(m_previousDictionary);
        settings()->setSpellChecking(m_previousSpellChecking);
    }

    static KyTextSettings *settings() { return KyTextSettings::instance(); }

    static void useDictionary(const QString &path)
    {
        settings()->setSpellCheckingDictionary(path);
        settings()->setSpellChecking(true);
    }

    KySpellingTestFolders m_folders;
    QString m_previousDictionary;
    bool m_previousSpellChecking = true;
};

TEST_F(KyHunSpellTest, WrongWordsReportsUnknownWordsWhereTheyStand)
{
    struct Case
    {
        const char *name;
        QString text;
        Positions expected;
    };
    const Case cases[] = {
        {"all known, punctuation never checked", QStringLiteral("word, text."), {}},
        {"first word wrong", QStringLiteral("wrod, text."), {KySpellCheckerPosition(0, 4)}},
        {"second word wrong", QStringLiteral("word, txet."), {KySpellCheckerPosition(6, 4)}},
        {"two wrong words in text order", QStringLiteral("txet word wrod"),
         {KySpellCheckerPosition(0, 4), KySpellCheckerPosition(10, 4)}},
        {"soft hyphen is not shown to the dictionary", QStringLiteral("spe") + kHyphenMark + QStringLiteral("ll check"),
         {}},
        {"soft hyphen counts in the position", QStringLiteral("a spe") + kHyphenMark + QStringLiteral("lx"),
         {KySpellCheckerPosition(2, 6)}},
        {"only blanks and punctuation", QStringLiteral(" ... ,; "), {}},
    };
    TestHunSpell checker;
    ASSERT_TRUE(checker.enabled());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checker.wrongWords(c.text, nullptr), c.expected);
    }
}

TEST_F(KyHunSpellTest, WordsTravelInTheDictionarysOwnEncoding)
{
    // This dictionary is ISO 8859-1: handed over as UTF-8, every word with an
    // umlaut or sharp s would be unknown, and suggestions would come back
    // garbled.
    useDictionary(m_folders.install(QStringLiteral("latin1_de"), QStringLiteral("de_DE")));
    TestHunSpell checker;
    for (const QString &word : {QStringLiteral("Größe"), QStringLiteral("Straße"), QStringLiteral("Äpfel"),
                                QStringLiteral("grün"), QStringLiteral("Haus")}) {
        SCOPED_TRACE(qPrintable(word));
        EXPECT_TRUE(checker.spell(word, nullptr));
    }
    EXPECT_FALSE(checker.spell(QStringLiteral("Gröse"), nullptr));
    EXPECT_TRUE(checker.suggest(QStringLiteral("Gröse"), nullptr).contains(QStringLiteral("Größe")));
    EXPECT_EQ(checker.wrongWords(QStringLiteral("Die Größe"), nullptr), Positions{KySpellCheckerPosition(0, 3)});
}

TEST_F(KyHunSpellTest, RealDictionariesJudgeRealText)
{
    struct Case
    {
        const char *dictionary;
        QString text;
        Positions expected;
        QString misspelt;
        QString suggestion;
    };
    const Case cases[] = {
        {"/usr/share/hunspell/de_DE.dic", QStringLiteral("Die Größe der Straße ist schön, das Hauz nicht."),
         {KySpellCheckerPosition(36, 4)}, QStringLiteral("Hauz"), QStringLiteral("Haus")},
        {"/usr/share/hunspell/en_US.dic", QStringLiteral("We recieve the house."), {KySpellCheckerPosition(3, 7)},
         QStringLiteral("recieve"), QStringLiteral("receive")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dictionary);
        ASSERT_TRUE(QFileInfo::exists(QString::fromLatin1(c.dictionary)));
        useDictionary(QString::fromLatin1(c.dictionary));
        TestHunSpell checker;
        EXPECT_EQ(checker.wrongWords(c.text, nullptr), c.expected);
        EXPECT_TRUE(checker.suggest(c.misspelt, nullptr).contains(c.suggestion));
    }
}

TEST_F(KyHunSpellTest, IgnoredWordsLastForTheCheckerAddedWordsForLaterRunsToo)
{
    TestHunSpell checker;
    checker.ignoreWord(QStringLiteral("wrod"), nullptr);
    checker.addWord(QStringLiteral("txet"));
    EXPECT_TRUE(checker.spell(QStringLiteral("wrod"), nullptr));
    EXPECT_TRUE(checker.spell(QStringLiteral("txet"), nullptr));

    // Rebuilding the dictionary keeps both.
    checker.updateDictionary();
    EXPECT_TRUE(checker.spell(QStringLiteral("wrod"), nullptr));
    EXPECT_TRUE(checker.spell(QStringLiteral("txet"), nullptr));

    EXPECT_TRUE(checker.localWordsFile().absoluteFilePath().startsWith(m_folders.config()));
    EXPECT_EQ(KyFileHandler::readTextFile(checker.localWordsFile().absoluteFilePath()),
              QStringList{QStringLiteral("txet")});

    // A later run knows the added word from the list but not the ignored one.
    TestHunSpell later;
    EXPECT_TRUE(later.spell(QStringLiteral("txet"), nullptr));
    EXPECT_FALSE(later.spell(QStringLiteral("wrod"), nullptr));
}

TEST_F(KyHunSpellTest, SwitchedOffFindsNothingButStillSuggests)
{
    TestHunSpell checker;
    const QString text = QStringLiteral("wrod text");
    ASSERT_FALSE(checker.wrongWords(text, nullptr).isEmpty());

    settings()->setForceSuppressSpellChecking(true);
    EXPECT_TRUE(checker.wrongWords(text, nullptr).isEmpty());
    settings()->setForceSuppressSpellChecking(false);

    settings()->setSpellChecking(false);
    EXPECT_TRUE(checker.wrongWords(text, nullptr).isEmpty());
    EXPECT_TRUE(checker.suggest(QStringLiteral("wrod"), nullptr).contains(QStringLiteral("word")));
}

TEST_F(KyHunSpellTest, WithTheFeatureOffTheInstallationCheckerAcceptsEverything)
{
    m_folders.writeConfiguration(QStringLiteral("enabled=\"false\""));
    TestHunSpell checker;
    EXPECT_FALSE(checker.enabled());
    EXPECT_EQ(checker.version(), QString());
    EXPECT_TRUE(checker.spell(QStringLiteral("wrod"), nullptr));
    EXPECT_TRUE(checker.suggest(QStringLiteral("wrod"), nullptr).isEmpty());

    m_folders.writeConfiguration(QString());
    EXPECT_EQ(TestHunSpell().version(), QStringLiteral("Hunspell Version 1.7.0"));
}

TEST_F(KyHunSpellTest, DocumentPositionsAndSelectionsReachTheChecker)
{
    TestHunSpell checker;
    QTextDocument document(QStringLiteral("word wrod"));
    struct Case
    {
        int position;
        bool wrong;
    };
    for (const Case &c : {Case{0, false}, Case{4, false}, Case{5, true}, Case{9, true}}) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(checker.isWrong(c.position, &document), c.wrong);
    }

    QTextCursor cursor(&document);
    cursor.setPosition(5);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    EXPECT_TRUE(checker.suggest(cursor, &document).contains(QStringLiteral("word")));
}

TEST_F(KyHunSpellTest, UnusableDictionariesAreReportedWithoutABlockingBoxAndSwitchCheckingOff)
{
    struct Case
    {
        const char *name;
        QString dictionary;
        QString expectedMessage;
    };
    const QString missing = m_folders.international(QStringLiteral("xx_XX.dic"));
    const QString notEndingInDic = m_folders.international(QStringLiteral("words.txt"));
    const QString broken = m_folders.install(QStringLiteral("broken"), QStringLiteral("broken"));
    const Case cases[] = {
        {"missing files", missing,
         QStringLiteral("Die Wörterbuchdateien %1 und %2 sind nicht vorhanden.")
             .arg(missing, m_folders.international(QStringLiteral("xx_XX.aff")))},
        {"the affix path of a path not ending in dic is the path itself", notEndingInDic,
         QStringLiteral("Die Wörterbuchdateien %1 und %1 sind nicht vorhanden.").arg(notEndingInDic)},
        {"no word count in the first line", broken,
         QStringLiteral("Die Datei %1 ist keine gültige Wörterbuchdatei.").arg(broken)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        useDictionary(m_folders.install(QStringLiteral("tiny_en"), QStringLiteral("en_US")));
        ASSERT_TRUE(settings()->spellChecking());
        settings()->setSpellCheckingDictionary(c.dictionary);

        KyTest::MessageCapture messages;
        TestHunSpell checker;
        // Under the test runner a modal box would block right here.
        EXPECT_EQ(checker.hunSpell(), nullptr);
        EXPECT_FALSE(settings()->spellChecking());
        EXPECT_TRUE(checker.spell(QStringLiteral("wrod"), nullptr));
        // Told from the event loop, once the checker's lock is free.
        EXPECT_TRUE(KyTest::waitUntil(
            [&] { return messages.warnings().join(QLatin1Char('\n')).contains(c.expectedMessage); }, 5000))
            << qPrintable(messages.warnings().join(QLatin1Char('\n')));
    }
}

namespace {
std::function<void(const QString &)> onMessage;
void forwardMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (onMessage)
        onMessage(message);
}
} // namespace

// In the program the warning is a modal box in the GUI thread. The message
// handler stands in for it: while the user reads the box, a background check
// must still get at the checker instead of waiting for the box to close.
TEST_F(KyHunSpellTest, BackgroundChecksGoOnWhileTheUserIsToldOfAMissingDictionary)
{
    settings()->setSpellCheckingDictionary(m_folders.international(QStringLiteral("xx_XX.dic")));
    TestHunSpell checker;
    std::future<void> background;
    std::atomic<int> told{0};
    bool backgroundGotThrough = false;
    onMessage = [&](const QString &message) {
        if (!message.contains(QStringLiteral("nicht vorhanden")) || told++ > 0)
            return;
        background = std::async(std::launch::async, [&checker] { checker.updateDictionary(); });
        backgroundGotThrough = background.wait_for(std::chrono::seconds(3)) == std::future_status::ready;
    };
    const QtMessageHandler previous = qInstallMessageHandler(forwardMessage);

    EXPECT_EQ(checker.hunSpell(), nullptr);
    KyTest::waitUntil([&] { return told > 0; }, 5000);

    qInstallMessageHandler(previous);
    onMessage = nullptr;
    if (background.valid())
        background.wait();
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(backgroundGotThrough);
}

TEST_F(KyHunSpellTest, BackgroundThreadsGetTheMessageAsALogLine)
{
    settings()->setSpellCheckingDictionary(m_folders.international(QStringLiteral("xx_XX.dic")));
    KyTest::MessageCapture messages;
    bool available = true;
    std::thread background([&available] {
        available = KyHunSpell::dictonariesAvailable(QStringLiteral("/nonexistent/a.dic"),
                                                     QStringLiteral("/nonexistent/a.aff"));
    });
    background.join();
    EXPECT_FALSE(available);
    EXPECT_TRUE(messages.warnings().join(QLatin1Char('\n')).contains(QStringLiteral("/nonexistent/a.aff")));
}

TEST_F(KyHunSpellTest, BackgroundChecksRunWhileTheGuiIgnoresWordsAndReloads)
{
    TestHunSpell checker;
    const QString text = QStringLiteral("the wrod text");
    const Positions expected{KySpellCheckerPosition(4, 4)};
    std::atomic<bool> stop{false};
    std::atomic<int> mismatches{0};
    std::atomic<int> rounds{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&] {
            while (!stop) {
                if (checker.wrongWords(text, nullptr) != expected)
                    ++mismatches;
                ++rounds;
            }
        });
    }
    // The set grows (and rehashes) all the while the workers look words up.
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; (i < 20000 || rounds < 2000) && timer.elapsed() < 10000; ++i) {
        checker.ignoreWord(QStringLiteral("unrelated%1").arg(i), nullptr);
        if (i % 5000 == 0)
            checker.updateDictionary();
    }
    stop = true;
    for (std::thread &worker : workers)
        worker.join();
    EXPECT_EQ(mismatches, 0);
    EXPECT_GE(rounds, 2000);

    checker.ignoreWord(QStringLiteral("wrod"), nullptr);
    EXPECT_TRUE(checker.wrongWords(text, nullptr).isEmpty());
}

// Run in a fresh process (the death-test machinery starts one), so that
// the threads really meet at the creation of the checker.
TEST_F(KyHunSpellTest, EveryThreadGetsTheOneProcessWideChecker)
{
    const std::string previousStyle = testing::FLAGS_gtest_death_test_style;
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    const auto askFromThreads = [] {
        std::vector<KySpellChecker *> seen(8, nullptr);
        std::vector<std::thread> threads;
        for (size_t i = 0; i < seen.size(); ++i)
            threads.emplace_back([&seen, i] { seen[i] = KySpellChecker::instance(); });
        for (std::thread &thread : threads)
            thread.join();
        const bool oneChecker = std::all_of(seen.cbegin(), seen.cend(),
                                            [&seen](KySpellChecker *checker) { return checker == seen.front(); });
        return oneChecker && dynamic_cast<KyHunSpell *>(seen.front()) && seen.front()->enabled()
               && seen.front()->wrongWords(QStringLiteral("word wrod"), nullptr)
                      == Positions{KySpellCheckerPosition(5, 4)};
    };
    EXPECT_EXIT(std::exit(askFromThreads() ? 0 : 1), testing::ExitedWithCode(0), "");
    testing::FLAGS_gtest_death_test_style = previousStyle;
}

} // namespace
