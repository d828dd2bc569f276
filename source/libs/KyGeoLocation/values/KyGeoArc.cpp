#include "KyGeoArc.h"

#include "KyRational.h"
#include "KyRegularExpression.h"

#include <QDebug>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>
#include <limits>

namespace {

const double DegreesPerRadian = 57.29577951308232;
const double RadiansPerDegree = 0.017453292519943295;
const qint64 MaxDegree = 360;
const qint64 MaxMinute = 60;

} // namespace

KyGeoArc::KyGeoArc(double decimalDegrees)
    : m_value(decimalDegrees)
{
}

KyGeoArc::KyGeoArc(int degree, int minute, double second)
    : m_value(decimalDegrees(degree, minute, second))
{
}

KyGeoArc::~KyGeoArc() = default;

double KyGeoArc::decimalDegrees(int degree, int minute, double second) const
{
    return minute / 60.0 + degree + second / 3600.0;
}

void KyGeoArc::setDegree(int degree, int minute, double second)
{
    m_value = decimalDegrees(degree, minute, second);
}

int KyGeoArc::truncated(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    // Symmetric, so that the absolute value of the result is an int as well.
    if (value <= -double(std::numeric_limits<int>::max()))
        return -std::numeric_limits<int>::max();
    return int(value);
}

double KyGeoArc::quotient(double value, double divisor)
{
    if (divisor == 0.0)
        return UnsetValue;
    return value / divisor;
}

double KyGeoArc::shiftedInto(double value, double bound, double step)
{
    // All steps at once: one step at a time would never end for huge values.
    if (!std::isfinite(value))
        return value;
    if (value > bound)
        value -= step * std::ceil((value - bound) / step);
    if (value < -bound)
        value += step * std::ceil((-bound - value) / step);
    return value;
}

int KyGeoArc::degree() const
{
    return truncated(m_value);
}

int KyGeoArc::minute() const
{
    return truncated(m_value * 60.0) % 60;
}

double KyGeoArc::minuteF() const
{
    return (std::fabs(m_value) - std::abs(double(degree()))) * 60.0;
}

double KyGeoArc::secondF() const
{
    return m_value * 3600.0 - (degree() * 3600.0 + minute() * 60.0);
}

double KyGeoArc::radians() const
{
    return m_value * RadiansPerDegree;
}

KyGeoArc KyGeoArc::fromRadians(double radians)
{
    return KyGeoArc(radians * DegreesPerRadian);
}

bool KyGeoArc::operator==(const KyGeoArc &other) const
{
    return std::fabs(m_value - other.m_value) < Tolerance;
}

KyGeoArc &KyGeoArc::operator+=(const KyGeoArc &other)
{
    m_value += other.m_value;
    return *this;
}

KyGeoArc KyGeoArc::absDistance(const KyGeoArc &other) const
{
    return KyGeoArc(std::fabs(m_value - other.m_value));
}

QString KyGeoArc::toString() const
{
    return QString::number(m_value, 'f', 16);
}

KyGeoArc KyGeoArc::fromVariant(const QVariant &variant)
{
    if (variant.isNull())
        return KyGeoArc();
    return KyGeoArc(variant.toReal());
}

QString KyGeoArc::humanReadable(const QString &format, int precision) const
{
    const QString letter = directionIndicator();
    // The integers go in first; the rest is filled in one multi-argument arg,
    // which never re-reads a percent sign of an inserted text.
    if (format == QLatin1String("d"))
        return QStringLiteral("%1° %2").arg(QString::number(std::fabs(m_value), 'f', precision), letter);
    if (format == QLatin1String("dm"))
        return QStringLiteral("%1° %2' %3")
            .arg(std::abs(degree()), 0, 10)
            .arg(QString::number(minuteF(), 'f', precision), letter);
    return QStringLiteral("%1° %2' %3\" %4")
        .arg(std::abs(degree()), 0, 10)
        .arg(std::abs(minute()), 0, 10)
        .arg(QString::number(std::fabs(secondF()), 'f', precision), letter);
}

QString KyGeoArc::toExifRational() const
{
    const KyRational seconds(std::fabs(secondF()), 100000);
    return QStringLiteral("%1/1 %2/1 %3").arg(std::abs(degree())).arg(std::abs(minute())).arg(seconds.toString());
}

KyGeoArc KyGeoArc::fromString(const QString &text)
{
    static const KyRegularExpression blanksAndLetters(QStringLiteral("\\s|S|s|N|n|E|e|W|w"));

    QString cleaned = text;
    cleaned.remove(QChar(0x00B0));
    cleaned.remove(QLatin1Char('\''));
    cleaned.remove(QLatin1Char('"'));
    blanksAndLetters.removeFrom(cleaned);

    const QStringList parts = cleaned.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() < 3)
        return KyGeoArc();

    int degree = parts.at(0).toInt();
    int minute = parts.at(1).toInt();
    double second = parts.at(2).toDouble();
    // Beyond a full turn (or an hour of arc in minutes) a part is no angle but
    // damage, and its sign could not even be dropped safely.
    if (std::abs(qint64(degree)) > MaxDegree || std::abs(qint64(minute)) > MaxMinute)
        return KyGeoArc();

    // The letters are looked for in the text as given, so any word holding an
    // e or an n counts as north or east, and north or east wins.
    if (text.contains(QLatin1Char('S'), Qt::CaseInsensitive) || text.contains(QLatin1Char('W'), Qt::CaseInsensitive)) {
        degree = degree > 0 ? -degree : degree;
        minute = minute > 0 ? -minute : minute;
        second = second > 0 ? -second : second;
    }
    if (text.contains(QLatin1Char('N'), Qt::CaseInsensitive) || text.contains(QLatin1Char('E'), Qt::CaseInsensitive)) {
        degree = std::abs(degree);
        minute = std::abs(minute);
        second = std::fabs(second);
    }
    return KyGeoArc(degree, minute, second);
}

void KyGeoArc::writeTo(QUrlQuery &query, const QString &key) const
{
    query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(QString::number(m_value, 'f', 16))));
}

QString KyGeoArc::directionIndicator() const
{
    return QString();
}

QDebug operator<<(QDebug debug, const KyGeoArc &arc)
{
    debug << QString::number(arc.decimalDegrees(), 'f', 16);
    return debug;
}
