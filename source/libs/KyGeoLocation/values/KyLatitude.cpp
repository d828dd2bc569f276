#include "KyLatitude.h"

#include <QDebug>
#include <QObject>

#include <cmath>

KyLatitude::KyLatitude(double decimalDegrees)
    : KyGeoArc(decimalDegrees)
{
}

KyLatitude::KyLatitude(int degree, int minute, double second)
    : KyGeoArc(degree, minute, second)
{
}

KyLatitude::KyLatitude(const KyGeoArc &arc)
    : KyGeoArc(arc.decimalDegrees())
{
}

KyLatitude::~KyLatitude() = default;

KyLatitude &KyLatitude::operator+=(const KyLatitude &other)
{
    m_value += other.m_value;
    return *this;
}

bool KyLatitude::isInValidRange() const
{
    return *this >= southPole() && *this <= northPole();
}

KyLatitude KyLatitude::bounded() const
{
    return KyLatitude(qBound(-90.0, m_value, 90.0));
}

KyLatitude KyLatitude::catchOutOfBound() const
{
    if (*this <= southPole())
        return KyLatitude(-90.0 + 0.01);
    if (*this >= northPole())
        return KyLatitude(90.0 - 0.01);
    return *this;
}

KyLatitude KyLatitude::safeLatitude(double decimalDegrees)
{
    return KyLatitude(shiftedInto(decimalDegrees, 90.0, 180.0));
}

KyLatitude KyLatitude::parse(const QString &text)
{
    double sign = 1.0;
    QString number = text;
    if (text.startsWith(QLatin1Char('N'))) {
        number = text.mid(1);
    } else if (text.startsWith(QLatin1Char('S'))) {
        sign = -1.0;
        number = text.mid(1);
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok)
        return KyLatitude();
    return KyLatitude(value * sign);
}

QString KyLatitude::toString(bool nautical) const
{
    if (!isValid())
        return QString();
    if (!nautical)
        return directionIndicator() + QString::number(std::fabs(m_value), 'f', 8);
    const QString pattern = m_value < 0.0
        ? QObject::tr("%1° %2′ %3″ Süd", "Coordinate / Nautical Bearing  Latitude  Breite")
        : QObject::tr("%1° %2′ %3″ Nord", "Coordinate / Nautical Bearing  Latitude  Breite");
    return pattern.arg(std::abs(degree()), 0, 10, QLatin1Char(' '))
        .arg(std::abs(minute()), 0, 10, QLatin1Char(' '))
        .arg(std::fabs(secondF()), 0, 'g', -1, QLatin1Char(' '));
}

QString KyLatitude::directionIndicator() const
{
    if (m_value < 0.0)
        return QCoreApplication::translate("KyLatitude", "S", "short for 'south'");
    return QCoreApplication::translate("KyLatitude", "N", "short for 'north'");
}

QDebug operator<<(QDebug debug, const KyLatitude &latitude)
{
    const QString text = latitude.isValid()
        ? latitude.directionIndicator() + QString::number(std::fabs(latitude.decimalDegrees()), 'f', 8)
        : QString();
    debug << text << QStringLiteral("°");
    return debug;
}
