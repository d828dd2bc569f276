#pragma once

#include "KySpellCheckerPosition.h"
#include "kymodelbase_export.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTextCursor;
class QTextDocument;

// The program's spell checker: finds the words of a text and asks the
// concrete checker about each. There is one process-wide checker (instance),
// which may be asked from any thread.
class KYMODELBASE_EXPORT KySpellChecker
{
public:
    static KySpellChecker *instance();

    // True when some misspelt word of the document's plain text covers the
    // index (the index just behind a word counts).
    bool isWrong(int position, QTextDocument *document);

    virtual bool spell(const QString &word, QTextDocument *document) = 0;
    // The suggestions for the cursor's selected text.
    virtual QStringList suggest(const QTextCursor &cursor, QTextDocument *document);
    virtual QStringList suggest(const QString &word, QTextDocument *document) = 0;
    virtual void addWord(const QString &word) = 0;
    virtual void ignoreWord(const QString &word, QTextDocument *document) = 0;
    virtual bool enabled() const = 0;
    virtual QString version() const = 0;
    virtual void updateDictionary();
    // The misspelt words of the text in text order. Soft hyphens inside a
    // word are not shown to the checker but are counted in the position.
    virtual QList<KySpellCheckerPosition> wrongWords(const QString &text, QTextDocument *document);

    // The words of a text: what the pattern \b([\w<soft hyphen>]+)\b with
    // Unicode properties matches (\w being letters, numbers and the
    // underscore), soft hyphens kept inside a word.
    static QList<KySpellCheckerPosition> words(const QString &text);

protected:
    KySpellChecker();
    KySpellChecker(const KySpellChecker &other);
    KySpellChecker &operator=(const KySpellChecker &other);
    virtual ~KySpellChecker();
};
