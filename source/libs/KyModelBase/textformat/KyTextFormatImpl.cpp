#include "KyTextFormatImpl.h"

#include "KyEditImageManipulator.h"
#include "KyFontCreator.h"
#include "KyFontTester.h"
#include "KyTextFormat.h"
#include "KyXMLBuilder.h"
#include "KyXMLKeywords.h"
#include "KyXMLParser.h"

#include <QDomElement>
#include <QPen>

#include <cmath>

namespace {

constexpr int horizontalBits = Qt::AlignHorizontal_Mask;
constexpr int verticalBits = Qt::AlignVertical_Mask;

// Qt's descriptions have the family and nine fields, or ten when the font
// has a style name (Qt 5.13 and later).
constexpr int longestQtFontDescription = 11;
constexpr int trailingFontFields = 9;

QColor validOrTransparent(const QColor &color)
{
    return color.isValid() ? color : QColor(Qt::transparent);
}

int horizontal(Qt::Alignment alignment)
{
    return int(alignment) & horizontalBits;
}

int vertical(Qt::Alignment alignment)
{
    return int(alignment) & verticalBits;
}

KyDistance tenths(double value)
{
    return KyDistance(value, KyDistanceUnitBase);
}

} // namespace

KyTextFormatImpl::KyTextFormatImpl()
    : m_font(KyFontCreator::instance()->createDefaultFont())
{
}

KyTextFormatImpl::KyTextFormatImpl(const QFont &font, const QColor &fgColor, const QColor &bgColor,
                                   Qt::Alignment alignment, const QSizeF &paddings, const KyOutlineConfig &outline)
    : m_font(font)
    , m_fgColor(fgColor)
    , m_bgColor(validOrTransparent(bgColor))
    , m_letterSpacing(KyTextFormat::fromBrokenQtPoints(font.letterSpacing()))
    , m_alignment(alignment)
    , m_indentMargin(tenths(paddings.width()))
    , m_verticalIndentMargin(tenths(paddings.height()))
    , m_outlineConfig(outline)
    , m_isValid(true)
{
}

KyTextFormatImpl::KyTextFormatImpl(const KyTextFormatImpl &other) = default;
KyTextFormatImpl::~KyTextFormatImpl() = default;

KyTextFormatImpl *KyTextFormatImpl::clone() const
{
    return new KyTextFormatImpl(*this);
}

KyTextFormatImpl *KyTextFormatImpl::detachedFromDocument()
{
    return this;
}

void KyTextFormatImpl::attachToDocument()
{
}

void KyTextFormatImpl::setDocument(QTextDocument *)
{
}

QFont KyTextFormatImpl::font() const
{
    return m_font;
}

QColor KyTextFormatImpl::bgColor() const
{
    return m_bgColor;
}

int KyTextFormatImpl::lineHeight() const
{
    return m_lineHeight;
}

KyDistance KyTextFormatImpl::letterSpacing() const
{
    return m_letterSpacing;
}

KyDistance KyTextFormatImpl::indentMargin() const
{
    return m_indentMargin;
}

KyOutlineConfig KyTextFormatImpl::outlineConfig() const
{
    return m_outlineConfig;
}

bool KyTextFormatImpl::setBGColor(const QColor &color)
{
    markValid();
    const QColor stored = validOrTransparent(color);
    if (m_bgColor == stored)
        return false;
    m_bgColor = stored;
    return true;
}

bool KyTextFormatImpl::setLineHeight(int percent)
{
    markValid();
    if (m_lineHeight == percent)
        return false;
    m_lineHeight = percent;
    return true;
}

bool KyTextFormatImpl::setIndentMargin(const KyDistance &margin)
{
    markValid();
    if (m_indentMargin == margin)
        return false;
    m_indentMargin = margin;
    return true;
}

bool KyTextFormatImpl::setOutlineConfig(const KyOutlineConfig &outline)
{
    markValid();
    if (m_outlineConfig == outline)
        return false;
    m_outlineConfig = outline;
    return true;
}

bool KyTextFormatImpl::setFont(const QFont &font)
{
    markValid();
    if (m_font == font)
        return false;
    m_font = font;
    return true;
}

bool KyTextFormatImpl::setLetterSpacing(const KyDistance &spacing)
{
    m_letterSpacing = spacing;
    const double brokenPoints = KyTextFormat::toBrokenQtPoints(spacing);
    if (m_font.letterSpacing() == brokenPoints)
        return false;
    m_font.setLetterSpacing(QFont::AbsoluteSpacing, brokenPoints);
    return true;
}

bool KyTextFormatImpl::isNull() const
{
    return *this == KyTextFormatImpl();
}

bool KyTextFormatImpl::setFontFamily(const QString &family)
{
    markValid();
    QFont changed = font();
    if (changed.family() == family)
        return false;
    changed.setFamily(family);
    setFont(changed);
    return true;
}

bool KyTextFormatImpl::setFontPointSize(int pointSize)
{
    markValid();
    QFont changed = font();
    if (pointSize <= 0 || changed.pointSize() == pointSize)
        return false;
    changed.setPointSize(pointSize);
    setFont(changed);
    return true;
}

bool KyTextFormatImpl::setFontBold(bool bold)
{
    markValid();
    QFont changed = font();
    if (isBold(changed) == bold)
        return false;
    changed.setWeight(bold ? QFont::Bold : QFont::Normal);
    setFont(changed);
    return true;
}

bool KyTextFormatImpl::setFontItalic(bool italic)
{
    markValid();
    QFont changed = font();
    if (isItalic(changed) == italic)
        return false;
    changed.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    setFont(changed);
    return true;
}

bool KyTextFormatImpl::setFontUnderline(bool underline)
{
    markValid();
    QFont changed = font();
    if (changed.underline() == underline)
        return false;
    changed.setUnderline(underline);
    setFont(changed);
    return true;
}

bool KyTextFormatImpl::setFGColor(const QColor &color)
{
    markValid();
    const QColor stored = validOrTransparent(color);
    if (m_fgColor == stored)
        return false;
    m_fgColor = stored;
    return true;
}

bool KyTextFormatImpl::setAlignment(Qt::Alignment alignment)
{
    markValid();
    if (m_alignment == alignment)
        return false;
    m_alignment = alignment;
    return true;
}

bool KyTextFormatImpl::setHAlignment(Qt::Alignment alignment)
{
    markValid();
    const Qt::Alignment combined((int(m_alignment) & ~horizontalBits) | horizontal(alignment));
    if (m_alignment == combined)
        return false;
    m_alignment = combined;
    return true;
}

bool KyTextFormatImpl::setVAlignment(Qt::Alignment alignment)
{
    markValid();
    const Qt::Alignment combined((int(m_alignment) & ~verticalBits) | vertical(alignment));
    if (m_alignment == combined)
        return false;
    m_alignment = combined;
    return true;
}

bool KyTextFormatImpl::setVerticalIndentMargin(const KyDistance &margin)
{
    markValid();
    if (m_verticalIndentMargin == margin)
        return false;
    m_verticalIndentMargin = margin;
    return true;
}

bool KyTextFormatImpl::setHyphenationEnabled(bool enabled)
{
    markValid();
    if (m_hyphenationEnabled == enabled)
        return false;
    m_hyphenationEnabled = enabled;
    return true;
}

bool KyTextFormatImpl::setAlternativFonts(const QStringList &families)
{
    markValid();
    if (m_alternativFonts == families)
        return false;
    m_alternativFonts = families;
    return true;
}

void KyTextFormatImpl::merge(const KyTextFormatImpl &other, const KyTextFormatMask &mask)
{
    const QFont otherFont = other.font();
    if (mask.matches(TEXT_FORMAT_CHANGE_FONT_FAMILY))
        setFontFamily(otherFont.family());
    if (mask.matches(TEXT_FORMAT_CHANGE_FONT_POINT_SIZE))
        setFontPointSize(otherFont.pointSize());
    if (mask.matches(TEXT_FORMAT_CHANGE_FOREGROUND_COLOR))
        setFGColor(other.fgColor());
    if (mask.matches(TEXT_FORMAT_CHANGE_BACKGROUND_COLOR))
        setBGColor(other.bgColor());
    if (mask.matches(TEXT_FORMAT_CHANGE_HORIZONTAL_ALIGNMENT))
        setHAlignment(other.alignment());
    if (mask.matches(TEXT_FORMAT_CHANGE_LINE_HEIGHT))
        setLineHeight(other.lineHeight());
    if (mask.matches(TEXT_FORMAT_CHANGE_LETTER_SPACING))
        setLetterSpacing(other.letterSpacing());
    if (mask.matches(TEXT_FORMAT_CHANGE_VERTICAL_ALIGNMENT))
        setVAlignment(other.alignment());
    if (mask.matches(TEXT_FORMAT_CHANGE_BOLD))
        setFontBold(isBold(otherFont));
    if (mask.matches(TEXT_FORMAT_CHANGE_ITALIC))
        setFontItalic(isItalic(otherFont));
    if (mask.matches(TEXT_FORMAT_CHANGE_UNDERLINE))
        setFontUnderline(otherFont.underline());
    if (mask.matches(TEXT_FORMAT_CHANGE_H_INDENT))
        setIndentMargin(other.indentMargin());
    if (mask.matches(TEXT_FORMAT_CHANGE_V_INDENT))
        m_verticalIndentMargin = other.verticalIndentMargin();
    if (mask.matches(TEXT_FORMAT_CHANGE_OUTLINE)) {
        KyOutlineConfig outline = outlineConfig();
        const KyOutlineConfig otherOutline = other.outlineConfig();
        if (mask.matches(TEXT_FORMAT_CHANGE_OUTLINE_COLOR))
            outline.setColor(otherOutline.color());
        if (mask.matches(TEXT_FORMAT_CHANGE_OUTLINE_WIDTH))
            outline.setWidth(otherOutline.width());
        setOutlineConfig(outline);
    }
    if (mask.matches(TEXT_FORMAT_CHANGE_HYPHENATION))
        m_hyphenationEnabled = other.hyphenationEnabled();
    markValid();
}

KyTextFormatMask KyTextFormatImpl::changingFields(const KyTextFormatImpl &other) const
{
    const QFont mine = font();
    const QFont theirs = other.font();
    const KyOutlineConfig myOutline = outlineConfig();
    const KyOutlineConfig theirOutline = other.outlineConfig();
    const struct {
        bool differs;
        KyTextFormatMaskEnum bit;
    } tests[] = {
        {mine.family() != theirs.family(), TEXT_FORMAT_CHANGE_FONT_FAMILY},
        {mine.pointSize() != theirs.pointSize(), TEXT_FORMAT_CHANGE_FONT_POINT_SIZE},
        {fgColor() != other.fgColor(), TEXT_FORMAT_CHANGE_FOREGROUND_COLOR},
        {bgColor() != other.bgColor(), TEXT_FORMAT_CHANGE_BACKGROUND_COLOR},
        {lineHeight() != other.lineHeight(), TEXT_FORMAT_CHANGE_LINE_HEIGHT},
        {mine.letterSpacing() != theirs.letterSpacing(), TEXT_FORMAT_CHANGE_LETTER_SPACING},
        {horizontal(alignment()) != horizontal(other.alignment()), TEXT_FORMAT_CHANGE_HORIZONTAL_ALIGNMENT},
        {vertical(alignment()) != vertical(other.alignment()), TEXT_FORMAT_CHANGE_VERTICAL_ALIGNMENT},
        {isBold(mine) != isBold(theirs), TEXT_FORMAT_CHANGE_BOLD},
        {isItalic(mine) != isItalic(theirs), TEXT_FORMAT_CHANGE_ITALIC},
        {mine.underline() != theirs.underline(), TEXT_FORMAT_CHANGE_UNDERLINE},
        {indentMargin() != other.indentMargin(), TEXT_FORMAT_CHANGE_H_INDENT},
        // Merging copies the vertical padding for this bit, so a change of
        // it must be able to tell that it would alter a format.
        {verticalIndentMargin() != other.verticalIndentMargin(), TEXT_FORMAT_CHANGE_V_INDENT},
        {hyphenationEnabled() != other.hyphenationEnabled(), TEXT_FORMAT_CHANGE_HYPHENATION},
        {myOutline.color() != theirOutline.color(), TEXT_FORMAT_CHANGE_OUTLINE_COLOR},
        {myOutline.width() != theirOutline.width(), TEXT_FORMAT_CHANGE_OUTLINE_WIDTH},
    };
    KyTextFormatMask result;
    for (const auto &test : tests) {
        if (test.differs)
            result |= test.bit;
    }
    return result;
}

void KyTextFormatImpl::scale(double factor)
{
    QFont scaled = font();
    // A font sized in pixels has no point size to scale.
    const int pointSize = int(std::ceil(scaled.pointSizeF() * factor));
    if (pointSize > 0) {
        scaled.setPointSize(pointSize);
        setFont(scaled);
    }
    setIndentMargin(indentMargin() * factor);
    m_verticalIndentMargin = m_verticalIndentMargin * factor;
    markValid();
}

void KyTextFormatImpl::makeGray()
{
    setFGColor(KyEditImageManipulator::toGrayscale(m_fgColor));
    setBGColor(KyEditImageManipulator::toGrayscale(bgColor()));
    setOutlineConfig(outlineConfig().toGray());
}

QTextCharFormat KyTextFormatImpl::textCharFormat(const KyTextFormatMask &mask) const
{
    QTextCharFormat format;
    const QFont current = font();
    if (mask.matches(TEXT_FORMAT_CHANGE_FONT_FAMILY)) {
        format.setProperty(QTextFormat::FontFamily, current.family());
        format.setProperty(QTextFormat::FontFamilies, QStringList {current.family()});
    }
    if (mask.matches(TEXT_FORMAT_CHANGE_FONT_POINT_SIZE))
        format.setProperty(QTextFormat::FontPointSize, double(current.pointSize()));
    if (mask.matches(TEXT_FORMAT_CHANGE_FOREGROUND_COLOR))
        format.setForeground(QBrush(fgColor()));
    if (mask.matches(TEXT_FORMAT_CHANGE_BOLD))
        format.setProperty(QTextFormat::FontWeight, isBold(current) ? int(QFont::Bold) : int(QFont::Normal));
    if (mask.matches(TEXT_FORMAT_CHANGE_ITALIC))
        format.setProperty(QTextFormat::FontItalic, isItalic(current));
    if (mask.matches(TEXT_FORMAT_CHANGE_UNDERLINE))
        format.setProperty(QTextFormat::TextUnderlineStyle,
                           current.underline() ? int(QTextCharFormat::SingleUnderline) : int(QTextCharFormat::NoUnderline));
    if (mask.matches(TEXT_FORMAT_CHANGE_OUTLINE)) {
        // Starts from the absent property, a pen of style NoPen, and keeps
        // that style: stored layouts rely on this exact pen.
        QPen pen = format.textOutline();
        const KyOutlineConfig outline = outlineConfig();
        if (mask.matches(TEXT_FORMAT_CHANGE_OUTLINE_COLOR))
            pen.setColor(outline.color());
        if (mask.matches(TEXT_FORMAT_CHANGE_OUTLINE_WIDTH))
            pen.setWidth(int(outline.width().value()));
        format.setTextOutline(pen);
    }
    return format;
}

QTextBlockFormat KyTextFormatImpl::blockFormat(const KyTextFormatMask &mask) const
{
    QTextBlockFormat format;
    if (mask.matches(TEXT_FORMAT_CHANGE_HORIZONTAL_ALIGNMENT))
        format.setAlignment(m_alignment);
    return format;
}

bool KyTextFormatImpl::operator==(const KyTextFormatImpl &other) const
{
    return font() == other.font() && m_alternativFonts == other.m_alternativFonts && m_fgColor == other.m_fgColor
        && m_bgColor == other.m_bgColor && lineHeight() == other.lineHeight() && m_alignment == other.m_alignment
        && indentMargin() == other.indentMargin() && m_verticalIndentMargin == other.m_verticalIndentMargin
        && outlineConfig() == other.outlineConfig() && m_isValid == other.m_isValid
        && m_hyphenationEnabled == other.m_hyphenationEnabled;
}

void KyTextFormatImpl::read(const QDomElement &element)
{
    const QDomNamedNodeMap attributes = element.attributes();
    const QString description = KyXMLParser::attribute(attributes, QStringLiteral("font"));
    if (!description.isEmpty()) {
        m_font.fromString(fixFontLengtheningError(description));
    } else {
        const QString family = KyXMLParser::attribute(attributes, QStringLiteral("fontFamily"));
        setFontFamily(KyFontTester::fontFamilyIsAvailable(family)
                          ? family
                          : KyFontCreator::instance()->defaultFontFamily());
        setFontPointSize(KyXMLParser::intAttribute(attributes, QStringLiteral("fontSize"), 0));
        // Files of this form that lack a flag were written with it set.
        setFontBold(KyXMLParser::boolAttribute(attributes, QStringLiteral("isBold"), true));
        setFontUnderline(KyXMLParser::boolAttribute(attributes, QStringLiteral("isUnderlined"), true));
        setFontItalic(KyXMLParser::boolAttribute(attributes, QStringLiteral("isItalic"), true));
    }

    m_alternativFonts = KyXMLParser::attribute(attributes, QStringLiteral("alternativeFonts"))
                            .split(QLatin1Char(','), Qt::SkipEmptyParts);

    m_fgColor = KyXMLParser::colorAttribute(
        attributes, QStringList {QStringLiteral("foregroundColor"), QStringLiteral("fontFGColor")}, QColor());
    m_bgColor = KyXMLParser::colorAttribute(
        attributes, QStringList {QStringLiteral("backgroundColor"), QStringLiteral("textBGColor")}, QColor());

    m_hyphenationEnabled = KyXMLParser::boolAttribute(attributes, QStringLiteral("hyphenation"), false);

    bool ok = false;
    const int lineHeight = KyXMLParser::attribute(attributes, QStringLiteral("lineHeight")).toInt(&ok);
    m_lineHeight = ok && lineHeight != 0 ? lineHeight : 100;

    const float spacing = KyXMLParser::attribute(attributes, QStringLiteral("letterSpacing")).toFloat(&ok);
    setLetterSpacing(tenths(ok ? double(spacing) : 0.0));

    const QString alignment = KyXMLParser::attribute(
        attributes, QStringList {QStringLiteral("Alignment"), QStringLiteral("textAlignement")});
    const int flags = alignment.toInt(&ok);
    m_alignment = ok ? Qt::Alignment(flags) : KyXMLKeywords::instance()->alignment(alignment);

    setIndentMargin(KyXMLParser::readDistance(
        attributes, QStringList {QStringLiteral("IndentMargin"), QStringLiteral("marginWidth")}, 5.0,
        KyDistanceUnitBase));
    m_verticalIndentMargin =
        KyXMLParser::readDistance(attributes, QStringLiteral("VerticalIndentMargin"), 50.0, KyDistanceUnitBase);

    if (KyXMLParser::boolAttribute(attributes, QStringLiteral("hasOutline"), true)) {
        const QColor color = KyXMLParser::colorAttribute(
            attributes, QStringList {QStringLiteral("outlineColor"), QStringLiteral("fontOutlineColor")},
            QColor(Qt::transparent));
        const KyDistance width = KyXMLParser::readDistance(
            attributes, QStringList {QStringLiteral("outlineWidth"), QStringLiteral("fontOutlineWidth")}, 0.0,
            KyDistanceUnitBase);
        setOutlineConfig(KyOutlineConfig(color, width));
    } else {
        setOutlineConfig(KyOutlineConfig());
    }
    markValid();
}

void KyTextFormatImpl::buildXML(QDomElement &element, const QString &name) const
{
    if (name.isEmpty()) {
        write(element);
        return;
    }
    QDomElement child = KyXMLBuilder::buildDomElement(element, name);
    write(child);
}

void KyTextFormatImpl::write(QDomElement &element) const
{
    element.setAttribute(QStringLiteral("font"), font().toString());
    element.setAttribute(QStringLiteral("foregroundColor"), m_fgColor.name(QColor::HexArgb));
    element.setAttribute(QStringLiteral("backgroundColor"), m_bgColor.name(QColor::HexArgb));
    element.setAttribute(QStringLiteral("lineHeight"), m_lineHeight);
    element.setAttribute(QStringLiteral("hyphenation"), m_hyphenationEnabled ? 1 : 0);
    element.setAttribute(QStringLiteral("letterSpacing"), letterSpacing().value());
    element.setAttribute(QStringLiteral("Alignment"), KyXMLKeywords::instance()->alignmentString(m_alignment));
    element.setAttribute(QStringLiteral("IndentMargin"), indentMargin().value());
    element.setAttribute(QStringLiteral("VerticalIndentMargin"), m_verticalIndentMargin.value());
    const KyOutlineConfig outline = outlineConfig();
    element.setAttribute(QStringLiteral("hasOutline"), outline.hasOutline() ? 1 : 0);
    if (outline.hasOutline()) {
        element.setAttribute(QStringLiteral("outlineWidth"), outline.width().value());
        element.setAttribute(QStringLiteral("outlineColor"), outline.color().name(QColor::HexArgb));
    }
    if (!m_alternativFonts.isEmpty())
        element.setAttribute(QStringLiteral("alternativeFonts"), m_alternativFonts.join(QLatin1Char(',')));
}

QString KyTextFormatImpl::fixFontLengtheningError(const QString &description)
{
    const QStringList fields = description.split(QLatin1Char(','), Qt::KeepEmptyParts);
    // Qt's own longest form passes unchanged: cutting it to the family and
    // nine fields would drop the point size.
    if (fields.size() <= longestQtFontDescription)
        return description;
    return (QStringList {fields.first()} + fields.mid(fields.size() - trailingFontFields)).join(QLatin1Char(','));
}
