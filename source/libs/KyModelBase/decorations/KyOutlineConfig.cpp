#include "KyOutlineConfig.h"

#include "KyEditImageManipulator.h"
#include "KyXMLBuilder.h"
#include "KyXMLParser.h"

#include <QDebug>
#include <QDomElement>

#include <cmath>

class KyOutlineConfigImpl : public QSharedData
{
public:
    QColor color = QColor(Qt::transparent);
    KyDistance width;

    bool operator==(const KyOutlineConfigImpl &other) const
    {
        return width == other.width && color == other.color;
    }

    bool hasVisibleLine() const
    {
        return color.isValid() && color.alpha() != 0 && !width.isNull();
    }

    void readOutlineElement(const QDomElement &outline)
    {
        if (KyXMLParser::boolAttribute(outline, QStringLiteral("enabled"), true))
            width = KyXMLParser::readDistance(outline, QStringLiteral("width"), 0.0, KyDistanceUnitBase);
        color = KyXMLParser::colorAttribute(outline, QStringLiteral("color"), QColor(Qt::transparent));
    }
};

const KyOutlineConfig KyOutlineConfig::NoOutline;

KyOutlineConfig::KyOutlineConfig() = default;

KyOutlineConfig::KyOutlineConfig(const QColor &color, const KyDistance &width)
    : d(new KyOutlineConfigImpl)
{
    d->color = color;
    d->width = width;
}

KyOutlineConfig::KyOutlineConfig(const QDomElement &element)
    : d(new KyOutlineConfigImpl)
{
    if (element.isNull())
        return;
    if (element.tagName() == QLatin1String("outline")) {
        d->readOutlineElement(element);
        return;
    }
    const QDomElement child = element.firstChildElement(QStringLiteral("outline"));
    if (!child.isNull()) {
        d->readOutlineElement(child);
        return;
    }
    const bool active = KyXMLParser::boolAttribute(element, QStringLiteral("outlineactive"), true);
    if (KyXMLParser::boolAttribute(element, QStringLiteral("hasOutline"), active))
        d->width = KyXMLParser::readDistance(element, QStringLiteral("outlinewidth"), 0.0, KyDistanceUnitBase);
    d->color = KyXMLParser::colorAttribute(element, QStringLiteral("outlinecolor"), QColor(Qt::transparent));
}

KyOutlineConfig::KyOutlineConfig(const KyOutlineConfig &other) = default;
KyOutlineConfig::KyOutlineConfig(KyOutlineConfig &&other) noexcept = default;
KyOutlineConfig &KyOutlineConfig::operator=(const KyOutlineConfig &other) = default;
KyOutlineConfig &KyOutlineConfig::operator=(KyOutlineConfig &&other) noexcept = default;
KyOutlineConfig::~KyOutlineConfig() = default;

QColor KyOutlineConfig::color() const
{
    return d->color;
}

KyDistance KyOutlineConfig::width() const
{
    return d->width;
}

void KyOutlineConfig::setColor(const QColor &color)
{
    d->color = color;
}

void KyOutlineConfig::setWidth(const KyDistance &width)
{
    d->width = width;
}

bool KyOutlineConfig::enabled() const
{
    return !d->width.isNull();
}

bool KyOutlineConfig::hasOutline() const
{
    return enabled();
}

bool KyOutlineConfig::isNull() const
{
    return d == NoOutline.d || *d == *NoOutline.d;
}

QPen KyOutlineConfig::createPen() const
{
    QPen pen(Qt::NoPen);
    if (d->hasVisibleLine()) {
        pen.setStyle(Qt::SolidLine);
        pen.setColor(d->color);
        // std::lround takes halves away from zero: 14.5 gives 15.
        pen.setWidth(int(std::lround(d->width.value())));
    } else {
        pen.setColor(Qt::transparent);
        pen.setWidth(0);
    }
    return pen;
}

QDomElement KyOutlineConfig::buildXML(QDomNode &parent) const
{
    QDomElement outline = KyXMLBuilder::buildDomElement(parent, QStringLiteral("outline"));
    KyXMLBuilder::addAttribute(outline, QStringLiteral("width"), d->width, KyDistanceUnitBase);
    if (d->color.isValid() && d->color.alpha() != 0)
        outline.setAttribute(QStringLiteral("color"), d->color.name(QColor::HexArgb));
    return outline;
}

KyOutlineConfig KyOutlineConfig::toGray() const
{
    return KyOutlineConfig(KyEditImageManipulator::toGrayscale(d->color), d->width);
}

bool KyOutlineConfig::operator==(const KyOutlineConfig &other) const
{
    return d == other.d || *d == *other.d;
}

QDebug operator<<(QDebug debug, const KyOutlineConfig &outline)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "KyOutlineConfig:" << outline.enabled() << ' ' << outline.color().name() << ' '
                    << outline.width().value();
    return debug;
}
