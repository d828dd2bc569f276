#include "KySpellChecker.h"

#include "KyHunSpell.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {
const QChar kSoftHyphen(0x00AD);

// Scanned by hand rather than with the regular expression: a match object
// per word cost a third of what hunspell itself needs for a word, and every
// text area is checked on each key press. Calls visit(start, length,
// hasSoftHyphen) for every word in text order.
template <typename Visit>
void forEachWord(const QString &text, Visit visit)
{
    const int size = text.size();
    const QChar *chars = text.constData();
    // The code point at i and its length in UTF-16 units.
    const auto codePointAt = [chars, size](int i, int *length) -> uint {
        if (chars[i].isHighSurrogate() && i + 1 < size && chars[i + 1].isLowSurrogate()) {
            *length = 2;
            return QChar::surrogateToUcs4(chars[i], chars[i + 1]);
        }
        *length = 1;
        return chars[i].unicode();
    };
    const auto isWordCharacter = [](uint codePoint) {
        return codePoint == '_' || QChar::isLetterOrNumber(codePoint);
    };

    int i = 0;
    while (i < size) {
        int length = 1;
        if (!isWordCharacter(codePointAt(i, &length))) {
            i += length;
            continue;
        }
        // A word starts with a word character and runs through word
        // characters and soft hyphens; soft hyphens at its end are no part
        // of it (the boundary lies before them).
        const int start = i;
        int end = i + length;
        bool hasSoftHyphen = false;
        i = end;
        while (i < size) {
            if (chars[i] == kSoftHyphen) {
                ++i;
                continue;
            }
            if (!isWordCharacter(codePointAt(i, &length)))
                break;
            hasSoftHyphen = hasSoftHyphen || i != end;
            i += length;
            end = i;
        }
        visit(start, end - start, hasSoftHyphen);
        i = end;
    }
}
} // namespace

KySpellChecker::KySpellChecker() = default;

KySpellChecker::KySpellChecker(const KySpellChecker &other) = default;

KySpellChecker &KySpellChecker::operator=(const KySpellChecker &other) = default;

KySpellChecker::~KySpellChecker() = default;

KySpellChecker *KySpellChecker::instance()
{
    // A function-local static is made once, and other threads wait for it.
    static KySpellChecker *const checker = new KyHunSpell;
    return checker;
}

bool KySpellChecker::isWrong(int position, QTextDocument *document)
{
    if (!document)
        return false;
    const QList<KySpellCheckerPosition> wrong = wrongWords(document->toPlainText(), document);
    return std::any_of(wrong.cbegin(), wrong.cend(),
                       [position](const KySpellCheckerPosition &word) { return word.contains(position); });
}

QStringList KySpellChecker::suggest(const QTextCursor &cursor, QTextDocument *document)
{
    return suggest(cursor.selectedText(), document);
}

void KySpellChecker::updateDictionary()
{
}

QList<KySpellCheckerPosition> KySpellChecker::wrongWords(const QString &text, QTextDocument *document)
{
    QList<KySpellCheckerPosition> wrong;
    forEachWord(text, [&](int start, int length, bool hasSoftHyphen) {
        // Most words need no cleaning and are handed over without a copy;
        // the text outlives the call.
        QString word = QString::fromRawData(text.constData() + start, length);
        if (hasSoftHyphen)
            word = word.remove(kSoftHyphen);
        if (!spell(word, document))
            wrong.append(KySpellCheckerPosition(start, length));
    });
    return wrong;
}

QList<KySpellCheckerPosition> KySpellChecker::words(const QString &text)
{
    QList<KySpellCheckerPosition> found;
    forEachWord(text, [&found](int start, int length, bool) { found.append(KySpellCheckerPosition(start, length)); });
    return found;
}
