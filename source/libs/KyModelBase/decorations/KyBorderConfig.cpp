#include "KyBorderConfig.h"

#include "KySpotColor.h"
#include "KyXMLBuilder.h"
#include "KyXMLParser.h"

#include <QBrush>
#include <QDebug>
#include <QDomElement>
#include <QStringList>

#include <cmath>

class KyBorderConfigImpl : public QSharedData
{
public:
    QColor color = Qt::black;
    KyDistance width;
    KyDistance gap;
    KyBorderPosition position = KyBorderPositionOutside;
    bool enabled = false;
    bool applySpotColor = false;

    bool operator==(const KyBorderConfigImpl &other) const
    {
        return color == other.color && width == other.width && gap == other.gap
            && position == other.position && enabled == other.enabled
            && applySpotColor == other.applySpotColor;
    }
};

namespace {

const KyDistanceUnit kRaw(KyDistanceUnitBase);

QString colorName(const QColor &color)
{
    return color.name(QColor::HexArgb);
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// Shared by every default-constructed and moved-from border.
template <>
KyBorderConfigImpl *kyNewEmptyRecord<KyBorderConfigImpl>()
{
    auto *impl = new KyBorderConfigImpl;
    impl->width = KyDistance(2.0);
    impl->gap = KyDistance(10.0);
    return impl;
}

const KyBorderConfig KyBorderConfig::NoBorder;

KyBorderConfig::KyBorderConfig() = default;

KyBorderConfig::KyBorderConfig(const QColor &color, const KyDistance &width,
                               const KyBorderPosition &position, bool enabled)
    : d(new KyBorderConfigImpl)
{
    d->color = color;
    d->width = normalRange().bound(width);
    d->gap = gapRange().minimum();
    d->position = position;
    d->enabled = enabled;
}

KyBorderConfig::KyBorderConfig(const QDomElement &element)
    : d(new KyBorderConfigImpl)
{
    if (element.isNull() || element.tagName() != QLatin1String("border"))
        return;
    d->applySpotColor = KyXMLParser::boolAttribute(element, KySpotColor::ATTRIBUTE_NAME_APPLY, true);
    d->width = range(d->applySpotColor).bound(KyXMLParser::readDistance(element, QStringLiteral("width"), 1.0, kRaw));
    d->enabled = KyXMLParser::boolAttribute(element, QStringLiteral("enabled"), !d->width.isNull());
    d->color = KyXMLParser::colorAttribute(element, QStringLiteral("color"), QColor(Qt::transparent));
    d->gap = gapRange().bound(KyXMLParser::readDistance(element, QStringLiteral("gap"), 1.0, kRaw));
    d->position = KyBorderPosition(KyXMLParser::attribute(element, QStringLiteral("position")));
    if (!d->position.isValid()) {
        const double width = d->width.value();
        const double offset = KyXMLParser::doubleAttribute(element, QStringLiteral("offset"), -width);
        d->position = KyBorderPosition::fromOffset(offset, width);
    }
}

KyBorderConfig::KyBorderConfig(const KyBorderConfig &other) = default;
KyBorderConfig::KyBorderConfig(KyBorderConfig &&other) noexcept = default;
KyBorderConfig &KyBorderConfig::operator=(const KyBorderConfig &other) = default;
KyBorderConfig &KyBorderConfig::operator=(KyBorderConfig &&other) noexcept = default;
KyBorderConfig::~KyBorderConfig() = default;

KyRange<KyDistance> KyBorderConfig::normalRange()
{
    static const KyRange<KyDistance> normal(KyDistance(2.0), KyDistance(1000.0));
    return normal;
}

KyRange<KyDistance> KyBorderConfig::spotColorRange()
{
    static const KyRange<KyDistance> spot(KyDistance(4.0), KyDistance(40.0));
    return spot;
}

KyRange<KyDistance> KyBorderConfig::range(bool spotColor)
{
    return spotColor ? spotColorRange() : normalRange();
}

KyRange<KyDistance> KyBorderConfig::gapRange()
{
    return KyRange<KyDistance>(KyDistance(1.0, KyDistanceUnitMillimetre), normalRange().maximum());
}

KyRange<KyDistance> KyBorderConfig::widthRange() const
{
    return range(d->applySpotColor);
}

KyDistance KyBorderConfig::overlap()
{
    return normalRange().minimum() / 2.0;
}

QColor KyBorderConfig::color() const
{
    return d->color;
}

KyDistance KyBorderConfig::nominalWidth() const
{
    return d->width;
}

KyDistance KyBorderConfig::gap() const
{
    return d->gap;
}

KyBorderPosition KyBorderConfig::borderPosition() const
{
    return d->position;
}

bool KyBorderConfig::isEnabled() const
{
    return d->enabled;
}

bool KyBorderConfig::applySpotColor() const
{
    return d->applySpotColor;
}

bool KyBorderConfig::isVisible() const
{
    return d->enabled && !d->width.isNull();
}

KyDistance KyBorderConfig::effectiveWidth() const
{
    return isVisible() ? d->width : KyDistance();
}

void KyBorderConfig::setColor(const QColor &color)
{
    d->color = color;
}

void KyBorderConfig::setIsEnabled(bool enabled)
{
    d->enabled = enabled;
}

void KyBorderConfig::setBorderPosition(const KyBorderPosition &position)
{
    d->position = position;
}

void KyBorderConfig::setWidth(const KyDistance &width)
{
    // Our default-constructed distance is the valid zero; it stands in for
    // "no width" here.
    d->width = width.isValid() ? widthRange().bound(width) : KyDistance();
}

void KyBorderConfig::setGap(const KyDistance &gap)
{
    d->gap = gap.isValid() ? gapRange().bound(gap) : KyDistance();
}

void KyBorderConfig::setApplySpotColor(bool apply)
{
    d->applySpotColor = apply;
    d->width = range(apply).bound(d->width);
}

double KyBorderConfig::effectiveGap() const
{
    switch (d->position.value()) {
    case KyBorderPositionOutsideWithGap:
        return d->gap.value();
    case KyBorderPositionInsideWithGap:
        return -d->gap.value();
    default:
        return 0.0;
    }
}

double KyBorderConfig::offset() const
{
    return d->position.offset(d->width.value() + effectiveGap(), overlap().value());
}

QPointF KyBorderConfig::offsetPoint() const
{
    const double value = offset();
    return QPointF(value, value);
}

double KyBorderConfig::borderExtension() const
{
    if (!d->enabled)
        return 0.0;
    const double extension = 2.0 * (effectiveGap() + d->width.value() * d->position.outsideFactor());
    return extension > 0.0 ? extension : 0.0;
}

QSizeF KyBorderConfig::extraSizeInPixels() const
{
    const double extension = borderExtension();
    return QSizeF(extension, extension);
}

QMarginsF KyBorderConfig::addedMargins() const
{
    const double margin = -offset();
    return QMarginsF(margin, margin, margin, margin);
}

QMarginsF KyBorderConfig::actualAddedMargins() const
{
    if (!d->enabled)
        return QMarginsF();
    // A spot-colour line is printed whole, its inner half included.
    const double margin = d->applySpotColor ? d->width.value() / 2.0 - offset() : -offset();
    return QMarginsF(margin, margin, margin, margin);
}

QPen KyBorderConfig::createPen() const
{
    if (!d->enabled)
        return QPen();
    QPen pen(QBrush(d->color, Qt::SolidPattern), d->width.isNull() ? 0.0 : d->width.value(),
             Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
    return pen;
}

void KyBorderConfig::scale(double factor)
{
    if (!d->width.isNull())
        d->width = widthRange().bound(KyDistance(std::round(d->width.value() * factor)));
    if (!d->gap.isNull())
        d->gap = gapRange().bound(KyDistance(std::round(d->gap.value() * factor)));
}

bool KyBorderConfig::apply(const KyBorderConfig &other)
{
    d->enabled = other.d->enabled;
    if (other.d->color.isValid())
        d->color = other.d->color;
    if (other.d->width.isValid())
        d->width = other.d->width;
    if (other.d->gap.isValid())
        d->gap = other.d->gap;
    if (other.d->position.isValid())
        d->position = other.d->position;
    d->applySpotColor = other.d->applySpotColor;
    if (d->applySpotColor)
        d->width = spotColorRange().bound(d->width);
    return true;
}

bool KyBorderConfig::changesOnlyTheSameAspects(const KyBorderConfig &a, const KyBorderConfig &b) const
{
    const KyBorderConfigImpl &self = *d;
    const KyBorderConfigImpl &first = *a.d;
    const KyBorderConfigImpl &second = *b.d;
    return (self.color == first.color) == (self.color == second.color)
        && (self.width == first.width) == (self.width == second.width)
        && (self.position == first.position) == (self.position == second.position)
        && (self.enabled == first.enabled) == (self.enabled == second.enabled)
        && (self.applySpotColor == first.applySpotColor) == (self.applySpotColor == second.applySpotColor);
}

KyBorderConfig KyBorderConfig::createFromPBD(const QDomElement &element)
{
    const QDomElement border = element.firstChildElement(QStringLiteral("border"));
    return border.isNull() ? NoBorder : KyBorderConfig(border);
}

KyBorderConfig KyBorderConfig::createFromPBDV3(const QDomElement &element)
{
    const QDomElement border = element.firstChildElement(QStringLiteral("border"));
    return border.isNull() ? createFromPBDTheOldWay(element) : KyBorderConfig(border);
}

KyBorderConfig KyBorderConfig::createFromPBDTheOldWay(const QDomElement &element)
{
    const KyDistance width = KyXMLParser::readDistance(element, QStringLiteral("sizeborder"), 0.0, kRaw);
    const bool enabled = KyXMLParser::boolAttribute(element, QStringLiteral("borderenabled"), !width.isNull());
    const QColor color = KyXMLParser::colorAttribute(element, QStringLiteral("colorborder"), QColor(Qt::transparent));
    return KyBorderConfig(color, width, KyBorderPositionOutside, enabled);
}

KyBorderConfig KyBorderConfig::createFromXML(const QDomElement &element)
{
    return element.isNull() ? NoBorder : KyBorderConfig(element);
}

void KyBorderConfig::toPBD(QDomNode &parent) const
{
    buildXML(parent);
}

QDomElement KyBorderConfig::buildXML(QDomNode &parent) const
{
    if (!d->enabled)
        return QDomElement();
    QDomElement border = KyXMLBuilder::buildDomElement(parent, QStringLiteral("border"));
    border.setAttribute(QStringLiteral("color"), colorName(d->color));
    KyXMLBuilder::addAttribute(border, QStringLiteral("width"), d->width, KyDistanceUnitBase);
    KyXMLBuilder::addAttribute(border, QStringLiteral("gap"), d->gap, KyDistanceUnitBase);
    border.setAttribute(QStringLiteral("position"), d->position.encode());
    border.setAttribute(QStringLiteral("enabled"), QStringLiteral("1"));
    border.setAttribute(KySpotColor::ATTRIBUTE_NAME_APPLY, flag(d->applySpotColor));
    return border;
}

QString KyBorderConfig::describe() const
{
    return QStringLiteral("BorderConfig {Color: %1, Width: %2, Gap: %3, Pos: %4, Enabled: %5, Spot: %6 ")
        .arg(colorName(d->color), d->width.describe(kRaw), d->gap.describe(kRaw), d->position.encode(),
             flag(d->enabled), flag(d->applySpotColor));
}

QString KyBorderConfig::describeDifference(const KyBorderConfig &other) const
{
    if (*this == other)
        return QStringLiteral("are the same.");
    const KyBorderConfigImpl &o = *other.d;
    const QString pattern = QStringLiteral("%1: %2 vs %3");
    QStringList lines;
    if (d->color != o.color)
        lines << pattern.arg(QStringLiteral("Color"), colorName(d->color), colorName(o.color));
    if (d->width != o.width)
        lines << pattern.arg(QStringLiteral("Width"), d->width.describe(kRaw), o.width.describe(kRaw));
    if (d->gap != o.gap)
        lines << pattern.arg(QStringLiteral("Gap"), d->gap.describe(kRaw), o.gap.describe(kRaw));
    if (d->position != o.position)
        lines << pattern.arg(QStringLiteral("Pos"), d->position.encode(), o.position.encode());
    if (d->applySpotColor != o.applySpotColor)
        lines << pattern.arg(QStringLiteral("Spotcolor"), flag(d->applySpotColor), flag(o.applySpotColor));
    if (d->enabled != o.enabled)
        lines << pattern.arg(QStringLiteral("enabled"), flag(d->enabled), flag(o.enabled));
    else if (!d->enabled)
        lines << QStringLiteral("both are disabled.");
    return lines.join(QStringLiteral("; "));
}

QMap<QString, QString> KyBorderConfig::asLogHash() const
{
    QMap<QString, QString> log;
    log.insert(QStringLiteral("border.color"), colorName(d->color));
    log.insert(QStringLiteral("border.width"), QString::number(d->width.value(), 'g', 6));
    log.insert(QStringLiteral("border.position"), d->position.encode());
    log.insert(QStringLiteral("border.enabled"), flag(d->enabled));
    log.insert(QStringLiteral("border.%1").arg(KySpotColor::ATTRIBUTE_NAME_APPLY),
               d->applySpotColor ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    return log;
}

uint KyBorderConfig::hash() const
{
    return uint(int(d->width.value())) ^ uint(d->position.value());
}

bool KyBorderConfig::operator==(const KyBorderConfig &other) const
{
    return d == other.d || *d == *other.d;
}

QDebug operator<<(QDebug debug, const KyBorderConfig &border)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << border.describe();
    return debug;
}
