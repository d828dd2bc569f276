#include "KyCornersConfiguration.h"

#include "KyXMLBuilder.h"
#include "KyXMLParser.h"

#include <QDebug>
#include <QPainter>
#include <QSet>

#include <algorithm>

namespace {

QHash<KyCorner, KyCornerConfiguration> defaultCorners()
{
    QHash<KyCorner, KyCornerConfiguration> corners;
    for (const KyCorner &corner : KyCorner::allNaturalCorners())
        corners.insert(corner, KyCornerConfiguration::defaultConfiguration());
    return corners;
}

} // namespace

KyCornersConfiguration::KyCornersConfiguration()
    : m_corners(defaultCorners())
{
}

KyCornersConfiguration::KyCornersConfiguration(const QHash<KyCorner, KyCornerConfiguration> &corners,
                                               bool enabled)
    : m_corners(corners)
    , m_enabled(enabled)
{
}

KyCornerConfiguration KyCornersConfiguration::configuration(const KyCorner &corner) const
{
    return m_corners.value(corner);
}

void KyCornersConfiguration::setConfiguration(const KyCorner &corner, const KyCornerConfiguration &configuration)
{
    m_corners.insert(corner, configuration);
}

KyCornerShape KyCornersConfiguration::shape(const KyCorner &corner) const
{
    return configuration(corner).shape();
}

KyDistance KyCornersConfiguration::extent(const KyCorner &corner) const
{
    return configuration(corner).extent();
}

void KyCornersConfiguration::setShape(const KyCorner &corner, const KyCornerShape &shape)
{
    m_corners[corner].setShape(shape);
}

void KyCornersConfiguration::setExtent(const KyCorner &corner, const KyDistance &extent)
{
    m_corners[corner].setExtent(extent);
}

QList<KyCorner> KyCornersConfiguration::configuredCorners() const
{
    // Sorted, so that written files do not change with the hash seed.
    QList<KyCorner> corners = m_corners.keys();
    std::sort(corners.begin(), corners.end(),
              [](const KyCorner &a, const KyCorner &b) { return a.value() < b.value(); });
    return corners;
}

bool KyCornersConfiguration::isVoid() const
{
    if (!m_enabled)
        return true;
    const QList<KyCorner> &natural = KyCorner::allNaturalCorners();
    return std::all_of(natural.cbegin(), natural.cend(),
                       [this](const KyCorner &corner) { return configuration(corner).isVoid(); });
}

bool KyCornersConfiguration::allCornersAreEqual() const
{
    const KyCornerConfiguration topLeft = configuration(KyCornerTopLeft);
    return configuration(KyCornerBottomLeft) == topLeft && configuration(KyCornerTopRight) == topLeft
        && configuration(KyCornerBottomRight) == topLeft;
}

bool KyCornersConfiguration::apply(const KyCornersConfiguration &other)
{
    for (auto it = other.m_corners.cbegin(); it != other.m_corners.cend(); ++it) {
        KyCornerConfiguration mine = configuration(it.key());
        mine.apply(it.value());
        m_corners.insert(it.key(), mine);
    }
    m_enabled = other.m_enabled;
    return true;
}

bool KyCornersConfiguration::changesOnlyTheSameAspects(const KyCornersConfiguration &a,
                                                       const KyCornersConfiguration &b) const
{
    if ((m_enabled == a.m_enabled) != (m_enabled == b.m_enabled))
        return false;
    for (auto it = m_corners.cbegin(); it != m_corners.cend(); ++it) {
        if (!it.value().changesOnlyTheSameAspects(a.configuration(it.key()), b.configuration(it.key())))
            return false;
    }
    return true;
}

void KyCornersConfiguration::scale(double factor)
{
    for (auto it = m_corners.begin(); it != m_corners.end(); ++it)
        it.value().scale(factor);
}

QPainterPath KyCornersConfiguration::createPainterPath(const QSizeF &size, double offset, double maxSide,
                                                       double extra) const
{
    const double cap = maxSide == 0.0 ? std::min(size.width(), size.height()) / 2.0 : maxSide;
    QPainterPath outline;
    for (const KyCorner &corner : KyCorner::allNaturalCorners()) {
        const KyCornerConfiguration cornerConfiguration = configuration(corner);
        const bool moved = extra != 0.0 && cornerConfiguration.shape() == KyCornerShapeConvex;
        const QPainterPath piece = corner.createTransform(size).map(
            cornerConfiguration.createOutlinePath(moved ? offset + extra : offset, cap));
        if (outline.isEmpty())
            outline = piece;
        else
            outline.connectPath(piece);
    }
    outline.closeSubpath();
    return outline;
}

QImage KyCornersConfiguration::createAlphaMask(const QSizeF &modelSize, const QSize &pixelSize) const
{
    if (isVoid())
        return QImage();
    QImage mask(pixelSize, QImage::Format_ARGB32);
    mask.fill(Qt::white);
    QPainter painter(&mask);
    painter.scale(pixelSize.width() / modelSize.width(), pixelSize.height() / modelSize.height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    painter.drawPath(createPainterPath(modelSize, 0.0, 0.0, 0.0));
    return mask;
}

KyCornersConfiguration KyCornersConfiguration::createFromXML(const QDomElement &element)
{
    KyCornersConfiguration result;
    const QDomElement corners = element.firstChildElement(QStringLiteral("corners"));
    if (corners.isNull())
        return result;
    result.m_enabled = KyXMLParser::boolAttribute(corners, QStringLiteral("enabled"), false);
    for (QDomElement child = corners.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const KyCorner corner(KyXMLParser::attribute(child, QStringLiteral("where")));
        result.m_corners.insert(corner, KyCornerConfiguration::createFromXML(child));
    }
    return result;
}

QDomElement KyCornersConfiguration::toXml(QDomNode &parent) const
{
    if (isVoid())
        return QDomElement();
    QDomElement corners = KyXMLBuilder::buildDomElement(parent, QStringLiteral("corners"));
    KyXMLBuilder::addAttribute(corners, QStringLiteral("enabled"), m_enabled);
    for (const KyCorner &corner : configuredCorners()) {
        QDomElement child = m_corners.value(corner).toXml(corners);
        child.setAttribute(QStringLiteral("where"), corner.encode());
    }
    return corners;
}

bool KyCornersConfiguration::operator==(const KyCornersConfiguration &other) const
{
    if (m_enabled != other.m_enabled)
        return false;
    QSet<KyCorner> corners;
    for (auto it = m_corners.cbegin(); it != m_corners.cend(); ++it)
        corners.insert(it.key());
    for (auto it = other.m_corners.cbegin(); it != other.m_corners.cend(); ++it)
        corners.insert(it.key());
    return std::all_of(corners.cbegin(), corners.cend(), [&](const KyCorner &corner) {
        return configuration(corner) == other.configuration(corner);
    });
}

QDebug operator<<(QDebug debug, const KyCornersConfiguration &corners)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "enabled:" << int(corners.isEnabled());
    for (const KyCorner &corner : corners.configuredCorners()) {
        const KyCornerConfiguration configuration = corners.configuration(corner);
        debug << ' ' << corner.encode() << ' ' << configuration.shape().encode() << ' '
              << configuration.extent().value(KyDistanceUnitMillimetre);
    }
    return debug;
}
