#include "KyPageNumberConfig.h"

#include "KyFontCreator.h"
#include "KyOutlineConfig.h"
#include "KyXMLBuilder.h"
#include "KyXMLParser.h"

#include <QDebug>
#include <QDomElement>

namespace {

const QString kPageNumberElement = QStringLiteral("pagenumbering");
const QString kPlaceholder = QStringLiteral("%");

// Older projects stored the size in pixels of a 254 dpi page; 96 / 254.
constexpr double kPixelToPointFactor = 0.3779527559055118;
constexpr int kDefaultPointSize = 24;

} // namespace

const QList<QPair<QString, int>> KyPageNumberConfig::ROMAN_LITERALS{
    {QStringLiteral("M"), 1000}, {QStringLiteral("IM"), 999}, {QStringLiteral("XM"), 990},
    {QStringLiteral("CM"), 900}, {QStringLiteral("D"), 500},  {QStringLiteral("ID"), 499},
    {QStringLiteral("XD"), 490}, {QStringLiteral("CD"), 400}, {QStringLiteral("C"), 100},
    {QStringLiteral("IC"), 99},  {QStringLiteral("XC"), 90},  {QStringLiteral("L"), 50},
    {QStringLiteral("IL"), 49},  {QStringLiteral("XL"), 40},  {QStringLiteral("X"), 10},
    {QStringLiteral("IX"), 9},   {QStringLiteral("V"), 5},    {QStringLiteral("IV"), 4},
    {QStringLiteral("I"), 1},
};

KyPageNumberConfig::KyPageNumberConfig()
    : m_template(tr("%"))
    , m_textFormat(QFont(KyFontCreator::instance()->defaultFontFamily(), kDefaultPointSize), QColor(Qt::black),
                   QColor(Qt::transparent), Qt::AlignLeft, QSizeF(50, 50), KyOutlineConfig())
{
}

KyPageNumberConfig::KyPageNumberConfig(const QDomElement &element, bool convertFontSize)
{
    const QDomNamedNodeMap attributes = element.attributes();
    m_position = KyXMLParser::intAttribute(element, QStringLiteral("position"), 0);
    m_format = KyMerrowinPageNumberFormat(KyXMLParser::intAttribute(element, QStringLiteral("format"), 0));
    m_template = KyXMLParser::attribute(attributes, QStringLiteral("textstring"), tr("%"), true);
    m_textFormat.setIndentMargin(
        KyXMLParser::readDistance(attributes, QStringLiteral("margin"), 100, KyDistanceUnitBase));
    m_textFormat.setVerticalIndentMargin(
        KyXMLParser::readDistance(attributes, QStringLiteral("verticalMargin"), 100, KyDistanceUnitBase));
    m_textFormat.setFontFamily(KyXMLParser::attribute(attributes, QStringLiteral("fontfamily"),
                                                      KyFontCreator::instance()->defaultFontFamily(), true));
    int pointSize = KyXMLParser::intAttribute(element, QStringLiteral("fontsize"), kDefaultPointSize);
    if (convertFontSize)
        pointSize = int(pointSize * kPixelToPointFactor);
    m_textFormat.setFontPointSize(pointSize);
    m_textFormat.setFontBold(KyXMLParser::boolAttribute(element, QStringLiteral("fontbold"), false));
    m_textFormat.setFontItalic(KyXMLParser::boolAttribute(element, QStringLiteral("fontitalics"), false));
    m_textFormat.setFGColor(KyXMLParser::colorAttribute(element, QStringLiteral("textcolor"), QColor(Qt::black)));
    m_textFormat.setBGColor(
        KyXMLParser::colorAttribute(element, QStringLiteral("bgcolor"), QColor(Qt::transparent)));
    m_textFormat.setOutlineConfig(KyOutlineConfig(element));
}

KyPageNumberConfig::KyPageNumberConfig(const KyPageNumberConfig &other) = default;
KyPageNumberConfig::KyPageNumberConfig(KyPageNumberConfig &&other) noexcept = default;
KyPageNumberConfig &KyPageNumberConfig::operator=(const KyPageNumberConfig &other) = default;
KyPageNumberConfig &KyPageNumberConfig::operator=(KyPageNumberConfig &&other) noexcept = default;
KyPageNumberConfig::~KyPageNumberConfig() = default;

void KyPageNumberConfig::setPageNumberPosition(int position)
{
    m_position = position;
}

void KyPageNumberConfig::setPageNumberFormat(KyMerrowinPageNumberFormat format)
{
    m_format = format;
}

void KyPageNumberConfig::setPageNumberTemplate(const QString &pageNumberTemplate)
{
    m_template = pageNumberTemplate;
}

void KyPageNumberConfig::setTextFormat(const KyTextFormat &textFormat)
{
    m_textFormat = textFormat;
}

bool KyPageNumberConfig::isVisible() const
{
    return m_position != 0;
}

bool KyPageNumberConfig::isTopAligned() const
{
    return m_position == 1 || m_position == 2;
}

Qt::Alignment KyPageNumberConfig::textAlignment(bool rightHandPage) const
{
    if (m_position == 1 || m_position == 4)
        return rightHandPage ? Qt::AlignRight : Qt::AlignLeft;
    return Qt::AlignCenter;
}

QString KyPageNumberConfig::createVisiblePageNumber(int n) const
{
    QString text = m_template;
    return text.replace(kPlaceholder, createNumber(n), Qt::CaseSensitive);
}

QString KyPageNumberConfig::createNumber(int n) const
{
    switch (m_format) {
    case PageNumberFormatRomanLower:
        return romanNumber(n).toLower();
    case PageNumberFormatRomanUpper:
        return romanNumber(n);
    case PageNumberFormatLettersLower:
        return letterNumber(n).toLower();
    case PageNumberFormatLettersUpper:
        return letterNumber(n);
    case PageNumberFormatBinary:
        return QString::number(n, 2);
    case PageNumberFormatHexadecimal:
        return hexNumber(n);
    default:
        return QString::number(n);
    }
}

QString KyPageNumberConfig::romanNumber(int n)
{
    QString text;
    for (const QPair<QString, int> &literal : ROMAN_LITERALS) {
        while (n >= literal.second) {
            text += literal.first;
            n -= literal.second;
        }
    }
    return text;
}

QString KyPageNumberConfig::letterNumber(int n)
{
    QString text;
    while (n > 0) {
        text.prepend(QChar(u'A' + (n - 1) % 26));
        n = (n - 1) / 26;
    }
    return text;
}

QString KyPageNumberConfig::hexNumber(int n)
{
    const QString digits = QString::number(n, 16).toUpper();
    if (digits.size() == 1)
        return QLatin1Char('0') + digits;
    return digits;
}

QString KyPageNumberConfig::exampleText(KyMerrowinPageNumberFormat format)
{
    switch (format) {
    case PageNumberFormatDecimal:
        return tr("1, 2, 3, ...", "Beispieltext für Seitenzahlnummerierung mit arabischen Zahlen");
    case PageNumberFormatRomanLower:
        return tr("i, ii, iii, iv ...",
                  "Beispieltext für Seitenzahlnummerierung mit römischen Zahlen als Kleinbuchstaben");
    case PageNumberFormatRomanUpper:
        return tr("I, II, III, IV ...", "Beispieltext für Seitenzahlnummerierung mit römischen Zahlen");
    case PageNumberFormatLettersLower:
        return tr("a, b, c, ... aa, ab ...", "Beispieltext für Seitenzahlnummerierung mit Kleinbuchstaben");
    case PageNumberFormatLettersUpper:
        return tr("A, B, C, ... AA, AB ...", "Beispieltext für Seitenzahlnummerierung mit Großbuchstaben");
    case PageNumberFormatBinary:
        return tr("(Binär) 1, 10, 11, ...", "Beispieltext für Seitenzahlnummerierung mit binären Zahlen");
    case PageNumberFormatHexadecimal:
        return tr("(Hexadezimal) 01, 0A, A0, ...",
                  "Beispieltext für Seitenzahlnummerierung mit hexadezimalen Zahlen");
    }
    qWarning() << "Unbekanntes Format";
    return tr("Unbekannt");
}

QString KyPageNumberConfig::exampleText() const
{
    return exampleText(m_format);
}

void KyPageNumberConfig::buildXML(QDomElement &parent) const
{
    QDomElement element = KyXMLBuilder::buildDomElement(parent, kPageNumberElement);
    const QFont font = m_textFormat.font();
    element.setAttribute(QStringLiteral("position"), m_position);
    element.setAttribute(QStringLiteral("format"), int(m_format));
    KyXMLBuilder::addAttribute(element, QStringLiteral("margin"), m_textFormat.indentMargin(), KyDistanceUnitBase);
    KyXMLBuilder::addAttribute(element, QStringLiteral("verticalMargin"), m_textFormat.verticalIndentMargin(),
                               KyDistanceUnitBase);
    element.setAttribute(QStringLiteral("fontfamily"), font.family());
    element.setAttribute(QStringLiteral("fontsize"), font.pointSize());
    element.setAttribute(QStringLiteral("fontbold"), font.weight() > 57 ? 1 : 0);
    element.setAttribute(QStringLiteral("fontitalics"), font.style() != QFont::StyleNormal ? 1 : 0);
    element.setAttribute(QStringLiteral("textstring"), m_template);
    element.setAttribute(QStringLiteral("textcolor"), m_textFormat.fgColor().name(QColor::HexArgb));
    element.setAttribute(QStringLiteral("bgcolor"), m_textFormat.bgColor().name(QColor::HexArgb));
    m_textFormat.outlineConfig().buildXML(element);
}

bool KyPageNumberConfig::operator==(const KyPageNumberConfig &other) const
{
    return m_position == other.m_position && m_format == other.m_format && m_textFormat == other.m_textFormat
        && m_template == other.m_template;
}
