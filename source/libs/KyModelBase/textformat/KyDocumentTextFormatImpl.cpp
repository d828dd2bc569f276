#include "KyDocumentTextFormatImpl.h"

#include "KyTextFormat.h"

#include <QTextCursor>
#include <QTextFrame>

#include <algorithm>

namespace {

// The format of the first character of the text.
QTextCharFormat formatAtStart(QTextDocument *document)
{
    return QTextCursor(document).charFormat();
}

QTextCursor wholeDocument(QTextDocument *document)
{
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    return cursor;
}

} // namespace

KyDocumentTextFormatImpl::KyDocumentTextFormatImpl() = default;

KyDocumentTextFormatImpl::KyDocumentTextFormatImpl(QTextDocument *document, const KyTextFormatImpl &fields)
    : KyTextFormatImpl(fields)
    , m_document(document)
{
}

KyDocumentTextFormatImpl::KyDocumentTextFormatImpl(const KyDocumentTextFormatImpl &other) = default;
KyDocumentTextFormatImpl::~KyDocumentTextFormatImpl() = default;

KyTextFormatImpl *KyDocumentTextFormatImpl::clone() const
{
    return new KyDocumentTextFormatImpl(*this);
}

KyTextFormatImpl *KyDocumentTextFormatImpl::detachedFromDocument()
{
    // Slices on purpose: the new record keeps the stored fields only.
    auto *plain = new KyTextFormatImpl(static_cast<const KyTextFormatImpl &>(*this));
    plain->setFont(font());
    plain->setLetterSpacing(letterSpacing());
    plain->setIndentMargin(indentMargin());
    plain->setOutlineConfig(outlineConfig());
    return plain;
}

void KyDocumentTextFormatImpl::attachToDocument()
{
    if (!m_document)
        return;
    setFont(m_font);
    setLetterSpacing(m_letterSpacing);
    setIndentMargin(m_indentMargin);
    setOutlineConfig(m_outlineConfig);
}

void KyDocumentTextFormatImpl::setDocument(QTextDocument *document)
{
    m_document = document;
}

QFont KyDocumentTextFormatImpl::font() const
{
    return m_document ? m_document->defaultFont() : KyTextFormatImpl::font();
}

KyDistance KyDocumentTextFormatImpl::letterSpacing() const
{
    if (!m_document)
        return KyTextFormatImpl::letterSpacing();
    const double atStart = formatAtStart(m_document).doubleProperty(QTextFormat::FontLetterSpacing);
    const double byDefault = m_document->defaultFont().letterSpacing();
    return KyTextFormat::fromBrokenQtPoints(std::max(atStart, byDefault));
}

KyDistance KyDocumentTextFormatImpl::indentMargin() const
{
    if (!m_document)
        return KyDistance();
    return KyDistance(m_document->rootFrame()->frameFormat().leftMargin());
}

bool KyDocumentTextFormatImpl::setIndentMargin(const KyDistance &margin)
{
    if (!m_document)
        return false;
    const int rounded = qRound(margin.value());
    QTextFrame *root = m_document->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    const bool changed = !format.hasProperty(QTextFormat::FrameMargin)
        || format.doubleProperty(QTextFormat::FrameMargin) != rounded;
    format.setMargin(rounded);
    root->setFrameFormat(format);
    return changed;
}

bool KyDocumentTextFormatImpl::setOutlineConfig(const KyOutlineConfig &outline)
{
    KyTextFormatImpl::setOutlineConfig(outline);
    if (!m_document)
        return false;
    const QPen pen = outline.createPen();
    QTextCursor cursor = wholeDocument(m_document);
    const QPen previous = cursor.charFormat().textOutline();
    QTextCharFormat change;
    change.setTextOutline(pen);
    cursor.mergeCharFormat(change);
    return previous != pen;
}

bool KyDocumentTextFormatImpl::setFont(const QFont &font)
{
    if (!m_document)
        return KyTextFormatImpl::setFont(font);
    const QFont previous = m_document->defaultFont();
    m_document->setDefaultFont(font);
    return font != previous;
}

bool KyDocumentTextFormatImpl::setLetterSpacing(const KyDistance &spacing)
{
    if (!m_document)
        return KyTextFormatImpl::setLetterSpacing(spacing);
    const double brokenPoints = KyTextFormat::toBrokenQtPoints(spacing);
    QTextCharFormat change;
    change.setProperty(QTextFormat::FontLetterSpacing, brokenPoints);
    change.setProperty(QTextFormat::FontLetterSpacingType, int(QFont::AbsoluteSpacing));
    wholeDocument(m_document).mergeCharFormat(change);

    QFont font = m_document->defaultFont();
    const bool changed = font.letterSpacing() != brokenPoints;
    font.setLetterSpacing(QFont::AbsoluteSpacing, brokenPoints);
    m_document->setDefaultFont(font);
    return changed;
}

KyOutlineConfig KyDocumentTextFormatImpl::outlineConfig() const
{
    if (!m_document || m_document->isEmpty())
        return m_outlineConfig;
    const QTextCharFormat format = formatAtStart(m_document);
    if (!format.hasProperty(QTextFormat::TextOutline))
        return KyOutlineConfig();
    const QPen pen = format.textOutline();
    if (pen.widthF() == 0.0)
        return m_outlineConfig;
    return KyOutlineConfig(pen.color(), KyDistance(pen.widthF()));
}
