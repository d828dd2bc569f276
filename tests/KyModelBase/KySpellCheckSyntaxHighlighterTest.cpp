#include "KySpellCheckSyntaxHighlighter.h"
#include "KySpellChecker.h"
#include "KySpellingTestFolders.h"
#include "KyTextSettings.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

class CountingHighlighter : public KySpellCheckSyntaxHighlighter
{
public:
    using KySpellCheckSyntaxHighlighter::KySpellCheckSyntaxHighlighter;
    int blocksHighlighted = 0;

protected:
    void highlightBlock(const QString &text) override
    {
        ++blocksHighlighted;
        KySpellCheckSyntaxHighlighter::highlightBlock(text);
    }
};

struct Mark
{
    int start;
    int length;
    bool operator==(const Mark &other) const { return start == other.start && length == other.length; }
};

void PrintTo(const Mark &mark, std::ostream *os)
{
    *os << "(" << mark.start << ", " << mark.length << ")";
}

// The spans of the first block that carry the misspelling properties.
std::vector<Mark> marks(const QTextDocument &document)
{
    std::vector<Mark> found;
    for (const QTextLayout::FormatRange &range : document.firstBlock().layout()->formats()) {
        if (range.format.intProperty(KySpellCheckSyntaxHighlighter::UnderlineStyleProperty)
                == QTextCharFormat::SpellCheckUnderline
            && range.format.colorProperty(KySpellCheckSyntaxHighlighter::UnderlineColorProperty) == QColor(Qt::red))
            found.push_back({range.start, range.length});
    }
    return found;
}

// The process-wide checker over a tiny English dictionary.
class KySpellCheckSyntaxHighlighterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_previousDictionary = settings()->spellCheckingDictionary();
        m_folders.writeConfiguration(QString());
        settings()->setSpellCheckingDictionary(m_folders.install(QStringLiteral("tiny_en"), QStringLiteral("en_US")));
        settings()->setSpellChecking(true);
        KySpellChecker::instance()->updateDictionary();
        ASSERT_TRUE(KySpellChecker::instance()->enabled());
    }

    void TearDown() override
    {
        settings()->setSpellCheckingDictionary(m_previousDictionary);
        KySpellChecker::instance()->updateDictionary();
    }

    static KyTextSettings *settings() { return KyTextSettings::instance(); }

    KySpellingTestFolders m_folders;
    QString m_previousDictionary;
};

TEST_F(KySpellCheckSyntaxHighlighterTest, MarksTheMisspeltWordsOfEachBlock)
{
    QTextDocument document(QStringLiteral("the wrod and text txet"));
    KySpellCheckSyntaxHighlighter highlighter(&document);
    // The first highlighting is queued.
    QCoreApplication::processEvents();
    // "and" is not in the tiny dictionary either.
    EXPECT_EQ(marks(document), (std::vector<Mark>{{4, 4}, {9, 3}, {18, 4}}));
}

TEST_F(KySpellCheckSyntaxHighlighterTest, SwitchingRehighlightsOnlyOnAChange)
{
    QTextDocument document(QStringLiteral("the wrod"));
    CountingHighlighter highlighter(&document);
    highlighter.rehighlight();
    ASSERT_EQ(marks(document), (std::vector<Mark>{{4, 4}}));

    const int before = highlighter.blocksHighlighted;
    highlighter.setEnabled(true);
    EXPECT_EQ(highlighter.blocksHighlighted, before);

    highlighter.setEnabled(false);
    EXPECT_GT(highlighter.blocksHighlighted, before);
    EXPECT_TRUE(marks(document).empty());

    highlighter.setEnabled(true);
    EXPECT_EQ(marks(document), (std::vector<Mark>{{4, 4}}));
}

TEST_F(KySpellCheckSyntaxHighlighterTest, MarksNothingWhileSpellCheckingIsOff)
{
    QTextDocument document(QStringLiteral("the wrod"));
    KySpellCheckSyntaxHighlighter highlighter(&document);
    settings()->setForceSuppressSpellChecking(true);
    highlighter.rehighlight();
    settings()->setForceSuppressSpellChecking(false);
    EXPECT_TRUE(marks(document).empty());
}

} // namespace
