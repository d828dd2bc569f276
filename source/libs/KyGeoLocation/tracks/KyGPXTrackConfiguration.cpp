#include "KyGPXTrackConfiguration.h"

#include "KyGeoLocationSettings.h"
#include "KyXMLBuilder.h"
#include "KyXMLLoader.h"
#include "KyXMLParser.h"

#include <QDomDocument>

#include <algorithm>

namespace {
const QString penSizeName = QStringLiteral("pensize");
const QString colorName = QStringLiteral("color");
const QString fillColorName = QStringLiteral("fillcolor");
const QString haloSizeName = QStringLiteral("halosize");
const QString smoothingName = QStringLiteral("smoothing");
const QString smoothingStepsName = QStringLiteral("smoothingSteps");

constexpr double defaultLineWidth = 10.0;
// KML widths are screen pixels; six base units each look alike on a page.
constexpr double kmlWidthFactor = 6.0;
constexpr double kmlMinimumWidth = 0.1;
constexpr double kmlDefaultWidth = 7.7;
constexpr int defaultSmoothingStrength = 100;
constexpr int defaultSmoothingSteps = 1;

template <typename T>
bool assignIfChanged(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

QString argbName(const QColor &color)
{
    return color.name(QColor::HexArgb);
}
} // namespace

KyGPXTrackConfiguration::KyGPXTrackConfiguration() = default;

KyGPXTrackConfiguration::KyGPXTrackConfiguration(const QColor &lineColor, const KyDistance &lineWidth,
                                                 const QColor &fillColor, const KyDistance &haloWidth,
                                                 const KyGPXTrackDisplayOptions &displayOptions,
                                                 const KyGPXMarkerShape &markerShape,
                                                 const KyGPXTrackShape &trackShape, const KyPenStyle &penStyle,
                                                 int smoothingStrength, int smoothingSteps)
    : m_lineColor(lineColor)
    , m_lineWidth(lineWidth)
    , m_penStyle(penStyle)
    , m_fillColor(fillColor)
    , m_haloWidth(haloWidth)
    , m_displayOptions(displayOptions)
    , m_markerShape(markerShape)
    , m_trackShape(trackShape)
    , m_smoothingStrength(smoothingStrength)
    , m_smoothingSteps(smoothingSteps)
{
}

bool KyGPXTrackConfiguration::operator==(const KyGPXTrackConfiguration &other) const
{
    return m_lineColor == other.m_lineColor && m_lineWidth == other.m_lineWidth
        && m_fillColor == other.m_fillColor && m_haloWidth == other.m_haloWidth
        && m_displayOptions == other.m_displayOptions && m_markerShape == other.m_markerShape
        && m_trackShape == other.m_trackShape && m_penStyle == other.m_penStyle
        && m_smoothingStrength == other.m_smoothingStrength && m_smoothingSteps == other.m_smoothingSteps;
}

bool KyGPXTrackConfiguration::setLineColor(const QColor &color)
{
    return assignIfChanged(m_lineColor, color);
}

bool KyGPXTrackConfiguration::setLineWidth(const KyDistance &width)
{
    return assignIfChanged(m_lineWidth, width);
}

bool KyGPXTrackConfiguration::setPenStyle(const KyPenStyle &style)
{
    return assignIfChanged(m_penStyle, style);
}

bool KyGPXTrackConfiguration::setFillColor(const QColor &color)
{
    return assignIfChanged(m_fillColor, color);
}

bool KyGPXTrackConfiguration::setHaloWidth(const KyDistance &width)
{
    return assignIfChanged(m_haloWidth, width);
}

bool KyGPXTrackConfiguration::setCurrentDisplayOptions(const KyGPXTrackDisplayOptions &options)
{
    return assignIfChanged(m_displayOptions, options);
}

bool KyGPXTrackConfiguration::setMarkerShape(const KyGPXMarkerShape &shape)
{
    return assignIfChanged(m_markerShape, shape);
}

bool KyGPXTrackConfiguration::setTrackShape(const KyGPXTrackShape &shape)
{
    return assignIfChanged(m_trackShape, shape);
}

bool KyGPXTrackConfiguration::setSmoothingStrength(int strength)
{
    return assignIfChanged(m_smoothingStrength, strength);
}

bool KyGPXTrackConfiguration::setSmoothingSteps(int steps)
{
    return assignIfChanged(m_smoothingSteps, steps);
}

bool KyGPXTrackConfiguration::hasDrawOption(const KyGPXTrackDisplayOptions &options) const
{
    return m_displayOptions.matches(options);
}

bool KyGPXTrackConfiguration::wouldChangeHaloToVisibleAgainst(const KyGPXTrackConfiguration &other) const
{
    return other.m_haloWidth.isNull() && !m_haloWidth.isNull();
}

void KyGPXTrackConfiguration::toXml(QDomElement &element) const
{
    KyXMLBuilder::buildDomElement(element, penSizeName, m_lineWidth.toBaseUnits());
    KyXMLBuilder::buildDomElement(element, colorName, argbName(m_lineColor));
    KyXMLBuilder::buildDomElement(element, fillColorName, argbName(m_fillColor));
    KyXMLBuilder::buildDomElement(element, haloSizeName, m_haloWidth.toBaseUnits());
    m_displayOptions.write(element);
    m_markerShape.toXml(element);
    m_trackShape.toXml(element);
    m_penStyle.toXml(element);
    element.setAttribute(smoothingName, m_smoothingStrength);
    element.setAttribute(smoothingStepsName, m_smoothingSteps);
}

KyGPXTrackConfiguration KyGPXTrackConfiguration::fromXml(const QDomElement &element)
{
    KyGPXTrackConfiguration configuration;
    configuration.m_displayOptions = KyGPXTrackDisplayOptions::fromXml(element);
    configuration.m_markerShape = KyGPXMarkerShape::fromXml(element);
    configuration.m_trackShape = KyGPXTrackShape::fromXml(element);
    configuration.m_penStyle = KyPenStyle::fromXml(element);

    const QDomElement penSize = element.firstChildElement(penSizeName);
    configuration.m_lineWidth = KyDistance(penSize.isNull() ? defaultLineWidth : penSize.text().toDouble());

    const QDomElement lineColor = element.firstChildElement(colorName);
    configuration.m_lineColor = lineColor.isNull() ? QColor() : KyXMLParser::readColor(lineColor.text());

    const QDomElement fillColor = element.firstChildElement(fillColorName);
    configuration.m_fillColor = fillColor.isNull() ? multiplyAlpha(configuration.m_lineColor, 0.5)
                                                   : KyXMLParser::readColor(fillColor.text());

    const QDomElement haloSize = element.firstChildElement(haloSizeName);
    if (haloSize.isNull()) {
        configuration.m_haloWidth = configuration.hasDrawOption(TRACK_DISPLAY_FILL) ? configuration.m_lineWidth
                                                                                    : configuration.m_lineWidth * 2;
    } else {
        configuration.m_haloWidth = KyDistance(haloSize.text().toDouble());
    }

    configuration.m_smoothingStrength = KyXMLParser::intAttribute(element, smoothingName, defaultSmoothingStrength);
    configuration.m_smoothingSteps = KyXMLParser::intAttribute(element, smoothingStepsName, defaultSmoothingSteps);
    return configuration;
}

QString KyGPXTrackConfiguration::serialize() const
{
    QDomDocument document;
    QDomElement root = KyXMLBuilder::buildRootElement(document, QStringLiteral("config"));
    toXml(root);
    return document.toString(0);
}

KyGPXTrackConfiguration KyGPXTrackConfiguration::deserialize(const QString &text)
{
    // A damaged settings text reads like no element at all: the defaults.
    // QDomDocument keeps what it parsed before the error, which must not
    // count, or a cut-off text would read as a track of width 0.
    // The limit scan comes first: the stored text is outside input, and a
    // deeply nested one would exhaust the parser's stack.
    QDomDocument document;
    if (!KyXMLLoader::checkLimits(text).isEmpty() || !document.setContent(text))
        return fromXml(QDomElement());
    return fromXml(document.documentElement());
}

KyGPXTrackConfiguration KyGPXTrackConfiguration::fromKml(const QDomElement &style)
{
    const QDomElement lineStyle = style.firstChildElement(QStringLiteral("LineStyle"));
    const QDomElement polyStyle = style.firstChildElement(QStringLiteral("PolyStyle"));

    QColor lineColor = decodeColor(lineStyle);
    const double width = decodeWidth(lineStyle) * kmlWidthFactor;
    QColor fillColor = decodeColor(polyStyle);

    KyGPXTrackDisplayOptions displayOptions(TRACK_DISPLAY_STROKE);
    if (!polyStyle.isNull()) {
        displayOptions = KyGPXTrackDisplayOptions(TRACK_DISPLAY_FILL);
        if (!lineStyle.isNull())
            displayOptions.expandTo(TRACK_DISPLAY_STROKE);
    }

    // A style that only colours one part lends that colour to the other.
    if (lineColor.alpha() == 0 && fillColor.alpha() == 0) {
        lineColor = QColor(0, 0, 0, 255);
        fillColor = QColor(0, 0, 0, 128);
    } else if (lineColor.alpha() == 0) {
        lineColor = fillColor;
        lineColor.setAlpha(std::min(2 * fillColor.alpha(), 255));
    } else if (fillColor.alpha() == 0) {
        fillColor = lineColor;
        fillColor.setAlpha(lineColor.alpha() / 2);
    }

    const KyDistance lineWidth(width < kmlMinimumWidth ? kmlDefaultWidth : width);
    const KyDistance haloWidth = displayOptions.matches(TRACK_DISPLAY_FILL) ? lineWidth : lineWidth * 2;
    return KyGPXTrackConfiguration(lineColor, lineWidth, fillColor, haloWidth, displayOptions,
                                   KyGPXMarkerShape(MARKER_SHAPE_DISK), KyGPXTrackShape(TRACK_SHAPE_AUTO),
                                   KyPenStyle(KyPenStyleSolidLine), defaultSmoothingStrength,
                                   defaultSmoothingSteps);
}

KyGPXTrackConfiguration KyGPXTrackConfiguration::defaultValue()
{
    return KyGPXTrackConfiguration(QColor(0xff, 0x91, 0x00), KyDistance(defaultLineWidth),
                                   QColor(0xfc, 0xa4, 0x04, 0x50), KyDistance(0.0),
                                   KyGPXTrackDisplayOptions(TRACK_DISPLAY_STROKE),
                                   KyGPXMarkerShape(MARKER_SHAPE_DISK), KyGPXTrackShape(TRACK_SHAPE_AUTO),
                                   KyPenStyle(KyPenStyleSolidLine), defaultSmoothingStrength,
                                   defaultSmoothingSteps);
}

KyGPXTrackConfiguration KyGPXTrackConfiguration::currentDefaultConfiguration()
{
    return KyGeoLocationSettings::instance()->defaultTrackConfiguration();
}

QColor KyGPXTrackConfiguration::decodeColor(const QDomElement &element)
{
    QString text = KyXMLParser::text(element, colorName).trimmed();
    if (!text.startsWith(QLatin1Char('#')))
        text.prepend(QLatin1Char('#'));
    QColor color = KyXMLParser::readColor(text);
    const int red = color.red();
    color.setRed(color.blue());
    color.setBlue(red);
    return color;
}

double KyGPXTrackConfiguration::decodeWidth(const QDomElement &element)
{
    return KyXMLParser::doubleText(element, QStringLiteral("width"), 0.0);
}

QColor KyGPXTrackConfiguration::multiplyAlpha(const QColor &color, double factor)
{
    // Rounded to the 8 bits the colour is written with, so that a colour read
    // back from its text compares equal to the one that was written.
    QColor result = color;
    result.setAlpha(qBound(0, qRound(color.alphaF() * factor * 255.0), 255));
    return result;
}

QDebug operator<<(QDebug debug, const KyGPXTrackConfiguration &configuration)
{
    const KyDistanceUnit baseUnit(KyDistanceUnitBase);
    const QString text = QStringLiteral("KyGPXTrackConfiguration -- %1; %2; %3; %4; %5; %6; %7")
                             .arg(configuration.lineColor().name())
                             .arg(configuration.lineWidth().describe(baseUnit, 1, true))
                             .arg(configuration.fillColor().name())
                             .arg(configuration.haloWidth().describe(baseUnit, 1, true))
                             .arg(configuration.currentDisplayOptions().encode())
                             .arg(configuration.markerShape().encode())
                             .arg(configuration.trackShape().encode());
    debug << text;
    return debug;
}
