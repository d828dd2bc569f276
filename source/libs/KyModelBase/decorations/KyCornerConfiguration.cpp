#include "KyCornerConfiguration.h"

#include "KyXMLBuilder.h"
#include "KyXMLParser.h"

#include <QBrush>
#include <QPainter>

#include <algorithm>

KyCornerConfiguration::KyCornerConfiguration(const KyCornerShape &shape, const KyDistance &extent)
    : m_shape(shape)
    , m_extent(extent)
{
}

const KyCornerConfiguration &KyCornerConfiguration::defaultConfiguration()
{
    static const KyCornerConfiguration configuration(KyCornerShapeConvex,
                                                     KyDistance(0.5, KyDistanceUnitCentimetre));
    return configuration;
}

void KyCornerConfiguration::scale(double factor)
{
    m_extent = m_extent * factor;
}

bool KyCornerConfiguration::isVoid() const
{
    return m_shape == KyCornerShapeSquare || m_extent.isNull();
}

bool KyCornerConfiguration::apply(const KyCornerConfiguration &other)
{
    if (other.m_shape.isValid())
        m_shape = other.m_shape;
    if (other.m_extent.isValid())
        m_extent = other.m_extent;
    return true;
}

bool KyCornerConfiguration::changesOnlyTheSameAspects(const KyCornerConfiguration &a,
                                                      const KyCornerConfiguration &b) const
{
    return (m_extent == a.m_extent) == (m_extent == b.m_extent)
        && (m_shape == a.m_shape) == (m_shape == b.m_shape);
}

QPainterPath KyCornerConfiguration::createOutlinePath(double offset, double maxSide) const
{
    const double side = std::min(m_extent.value(), maxSide);
    return m_shape.createPath(QRectF(0.0, 0.0, side, side), true, offset);
}

void KyCornerConfiguration::draw(QPainter *painter, double maxSide, double scale, bool open) const
{
    if (isVoid())
        return;
    const double side = std::min(maxSide, m_extent.value() * scale);
    const QPainterPath path = m_shape.createPath(QRectF(0.0, 0.0, side, side), open, 0.0);
    painter->fillPath(path, QBrush(painter->brush().color(), Qt::SolidPattern));
}

KyCornerConfiguration KyCornerConfiguration::createFromXML(const QDomElement &element)
{
    if (element.tagName() != QLatin1String("corner"))
        return KyCornerConfiguration();
    return KyCornerConfiguration(
        KyCornerShape(KyXMLParser::attribute(element, QStringLiteral("shape"))),
        KyXMLParser::readDistance(element, QStringLiteral("length"), 1.0, KyDistanceUnitBase));
}

QDomElement KyCornerConfiguration::toXml(QDomNode &parent) const
{
    QDomElement corner = KyXMLBuilder::buildDomElement(parent, QStringLiteral("corner"));
    KyXMLBuilder::addAttribute(corner, QStringLiteral("length"), m_extent, KyDistanceUnitBase);
    corner.setAttribute(QStringLiteral("shape"), m_shape.encode());
    return corner;
}

bool KyCornerConfiguration::operator==(const KyCornerConfiguration &other) const
{
    return m_extent == other.m_extent && m_shape == other.m_shape;
}
