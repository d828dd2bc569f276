#include "KyGPXTrackPointImpl.h"

#include "KyXMLBuilder.h"
#include "KyXMLParser.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {
// Whole metres, truncated toward zero; what does not fit into an int (or is
// no number at all) counts as sea level rather than as undefined behaviour.
qint32 wholeMetres(double elevation)
{
    if (!std::isfinite(elevation) || elevation <= double(std::numeric_limits<qint32>::min()) - 1.0
        || elevation >= double(std::numeric_limits<qint32>::max()) + 1.0)
        return 0;
    return static_cast<qint32>(elevation);
}
} // namespace

KyGPXTrackPointImpl::KyGPXTrackPointImpl() = default;

KyGPXTrackPointImpl::KyGPXTrackPointImpl(const KyGeoPosition &position, int elevation, const QDateTime &timeStamp,
                                         const QString &description)
    : m_position(position)
    , m_elevation(elevation)
    , m_timeStamp(timeStamp)
    , m_description(description)
{
}

KyGPXTrackPointImpl::KyGPXTrackPointImpl(const QDomElement &trackPoint)
    : m_position(coordinate(KyXMLParser::doubleAttribute(trackPoint, QStringLiteral("lat"), 1.0), 1.0),
                 coordinate(KyXMLParser::doubleAttribute(trackPoint, QStringLiteral("lon"), 1.0), 1.0))
    , m_elevation(wholeMetres(KyXMLParser::doubleText(trackPoint, QStringLiteral("ele"), 0.0)))
    , m_timeStamp(KyXMLParser::dateTimeText(trackPoint, QStringLiteral("time"), Qt::ISODate, QDateTime()))
    , m_description(KyXMLParser::text(trackPoint, QStringLiteral("desc")))
{
}

KyGPXTrackPointImpl::KyGPXTrackPointImpl(const KyGPXTrackPointImpl &other)
    : KyGPXTrackElement(other)
    , QSharedData(other)
    , m_position(other.m_position)
    , m_elevation(other.m_elevation)
    , m_timeStamp(other.m_timeStamp)
    , m_description(other.m_description)
{
}

KyGPXTrackPointImpl::~KyGPXTrackPointImpl() = default;

bool KyGPXTrackPointImpl::isNull() const
{
    return m_position.latitude().isNull() && m_position.longitude().isNull();
}

bool KyGPXTrackPointImpl::operator==(const KyGPXTrackPointImpl &other) const
{
    return m_position == other.m_position && m_elevation == other.m_elevation
        && m_timeStamp == other.m_timeStamp && m_description == other.m_description;
}

KyGeoPositionList KyGPXTrackPointImpl::allPoints() const
{
    return KyGeoPositionList{m_position};
}

QList<KyGeoPositionList> KyGPXTrackPointImpl::chunkedPoints() const
{
    return {allPoints()};
}

bool KyGPXTrackPointImpl::isSinglePoint() const
{
    return true;
}

KyGeoPosition KyGPXTrackPointImpl::firstPoint() const
{
    return m_position;
}

KyGeoPosition KyGPXTrackPointImpl::lastPoint() const
{
    return m_position;
}

QList<QDateTime> KyGPXTrackPointImpl::allTimeStamps() const
{
    return {m_timeStamp};
}

QString KyGPXTrackPointImpl::toKml() const
{
    QString tuple = encode(m_position.longitude()) + QLatin1Char(',') + encode(m_position.latitude());
    const bool hasTime = m_timeStamp.isValid();
    if (m_elevation != 0 || hasTime)
        tuple += QLatin1Char(',') + QString::number(m_elevation);
    if (hasTime)
        tuple += QLatin1Char(',') + QString::number(m_timeStamp.toMSecsSinceEpoch());
    return tuple;
}

void KyGPXTrackPointImpl::toXml(QDomElement parent) const
{
    QDomElement point = KyXMLBuilder::buildDomElement(parent, QStringLiteral("trkpt"));
    point.setAttribute(QStringLiteral("lat"), QString::number(m_position.latitude().decimalDegrees(), 'g', 10));
    point.setAttribute(QStringLiteral("lon"), QString::number(m_position.longitude().decimalDegrees(), 'g', 10));
    if (m_elevation != 0)
        KyXMLBuilder::buildDomElement(point, QStringLiteral("ele"), m_elevation);
    if (m_timeStamp.isValid())
        KyXMLBuilder::buildDomElement(point, QStringLiteral("time"), m_timeStamp.toString(Qt::ISODate));
    if (!m_description.isEmpty())
        KyXMLBuilder::buildDomElement(point, QStringLiteral("desc"), m_description);
}

QString KyGPXTrackPointImpl::encode(const KyGeoArc &arc)
{
    static const QRegularExpression trailingZeros(QStringLiteral("0+$"));
    return QString::number(arc.decimalDegrees(), 'f', 10).remove(trailingZeros);
}
