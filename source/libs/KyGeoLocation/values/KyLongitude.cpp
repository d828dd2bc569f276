#include "KyLongitude.h"

#include <QDebug>
#include <QObject>

#include <cmath>

KyLongitude::KyLongitude(double decimalDegrees)
    : KyGeoArc(decimalDegrees)
{
}

KyLongitude::KyLongitude(int degree, int minute, double second)
    : KyGeoArc(degree, minute, second)
{
}

KyLongitude::KyLongitude(const KyGeoArc &arc)
    : KyGeoArc(arc.decimalDegrees())
{
}

KyLongitude::~KyLongitude() = default;

KyLongitude &KyLongitude::operator+=(const KyLongitude &other)
{
    m_value += other.m_value;
    return *this;
}

bool KyLongitude::isEastOf(const KyLongitude &other) const
{
    double d = m_value - other.m_value;
    if (d < 0.0)
        d += 360.0;
    return 0.0 < d && d < 180.0;
}

bool KyLongitude::isWestOf(const KyLongitude &other) const
{
    double d = other.m_value - m_value;
    if (d < 0.0)
        d += 360.0;
    return 0.0 < d && d < 180.0;
}

bool KyLongitude::isInWesternHemisphere() const
{
    double d = 0.0 - m_value;
    if (d < 0.0)
        d += 360.0;
    return 0.0 < d && d < 180.0;
}

bool KyLongitude::isInValidRange() const
{
    return *this >= inverseDateLine() && *this <= dateLine();
}

KyLongitude KyLongitude::bounded() const
{
    return KyLongitude(qBound(-180.0, m_value, 180.0));
}

KyLongitude KyLongitude::normalized() const
{
    return safeLongitude(m_value);
}

KyLongitude KyLongitude::safeLongitude(double decimalDegrees)
{
    return KyLongitude(shiftedInto(decimalDegrees, 180.0, 360.0));
}

KyLongitude KyLongitude::parse(const QString &text)
{
    double sign = 1.0;
    QString number = text;
    if (text.startsWith(QLatin1Char('E'))) {
        number = text.mid(1);
    } else if (text.startsWith(QLatin1Char('W'))) {
        sign = -1.0;
        number = text.mid(1);
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok)
        return KyLongitude();
    return KyLongitude(value * sign);
}

QString KyLongitude::toString(bool nautical) const
{
    if (!isValid())
        return QString();
    if (!nautical)
        return directionIndicator() + QString::number(std::fabs(m_value), 'f', 8);
    const QString pattern = isInWesternHemisphere()
        ? QObject::tr("%1° %2′ %3″ West", "Coordinate / Nautilal Bearing   Longitude/Länge")
        : QObject::tr("%1° %2′ %3″ Ost", "Coordinate / Nautilal Bearing   Longitude/Länge");
    return pattern.arg(std::abs(degree()), 0, 10, QLatin1Char(' '))
        .arg(std::abs(minute()), 0, 10, QLatin1Char(' '))
        .arg(std::fabs(secondF()), 0, 'g', -1, QLatin1Char(' '));
}

QString KyLongitude::directionIndicator() const
{
    if (isInWesternHemisphere())
        return QCoreApplication::translate("KyLongitude", "W", "short for 'west'");
    return QCoreApplication::translate("KyLongitude", "E", "short for 'east'");
}

QDebug operator<<(QDebug debug, const KyLongitude &longitude)
{
    const QString text = longitude.isValid()
        ? longitude.directionIndicator() + QString::number(std::fabs(longitude.decimalDegrees()), 'f', 8)
        : QString();
    debug << text;
    return debug;
}
