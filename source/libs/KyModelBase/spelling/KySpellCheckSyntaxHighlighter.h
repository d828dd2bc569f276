#pragma once

#include "kymodelbase_export.h"

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;

// Marks the misspelt words of a text document while it is edited. The mark
// is carried as two user properties of the character format (underline
// style and underline colour); how they are drawn is up to the view.
class KYMODELBASE_EXPORT KySpellCheckSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    // The spell-check underline style of QTextCharFormat, stored under the
    // user-property base so that Qt's own painting leaves it alone.
    static constexpr int UnderlineStyleProperty = QTextFormat::UserProperty + QTextFormat::TextUnderlineStyle;
    static constexpr int UnderlineColorProperty = QTextFormat::UserProperty + QTextFormat::TextUnderlineColor;

    explicit KySpellCheckSyntaxHighlighter(QTextDocument *document);
    ~KySpellCheckSyntaxHighlighter() override;

    // Re-highlights the whole document when the value changes.
    void setEnabled(bool enabled);
    bool isEnabled() const;

protected:
    void highlightBlock(const QString &text) override;

private:
    QTextCharFormat m_misspelledFormat;
    bool m_enabled = true;
};
