#include "KySpellCheckSyntaxHighlighter.h"

#include "KySpellChecker.h"
#include "KyTextSettings.h"

#include <QColor>
#include <QTextDocument>

KySpellCheckSyntaxHighlighter::KySpellCheckSyntaxHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
{
    m_misspelledFormat.setProperty(UnderlineStyleProperty, int(QTextCharFormat::SpellCheckUnderline));
    m_misspelledFormat.setProperty(UnderlineColorProperty, QColor(Qt::red));
}

KySpellCheckSyntaxHighlighter::~KySpellCheckSyntaxHighlighter() = default;

void KySpellCheckSyntaxHighlighter::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    rehighlight();
}

bool KySpellCheckSyntaxHighlighter::isEnabled() const
{
    return m_enabled;
}

void KySpellCheckSyntaxHighlighter::highlightBlock(const QString &text)
{
    if (!m_enabled || !KyTextSettings::instance()->spellChecking())
        return;
    const QList<KySpellCheckerPosition> wrong = KySpellChecker::instance()->wrongWords(text, document());
    for (const KySpellCheckerPosition &word : wrong)
        setFormat(word.start(), word.length(), m_misspelledFormat);
}
