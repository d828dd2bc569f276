#include "KySpellChecker.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QChar kSoftHyphen(0x00AD);

// The words as the defining pattern finds them.
QList<KySpellCheckerPosition> wordsByPattern(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("\\b([\\w") + kSoftHyphen + QStringLiteral("]+)\\b"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    QList<KySpellCheckerPosition> found;
    QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        found.append(KySpellCheckerPosition(match.capturedStart(0), match.capturedLength(0)));
    }
    return found;
}

std::string describe(const QList<KySpellCheckerPosition> &positions)
{
    std::string text;
    for (const KySpellCheckerPosition &position : positions)
        text += "(" + std::to_string(position.start()) + "," + std::to_string(position.length()) + ")";
    return text;
}

TEST(KySpellCheckerTest, FindsTheWordsTheWordPatternDefines)
{
    const QString shy = kSoftHyphen;
    struct Case
    {
        const char *name;
        QString text;
        QString expected; // the words joined by "|"
    };
    const Case cases[] = {
        {"words, punctuation and blanks", QStringLiteral("Haus, Baum. Weg!"), QStringLiteral("Haus|Baum|Weg")},
        {"umlauts and sharp s", QStringLiteral("Größe über Straße"), QStringLiteral("Größe|über|Straße")},
        {"digits and underscores belong to words", QStringLiteral("a_b 42 x2"), QStringLiteral("a_b|42|x2")},
        {"hyphen and apostrophe split words", QStringLiteral("E-Mail geht's"), QStringLiteral("E|Mail|geht|s")},
        {"soft hyphen inside a word", QStringLiteral("Rechtschreib") + shy + QStringLiteral("prüfung"),
         QStringLiteral("Rechtschreib") + shy + QStringLiteral("prüfung")},
        {"soft hyphens at the ends are no part of the word", shy + QStringLiteral("Wort") + shy + shy + QStringLiteral(" ") + shy,
         QStringLiteral("Wort")},
        {"letters beyond the basic plane", QStringLiteral("a") + QString::fromUcs4(U"\U0001D400") + QStringLiteral("b c"),
         QStringLiteral("a") + QString::fromUcs4(U"\U0001D400") + QStringLiteral("b|c")},
        {"emoji separate words", QStringLiteral("hi") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("du"),
         QStringLiteral("hi|du")},
        {"other scripts", QStringLiteral("Привет 世界 مرحبا"), QStringLiteral("Привет|世界|مرحبا")},
        {"nothing but separators", QStringLiteral(" ,.;- "), QString()},
        {"empty text", QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<KySpellCheckerPosition> words = KySpellChecker::words(c.text);
        EXPECT_EQ(describe(words), describe(wordsByPattern(c.text)));
        QStringList texts;
        for (const KySpellCheckerPosition &word : words)
            texts.append(c.text.mid(word.start(), word.length()));
        EXPECT_EQ(texts.join(QLatin1Char('|')).toStdString(), c.expected.toStdString());
    }
}

} // namespace
