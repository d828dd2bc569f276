#include "KyFuzzEntries.h"

#include "KyAreaDecoration.h"
#include "KyAreaType.h"
#include "KyBorderConfig.h"
#include "KyCornerConfiguration.h"
#include "KyCornersConfiguration.h"
#include "KyHtmlFilter.h"
#include "KyModelLoaderError.h"
#include "KyOutlineConfig.h"
#include "KyProgramVersion.h"
#include "KyShadowConfig.h"
#include "KyTextArtConfig.h"
#include "KyTextFormat.h"
#include "KyTextFormatChange.h"
#include "KyTextFormatParserSVG.h"
#include "KyTextGrowthStrategy.h"
#include "KyXMLParser.h"

#include <QDomDocument>
#include <QTextBlockFormat>
#include <QTextCharFormat>

namespace {

// Stored forms are small; this bounds one run without hiding a slow reader.
constexpr int kMaxElements = 2000;



template <typename Visit>
void forEachElement(const QDomDocument &document, Visit visit)
{
    int visited = 0;
    for (QDomElement element = document.documentElement(); !element.isNull() && visited < kMaxElements;
         element = KyXMLParser::nextElement(element), ++visited)
        visit(element);
}

void readTextFormat(const QDomElement &element)
{
    const KyTextFormat format(element, QString());
    // What was read must survive being written and read again.
    QDomDocument copy;
    QDomElement area = copy.createElement(QStringLiteral("area"));
    copy.appendChild(area);
    format.buildXML(area, QStringLiteral("textFormat"));
    const KyTextFormat again(area, QStringLiteral("textFormat"));
    again.isValid();

    const KyTextFormatChange change = KyTextFormatChange::fromLayoutsXML(element);
    change.textCharFormat();
    change.blockFormat();
    change.isCentered();
    change.toGray();
    QDomElement layout = copy.createElement(QStringLiteral("layout"));
    change.toLayoutsXML(layout);
    KyTextFormatChange::fromLayoutsXML(layout);
}

void readDecoration(const QDomElement &element)
{
    KyModelLoaderError errors;
    const KyAreaDecoration decoration = KyAreaDecoration::createFromXml(element);
    KyAreaDecoration::createFromPbd(element, &errors);
    KyAreaDecoration::createFromPbdV3(element, &errors, KyAreaType(), KyProgramVersion());
    KyAreaDecoration::frameBoundsFromXml(element);
    KyBorderConfig::createFromXML(element);
    KyBorderConfig::createFromPBD(element);
    KyBorderConfig::createFromPBDV3(element);
    KyBorderConfig::createFromPBDTheOldWay(element);
    KyShadowConfig::createFromXML(element);
    KyShadowConfig::createFromPBD(element);
    KyShadowConfig::createFromPBDV3(element);
    KyShadowConfig(element.attributes());
    KyCornersConfiguration::createFromXML(element);
    KyCornerConfiguration::createFromXML(element);
    KyOutlineConfig{element};
    KyTextArtConfig::createFromPbd(element);
    KyTextArtConfig(element.attributes());
    KyTextGrowthStrategy{element};

    // The forms a project writes back must read again.
    QDomDocument copy;
    QDomElement area = copy.createElement(QStringLiteral("area"));
    copy.appendChild(area);
    decoration.toXml(area);
    decoration.toPbd(area);
    KyAreaDecoration::createFromXml(area.firstChildElement());
    KyAreaDecoration::createFromPbd(area, &errors);
}

} // namespace

int kyFuzzPastedHtml(const uint8_t *data, size_t size)
{
    const QString html = kyFuzzText(data, size);
    KyHtmlFilter().filter(html);
    QString text = html;
    KyHtmlFilter::killSpecialChars(&text);
    KyHtmlFilter::replaceUnavailableFontsWithStandardFont(html);
    return 0;
}

int kyFuzzSvgTextStyle(const uint8_t *data, size_t size)
{
    QDomDocument document = kyFuzzDocument(data, size);
    if (document.documentElement().isNull()) {
        // Bytes that are no document stand for the style text itself.
        QDomElement text = document.createElement(QStringLiteral("text"));
        text.setAttribute(QStringLiteral("style"), kyFuzzText(data, size));
        document.appendChild(text);
    }
    forEachElement(document, [](const QDomElement &element) {
        const KyTextFormatChange change = KyTextFormatChange::fromSVG(element, 72.0);
        change.textCharFormat();
        change.blockFormat();
        KyTextFormatParserSVG::instance()->parse(element, 300.0);
    });
    return 0;
}

int kyFuzzTextFormat(const uint8_t *data, size_t size)
{
    forEachElement(kyFuzzDocument(data, size), readTextFormat);
    return 0;
}

int kyFuzzDecoration(const uint8_t *data, size_t size)
{
    forEachElement(kyFuzzDocument(data, size), readDecoration);
    return 0;
}
