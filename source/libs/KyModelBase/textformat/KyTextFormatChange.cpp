#include "KyTextFormatChange.h"

#include "KyTextFormatParserSVG.h"
#include "KyXMLParser.h"

#include <QDomElement>

namespace {

const QString changesAttribute = QStringLiteral("textFormatChanges");

KyTextFormatChange changeOf(KyTextFormat format, KyTextFormatMaskEnum field)
{
    return KyTextFormatChange(format, KyTextFormatMask(field));
}

} // namespace

KyTextFormatChange::KyTextFormatChange(const KyTextFormat &targetFormat, const KyTextFormatMask &relevantFields)
    : m_targetFormat(targetFormat)
    , m_relevantFields(relevantFields)
{
}

KyTextFormatChange::KyTextFormatChange(const KyTextFormatChange &other) = default;
KyTextFormatChange::KyTextFormatChange(KyTextFormatChange &&other) noexcept = default;
KyTextFormatChange &KyTextFormatChange::operator=(const KyTextFormatChange &other) = default;
KyTextFormatChange &KyTextFormatChange::operator=(KyTextFormatChange &&other) noexcept = default;
KyTextFormatChange::~KyTextFormatChange() = default;

KyTextFormatChange KyTextFormatChange::createFontFamilyChange(const QString &family)
{
    KyTextFormat format;
    format.setFontFamily(family);
    return changeOf(format, TEXT_FORMAT_CHANGE_FONT_FAMILY);
}

KyTextFormatChange KyTextFormatChange::createFontSizeChange(int pointSize)
{
    KyTextFormat format;
    format.setFontPointSize(pointSize);
    return changeOf(format, TEXT_FORMAT_CHANGE_FONT_POINT_SIZE);
}

KyTextFormatChange KyTextFormatChange::createFontColorChange(const QColor &color)
{
    KyTextFormat format;
    format.setFGColor(color);
    return changeOf(format, TEXT_FORMAT_CHANGE_FOREGROUND_COLOR);
}

KyTextFormatChange KyTextFormatChange::createBackgroundColorChange(const QColor &color)
{
    KyTextFormat format;
    format.setBGColor(color);
    return changeOf(format, TEXT_FORMAT_CHANGE_BACKGROUND_COLOR);
}

KyTextFormatChange KyTextFormatChange::createHAlignmentChange(const KyAlignment &alignment)
{
    KyTextFormat format;
    format.setHAlignment(Qt::Alignment(int(alignment.value())));
    return changeOf(format, TEXT_FORMAT_CHANGE_HORIZONTAL_ALIGNMENT);
}

KyTextFormatChange KyTextFormatChange::createBoldnessChange(bool bold)
{
    KyTextFormat format;
    format.setFontBold(bold);
    return changeOf(format, TEXT_FORMAT_CHANGE_BOLD);
}

KyTextFormatChange KyTextFormatChange::createItalicnessChange(bool italic)
{
    KyTextFormat format;
    format.setFontItalic(italic);
    return changeOf(format, TEXT_FORMAT_CHANGE_ITALIC);
}

KyTextFormatChange KyTextFormatChange::createHPaddingChange(const KyDistance &padding)
{
    KyTextFormat format;
    format.setIndentMargin(padding);
    return changeOf(format, TEXT_FORMAT_CHANGE_H_INDENT);
}

KyTextFormatChange KyTextFormatChange::createOutlineChange(const KyOutlineConfig &outline)
{
    KyTextFormat format;
    format.setOutlineConfig(outline);
    return changeOf(format, TEXT_FORMAT_CHANGE_OUTLINE);
}

KyTextFormatChange KyTextFormatChange::createVAlignmentChange(const KyAlignment &alignment)
{
    KyTextFormat format;
    format.setVAlignment(Qt::Alignment(int(alignment.value())));
    return changeOf(format, TEXT_FORMAT_CHANGE_VERTICAL_ALIGNMENT);
}

KyTextFormatChange KyTextFormatChange::createVPaddingChange(const KyDistance &padding)
{
    KyTextFormat format;
    format.setVerticalIndentMargin(padding);
    return changeOf(format, TEXT_FORMAT_CHANGE_V_INDENT);
}

KyTextFormatChange KyTextFormatChange::createHyphenationEnabledChange(bool enabled)
{
    KyTextFormat format;
    format.setHyphenationEnabled(enabled);
    return changeOf(format, TEXT_FORMAT_CHANGE_HYPHENATION);
}

KyTextFormat KyTextFormatChange::targetFormat() const
{
    return m_targetFormat;
}

KyTextFormatMask KyTextFormatChange::relevantFields() const
{
    return m_relevantFields;
}

void KyTextFormatChange::merge(const KyTextFormatChange &other)
{
    m_targetFormat.merge(other);
    m_relevantFields.expandTo(other.m_relevantFields);
}

KyTextFormatChange KyTextFormatChange::merged(const KyTextFormatChange &other) const
{
    KyTextFormatChange result(*this);
    result.merge(other);
    return result;
}

bool KyTextFormatChange::wouldChangeFields(const KyTextFormatMask &mask) const
{
    return m_relevantFields.matches(mask);
}

bool KyTextFormatChange::wouldChangeFormat(const KyTextFormat &format) const
{
    return format.changingFields(m_targetFormat).matches(m_relevantFields);
}

bool KyTextFormatChange::isCentered() const
{
    const int centered = Qt::AlignHCenter | Qt::AlignVCenter;
    return (int(m_targetFormat.alignment()) & centered) == centered;
}

KyTextFormatChange KyTextFormatChange::toGray() const
{
    return KyTextFormatChange(m_targetFormat.toGray(), m_relevantFields);
}

void KyTextFormatChange::scale(double factor)
{
    m_targetFormat.scale(factor);
}

QTextCharFormat KyTextFormatChange::textCharFormat() const
{
    return m_targetFormat.textCharFormat(m_relevantFields);
}

QTextBlockFormat KyTextFormatChange::blockFormat() const
{
    return m_targetFormat.blockFormat(m_relevantFields);
}

KyTextFormatChange KyTextFormatChange::fromLayoutsXML(const QDomElement &element)
{
    const QString keywords =
        KyXMLParser::attribute(element, changesAttribute, QStringLiteral("TEXT_FORMAT_CHANGE_NONE"), false);
    return KyTextFormatChange(KyTextFormat(element, QString()), KyTextFormatMask(keywords));
}

void KyTextFormatChange::toLayoutsXML(QDomElement &element) const
{
    m_targetFormat.buildXML(element, QString());
    element.setAttribute(changesAttribute, m_relevantFields.encodeCSV());
}

KyTextFormatChange KyTextFormatChange::fromSVG(const QDomElement &element, double resolution)
{
    return KyTextFormatParserSVG::instance()->parse(element, resolution);
}

bool KyTextFormatChange::operator==(const KyTextFormatChange &other) const
{
    return m_targetFormat == other.m_targetFormat && m_relevantFields == other.m_relevantFields;
}
