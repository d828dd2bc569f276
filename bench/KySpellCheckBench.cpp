// Spell checking a German text through the suite's checker against a bare
// hunspell loop over the same words, in the same run and with the same
// dictionary. The checker (word finding, encoding, locking, settings) should
// add at most 20 % on top. Besides the medians, the summary gives the best of
// alternating rounds, which a busy machine disturbs far less.
//
//   scripts/build.sh KySpellCheckBench
//   build/bin/KySpellCheckBench

#include "KySpellChecker.h"
#include "KyTextSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <hunspell.hxx>

#include "KyBenchMedianReporter.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWords = 10000;
// Every this many words one is misspelt by swapping two letters.
constexpr int kMisspeltEvery = 40;
const char *const kDictionary = "/usr/share/hunspell/de_DE.dic";
const char *const kAffixes = "/usr/share/hunspell/de_DE.aff";

// Plain words of the dictionary itself (flags cut off), picked by a fixed
// linear congruential sequence, with punctuation as running text has it and
// one word in kMisspeltEvery misspelt.
QString makeText()
{
    QFile file(QString::fromLatin1(kDictionary));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QStringList entries;
    file.readLine(); // the word count
    while (!file.atEnd()) {
        const QString entry = QString::fromUtf8(file.readLine()).trimmed().section(QLatin1Char('/'), 0, 0);
        // Only words of letters: the dictionary also lists abbreviations
        // and forms with dots or digits.
        static const QRegularExpression letters(QStringLiteral("^\\p{L}{2,}$"));
        if (letters.match(entry).hasMatch())
            entries.append(entry);
    }
    if (entries.isEmpty())
        return QString();

    // Some entries are only parts of compounds; running text holds whole
    // words, so only those the dictionary accepts on their own are taken.
    Hunspell hunspell(kAffixes, kDictionary);
    QString text;
    quint32 state = 12345;
    for (int i = 0; i < kWords; ++i) {
        QString word;
        do {
            state = state * 1664525u + 1013904223u;
            word = entries.at(int(state % quint32(entries.size())));
        } while (!hunspell.spell(word.toStdString()));
        if (i % kMisspeltEvery == kMisspeltEvery - 1 && word.size() > 3) {
            const QChar second = word.at(1);
            word[1] = word.at(2);
            word[2] = second;
        }
        text += word;
        text += (i % 12 == 11) ? QStringLiteral(". ") : (i % 5 == 4 ? QStringLiteral(", ") : QStringLiteral(" "));
    }
    return text;
}

const QString &text()
{
    static const QString value = makeText();
    return value;
}

// The words as the bare loop gets them: split beforehand, already UTF-8
// (the dictionary's encoding).
const std::vector<std::string> &bareWords()
{
    static const std::vector<std::string> words = [] {
        std::vector<std::string> result;
        static const QRegularExpression word(QStringLiteral("\\b\\w+\\b"),
                                             QRegularExpression::UseUnicodePropertiesOption);
        QRegularExpressionMatchIterator matches = word.globalMatch(text());
        while (matches.hasNext())
            result.push_back(matches.next().captured(0).toStdString());
        return result;
    }();
    return words;
}

void bareHunspell(benchmark::State &state)
{
    Hunspell hunspell(kAffixes, kDictionary);
    const std::vector<std::string> &words = bareWords();
    for (auto _ : state) {
        int wrong = 0;
        for (const std::string &word : words)
            wrong += hunspell.spell(word) ? 0 : 1;
        benchmark::DoNotOptimize(wrong);
    }
    state.SetLabel(std::to_string(words.size()) + " words");
}

void suiteChecker(benchmark::State &state)
{
    KySpellChecker *checker = KySpellChecker::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(checker->wrongWords(text(), nullptr).size());
    state.counters["wrong"] = double(checker->wrongWords(text(), nullptr).size());
}

BENCHMARK(bareHunspell)->Unit(benchmark::kMillisecond);
BENCHMARK(suiteChecker)->Unit(benchmark::kMillisecond);

} // namespace

// On a loaded machine the medians of the two runs drift apart by more than
// the figure sought; the best of many alternating rounds is the steadier
// measure of what each costs.
static void printBestOfAlternatingRounds()
{
    constexpr int kRounds = 40;
    Hunspell hunspell(kAffixes, kDictionary);
    KySpellChecker *checker = KySpellChecker::instance();
    const std::vector<std::string> &words = bareWords();
    qint64 bestBare = std::numeric_limits<qint64>::max();
    qint64 bestSuite = std::numeric_limits<qint64>::max();
    QElapsedTimer timer;
    for (int round = 0; round < kRounds; ++round) {
        timer.start();
        int wrong = 0;
        for (const std::string &word : words)
            wrong += hunspell.spell(word) ? 0 : 1;
        benchmark::DoNotOptimize(wrong);
        bestBare = std::min(bestBare, timer.nsecsElapsed());
        timer.start();
        benchmark::DoNotOptimize(checker->wrongWords(text(), nullptr).size());
        bestSuite = std::min(bestSuite, timer.nsecsElapsed());
    }
    std::printf("best of %d alternating rounds: bare hunspell %.2f ms, suite checker %.2f ms, checker adds %.1f %%\n",
                kRounds, bestBare / 1e6, bestSuite / 1e6, 100.0 * double(bestSuite - bestBare) / double(bestBare));
}

static void printOverhead(const KyBenchMedianReporter &reporter)
{
    const auto *bare = reporter.figures("bareHunspell");
    const auto *suite = reporter.figures("suiteChecker");
    if (!bare || !suite)
        return;
    std::printf("\nbare hunspell %.2f ms, suite checker %.2f ms for %d words\n", bare->milliseconds,
                suite->milliseconds, kWords);
    std::printf("checker adds %.1f %% on top of hunspell (target: at most 20 %%)\n",
                100.0 * (suite->milliseconds - bare->milliseconds) / bare->milliseconds);
    printBestOfAlternatingRounds();
}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (text().isEmpty()) {
        std::fprintf(stderr, "%s is missing: install hunspell-de-de\n", kDictionary);
        return 1;
    }
    // Folders of its own, so the run neither reads nor changes the user's
    // settings; the installed German dictionary is the only one.
    QTemporaryDir folders;
    QDir(folders.path()).mkpath(QStringLiteral("resources/international"));
    QFile::link(QString::fromLatin1(kDictionary), folders.filePath(QStringLiteral("resources/international/de_DE.dic")));
    QFile::link(QString::fromLatin1(kAffixes), folders.filePath(QStringLiteral("resources/international/de_DE.aff")));
    qputenv("KY_RESOURCE_DIR", folders.filePath(QStringLiteral("resources")).toLocal8Bit());
    qputenv("KY_CONFIG_DIR", folders.filePath(QStringLiteral("config")).toLocal8Bit());
    KyTextSettings::instance()->setSpellCheckingDictionary(QString::fromLatin1(kDictionary));
    KyTextSettings::instance()->setSpellChecking(true);
    if (!KySpellChecker::instance()->enabled() || KySpellChecker::instance()->wrongWords(text(), nullptr).isEmpty()) {
        std::fprintf(stderr, "the checker finds nothing: spell checking is not set up\n");
        return 1;
    }
    return kyRunBenchmarks(argc, argv, printOverhead);
}
