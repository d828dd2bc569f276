#include "KyTextFormat.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <gtest/gtest.h>

namespace {

KyTextFormat storedFormat()
{
    KyTextFormat format;
    format.setFontFamily(QStringLiteral("Stored Family"));
    format.setFontPointSize(18);
    format.setLetterSpacing(KyTextFormat::fromBrokenQtPoints(3));
    format.setIndentMargin(KyDistance(12));
    format.setOutlineConfig(KyOutlineConfig(QColor(Qt::red), KyDistance(5)));
    format.setFGColor(QColor(Qt::blue));
    return format;
}

void setWholeDocument(QTextDocument &document, const QTextCharFormat &change)
{
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(change);
}

double rootMargin(QTextDocument &document)
{
    return document.rootFrame()->frameFormat().doubleProperty(QTextFormat::FrameMargin);
}

TEST(KyDocumentTextFormatTest, BindingPushesFontSpacingPaddingAndOutlineIntoTheDocument)
{
    QTextDocument document(QStringLiteral("Some text"));
    const KyTextFormat bound(&document, storedFormat());

    EXPECT_EQ(document.defaultFont().family(), QStringLiteral("Stored Family"));
    EXPECT_EQ(document.defaultFont().pointSize(), 18);
    EXPECT_DOUBLE_EQ(document.defaultFont().letterSpacing(), 3.0);
    EXPECT_DOUBLE_EQ(rootMargin(document), 12.0);
    const QTextCharFormat first = QTextCursor(&document).charFormat();
    EXPECT_DOUBLE_EQ(first.doubleProperty(QTextFormat::FontLetterSpacing), 3.0);
    EXPECT_EQ(first.textOutline(), KyOutlineConfig(QColor(Qt::red), KyDistance(5)).createPen());

    EXPECT_EQ(bound, storedFormat()) << "the document now answers with the same values";
    EXPECT_EQ(bound.fgColor(), QColor(Qt::blue));
}

TEST(KyDocumentTextFormatTest, HorizontalPaddingIsTheRoundedRootFrameMargin)
{
    QTextDocument document;
    KyTextFormat bound(&document, KyTextFormat());
    EXPECT_TRUE(bound.setIndentMargin(KyDistance(27.6)));
    EXPECT_DOUBLE_EQ(rootMargin(document), 28.0);
    EXPECT_EQ(bound.indentMargin(), KyDistance(28));
    EXPECT_FALSE(bound.setIndentMargin(KyDistance(28.3)));
    EXPECT_FALSE(bound.setIndentMargin(KyDistance(28)));
    EXPECT_TRUE(bound.setIndentMargin(KyDistance(2)));
    EXPECT_DOUBLE_EQ(document.rootFrame()->frameFormat().leftMargin(), 2.0);
    EXPECT_DOUBLE_EQ(document.rootFrame()->frameFormat().bottomMargin(), 2.0);
}

TEST(KyDocumentTextFormatTest, LetterSpacingIsTheLargerOfFirstCharacterAndDefaultFont)
{
    const struct
    {
        double firstCharacter;
        double defaultFont;
        double expected;
    } cases[] = {{4, 2, 4}, {1, 2, 2}, {3, 3, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.firstCharacter);
        QTextDocument document(QStringLiteral("abc"));
        const KyTextFormat bound(&document, KyTextFormat());
        QTextCharFormat spacing;
        spacing.setProperty(QTextFormat::FontLetterSpacing, c.firstCharacter);
        setWholeDocument(document, spacing);
        QFont font = document.defaultFont();
        font.setLetterSpacing(QFont::AbsoluteSpacing, c.defaultFont);
        document.setDefaultFont(font);
        EXPECT_EQ(bound.letterSpacing(), KyTextFormat::fromBrokenQtPoints(c.expected));
    }
}

TEST(KyDocumentTextFormatTest, SettingLetterSpacingWritesCharactersAndDefaultFont)
{
    QTextDocument document(QStringLiteral("abc"));
    KyTextFormat bound(&document, KyTextFormat());
    EXPECT_TRUE(bound.setLetterSpacing(KyTextFormat::fromBrokenQtPoints(5)));
    EXPECT_FALSE(bound.setLetterSpacing(KyTextFormat::fromBrokenQtPoints(5)));
    QTextCursor last(&document);
    last.movePosition(QTextCursor::End);
    EXPECT_DOUBLE_EQ(last.charFormat().doubleProperty(QTextFormat::FontLetterSpacing), 5.0);
    EXPECT_EQ(last.charFormat().intProperty(QTextFormat::FontLetterSpacingType), int(QFont::AbsoluteSpacing));
    EXPECT_DOUBLE_EQ(document.defaultFont().letterSpacing(), 5.0);
    EXPECT_EQ(document.defaultFont().letterSpacingType(), QFont::AbsoluteSpacing);
}

TEST(KyDocumentTextFormatTest, OutlineComesFromTheFirstCharacterOrTheStoredValue)
{
    const KyOutlineConfig stored(QColor(Qt::red), KyDistance(5));
    KyTextFormat format;
    format.setOutlineConfig(stored);

    QTextDocument document;
    const KyTextFormat bound(&document, format);
    EXPECT_EQ(bound.outlineConfig(), stored) << "empty document";

    QTextCursor(&document).insertText(QStringLiteral("plain"), QTextCharFormat());
    EXPECT_EQ(bound.outlineConfig(), KyOutlineConfig()) << "first character without outline";

    QTextCharFormat thin;
    thin.setTextOutline(QPen(QColor(Qt::blue), 0));
    setWholeDocument(document, thin);
    EXPECT_EQ(bound.outlineConfig(), stored) << "outline pen of width 0";

    QTextCharFormat wide;
    wide.setTextOutline(QPen(QColor(Qt::green), 3.5));
    setWholeDocument(document, wide);
    EXPECT_EQ(bound.outlineConfig(), KyOutlineConfig(QColor(Qt::green), KyDistance(3.5)));
}

TEST(KyDocumentTextFormatTest, SettingTheOutlineReportsWhetherThePenChanged)
{
    QTextDocument document(QStringLiteral("abc"));
    KyTextFormat bound(&document, KyTextFormat());
    const KyOutlineConfig outline(QColor(Qt::green), KyDistance(4));
    EXPECT_TRUE(bound.setOutlineConfig(outline));
    EXPECT_FALSE(bound.setOutlineConfig(outline));
    EXPECT_EQ(bound.outlineConfig(), outline);
    EXPECT_EQ(QTextCursor(&document).charFormat().textOutline(), outline.createPen());
}

TEST(KyDocumentTextFormatTest, SetFontWritesOnlyTheDocument)
{
    QTextDocument document(QStringLiteral("abc"));
    KyTextFormat bound(&document, storedFormat());
    EXPECT_FALSE(bound.setFont(document.defaultFont()));

    QFont other = document.defaultFont();
    other.setPointSize(31);
    EXPECT_TRUE(bound.setFont(other));
    EXPECT_EQ(document.defaultFont().pointSize(), 31);

    // Unbound, the record answers from its stored fields, which kept 18 pt.
    bound.setDocument(nullptr);
    EXPECT_EQ(bound.font().pointSize(), 18);
}

TEST(KyDocumentTextFormatTest, RebindingWritesNothingAndReadsTheNewDocument)
{
    QTextDocument first(QStringLiteral("first"));
    QTextDocument second(QStringLiteral("second"));
    QFont secondFont(QStringLiteral("Second Family"), 9);
    second.setDefaultFont(secondFont);
    const double secondMargin = rootMargin(second);

    KyTextFormat bound(&first, storedFormat());
    bound.setDocument(&second);
    EXPECT_EQ(second.defaultFont(), secondFont);
    EXPECT_DOUBLE_EQ(rootMargin(second), secondMargin);
    EXPECT_EQ(first.defaultFont().pointSize(), 18);
    EXPECT_EQ(bound.font(), secondFont);

    // A plain format ignores the call.
    KyTextFormat plain = storedFormat();
    plain.setDocument(&second);
    EXPECT_EQ(plain.font().pointSize(), 18);
    EXPECT_EQ(second.defaultFont(), secondFont);
}

TEST(KyDocumentTextFormatTest, DetachedFormatHoldsTheDocumentValuesAndLeavesTheDocumentAlone)
{
    QTextDocument document(QStringLiteral("abc"));
    const KyTextFormat bound(&document, storedFormat());
    QFont changed = document.defaultFont();
    changed.setPointSize(40);
    document.setDefaultFont(changed);
    document.rootFrame()->setFrameFormat([&] {
        QTextFrameFormat format = document.rootFrame()->frameFormat();
        format.setMargin(7);
        return format;
    }());

    KyTextFormat detached = bound.detachedFromDocument();
    EXPECT_EQ(detached.font().pointSize(), 40);
    EXPECT_EQ(detached.indentMargin(), KyDistance(7));
    EXPECT_EQ(detached.fgColor(), QColor(Qt::blue));
    EXPECT_EQ(detached, bound);

    detached.setFontPointSize(11);
    detached.setIndentMargin(KyDistance(1));
    EXPECT_EQ(document.defaultFont().pointSize(), 40);
    EXPECT_DOUBLE_EQ(rootMargin(document), 7.0);

    const KyTextFormat plain = storedFormat();
    EXPECT_EQ(plain.detachedFromDocument(), plain);
}

TEST(KyDocumentTextFormatTest, CopiesStayBoundAndCombiningWorksOnTheDocument)
{
    QTextDocument document(QStringLiteral("abc"));
    const KyTextFormat bound(&document, storedFormat());
    KyTextFormat copy = bound;
    copy.setFontPointSize(25);
    EXPECT_EQ(document.defaultFont().pointSize(), 25) << "a detached copy still writes the same document";

    KyTextFormat source;
    source.setIndentMargin(KyDistance(33));
    source.setOutlineConfig(KyOutlineConfig(QColor(Qt::yellow), KyDistance(2)));
    copy.merge(source, KyTextFormatMask(TEXT_FORMAT_CHANGE_H_INDENT).expandTo(TEXT_FORMAT_CHANGE_OUTLINE));
    EXPECT_DOUBLE_EQ(rootMargin(document), 33.0);
    EXPECT_EQ(QTextCursor(&document).charFormat().textOutline().color(), QColor(Qt::yellow));

    copy.scale(2);
    EXPECT_EQ(document.defaultFont().pointSize(), 50);
    EXPECT_DOUBLE_EQ(rootMargin(document), 66.0);
}

} // namespace
