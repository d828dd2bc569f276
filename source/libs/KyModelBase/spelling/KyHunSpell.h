#pragma once

#include "KySpellChecker.h"
#include "kymodelbase_export.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QReadWriteLock>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>

#include <atomic>
#include <memory>
#include <string>

class Hunspell;
class QTextCodec;

// The spell checker over hunspell with the user's own word list
// ("mywords.txt" in the user dictionary folder). The hunspell object is built
// on first use from the dictionary the text settings name and dropped again by
// updateDictionary. Any thread may ask; the library itself is not thread-safe,
// so every use of it goes through one lock shared by all instances.
class KYMODELBASE_EXPORT KyHunSpell : public KySpellChecker
{
    Q_DECLARE_TR_FUNCTIONS(KyHunSpell)

public:
    KyHunSpell();
    // A copy builds its own hunspell object on first use; it keeps the
    // source's ignored words.
    KyHunSpell(const KyHunSpell &other);
    KyHunSpell &operator=(const KyHunSpell &other);

    bool spell(const QString &word, QTextDocument *document) override;
    using KySpellChecker::suggest;
    // Unlike spell, answers even while spell checking is switched off.
    QStringList suggest(const QString &word, QTextDocument *document) override;
    // Known from now on and, through the word list, in later runs.
    void addWord(const QString &word) override;
    // Counts as correct until the program ends; nothing is stored.
    void ignoreWord(const QString &word, QTextDocument *document) override;
    bool enabled() const override;
    QString version() const override;
    void updateDictionary() override;
    // Takes the library's lock once for the whole text rather than per word.
    QList<KySpellCheckerPosition> wrongWords(const QString &text, QTextDocument *document) override;

    // Both files exist and the dictionary starts with its word count. When
    // not, spell checking is switched off and the user is told through the
    // request layer (in the GUI thread from the event loop, after the call);
    // an unreadable dictionary fails silently.
    static bool dictonariesAvailable(const QString &dictionaryPath, const QString &affixPath);

protected:
    ~KyHunSpell() override;

    QFileInfo localWordsFile() const;
    // Built on first use; null while the dictionary files are unusable.
    Hunspell *hunSpell();

private:
    // Hunspell wants words in its dictionary's own encoding, which is not
    // always UTF-8 (older German dictionaries are ISO 8859-1).
    std::string encoded(const QString &word) const;
    void encodeInto(const QString &word, std::string &bytes) const;
    QString decoded(const std::string &word) const;
    bool isIgnored(const QString &word) const;

    static QRecursiveMutex myMutex;

    std::unique_ptr<Hunspell> m_hunspell;
    // Null for UTF-8, the common case that needs no codec.
    QTextCodec *m_codec = nullptr;
    bool m_enabled;
    // The context menu adds words in the GUI thread while background checks
    // read the set.
    mutable QReadWriteLock m_ignoredLock;
    QSet<QString> m_ignored;
    std::atomic<bool> m_anyIgnored{false};
    // Reused by spell under the lock: one allocation less per word.
    std::string m_wordBuffer;
};
