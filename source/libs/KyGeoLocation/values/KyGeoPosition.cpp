#include "KyGeoPosition.h"

#include <QDebug>
#include <QDomElement>
#include <QRegularExpression>
#include <QUrlQuery>

KyGeoPosition::KyGeoPosition()
    : d(new KyGeoPositionImpl)
{
}

KyGeoPosition::KyGeoPosition(const KyLatitude &latitude, const KyLongitude &longitude)
    : d(new KyGeoPositionImpl(latitude, longitude))
{
}

KyGeoPosition::KyGeoPosition(double latitude, double longitude)
    : d(new KyGeoPositionImpl(KyLatitude(latitude), KyLongitude(longitude)))
{
}

KyGeoPosition::KyGeoPosition(double latitude, char latitudeReference, double longitude, char longitudeReference)
    : d(new KyGeoPositionImpl(KyLatitude(latitudeReference == 'N' ? latitude : -latitude),
                              KyLongitude(longitudeReference == 'E' ? longitude : -longitude)))
{
}

KyGeoPosition::KyGeoPosition(const KyGeoPosition &other) = default;
KyGeoPosition::KyGeoPosition(KyGeoPosition &&other) noexcept = default;
KyGeoPosition &KyGeoPosition::operator=(const KyGeoPosition &other) = default;
KyGeoPosition &KyGeoPosition::operator=(KyGeoPosition &&other) noexcept = default;
KyGeoPosition::~KyGeoPosition() = default;

KyGeoPosition KyGeoPosition::null()
{
    return KyGeoPosition(0.0, 0.0);
}

KyLatitude KyGeoPosition::latitude() const
{
    return d->latitude();
}

KyLongitude KyGeoPosition::longitude() const
{
    return d->longitude();
}

void KyGeoPosition::setLatitude(const KyLatitude &latitude)
{
    d->setLatitude(latitude);
}

void KyGeoPosition::setLongitude(const KyLongitude &longitude)
{
    d->setLongitude(longitude);
}

bool KyGeoPosition::isValid() const
{
    return d->isValid();
}

bool KyGeoPosition::operator==(const KyGeoPosition &other) const
{
    return d == other.d || *d == *other.d;
}

bool KyGeoPosition::operator<(const KyGeoPosition &other) const
{
    return *d < *other.d;
}

bool KyGeoPosition::operator>(const KyGeoPosition &other) const
{
    return *d > *other.d;
}

KyGeoPosition KyGeoPosition::operator+(const KyGeoPosition &other) const
{
    return KyGeoPosition(latitude() + other.latitude(), longitude() + other.longitude());
}

KyGeoPosition KyGeoPosition::operator/(double divisor) const
{
    return KyGeoPosition(latitude() / divisor, longitude() / divisor);
}

KyGeoPosition KyGeoPosition::operator+=(const KyGeoPosition &other)
{
    const KyGeoPosition sum = *this + other;
    d->setLatitude(sum.latitude());
    d->setLongitude(sum.longitude());
    return *this;
}

KyGeoPosition KyGeoPosition::operator/=(double divisor)
{
    const KyGeoPosition quotient = *this / divisor;
    d->setLatitude(quotient.latitude());
    d->setLongitude(quotient.longitude());
    return *this;
}

double KyGeoPosition::distance(const KyGeoPosition &other) const
{
    return d->distance(*other.d);
}

uint KyGeoPosition::hashValue() const
{
    return d->hashValue();
}

bool KyGeoPosition::isNorthOf(const KyGeoPosition &other) const
{
    return d->isNorthOf(other.latitude());
}

bool KyGeoPosition::isNorthOf(const KyLatitude &latitude) const
{
    return d->isNorthOf(latitude);
}

bool KyGeoPosition::isSouthOf(const KyGeoPosition &other) const
{
    return d->isSouthOf(other.latitude());
}

bool KyGeoPosition::isSouthOf(const KyLatitude &latitude) const
{
    return d->isSouthOf(latitude);
}

bool KyGeoPosition::isEastOf(const KyGeoPosition &other) const
{
    return d->isEastOf(other.longitude());
}

bool KyGeoPosition::isEastOf(const KyLongitude &longitude) const
{
    return d->isEastOf(longitude);
}

bool KyGeoPosition::isWestOf(const KyGeoPosition &other) const
{
    return d->isWestOf(other.longitude());
}

bool KyGeoPosition::isWestOf(const KyLongitude &longitude) const
{
    return d->isWestOf(longitude);
}

bool KyGeoPosition::isInNorthernHemisphere() const
{
    return d->isInNorthernHemisphere();
}

bool KyGeoPosition::isInSouthernHemisphere() const
{
    return d->isInSouthernHemisphere();
}

bool KyGeoPosition::isInEasternHemisphere() const
{
    return d->isInEasternHemisphere();
}

bool KyGeoPosition::isInWesternHemisphere() const
{
    return d->isInWesternHemisphere();
}

KyLatitude KyGeoPosition::latitudeDeviation(double kilometres) const
{
    return d->latitudeDeviation(kilometres);
}

KyLongitude KyGeoPosition::longitudeDeviation(double kilometres) const
{
    return d->longitudeDeviation(kilometres);
}

KyGeoPosition KyGeoPosition::moveNorthBy(double kilometres) const
{
    return KyGeoPosition(latitude() + latitudeDeviation(kilometres), longitude());
}

KyGeoPosition KyGeoPosition::moveEastBy(double kilometres) const
{
    return KyGeoPosition(latitude(), longitude() + longitudeDeviation(kilometres));
}

KyGeoPosition KyGeoPosition::normalized() const
{
    return KyGeoPosition(latitude(), longitude().normalized());
}

void KyGeoPosition::catchLatitude()
{
    d->catchLatitude();
}

QPointF KyGeoPosition::toPointF() const
{
    return d->toPointF();
}

QString KyGeoPosition::toString(bool forDisplay) const
{
    return d->toString(forDisplay);
}

KyGeoPosition KyGeoPosition::parse(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList parts = text.trimmed().split(blanks);
    if (parts.size() != 2)
        return KyGeoPosition();
    const KyLatitude latitude = KyLatitude::parse(parts.at(0));
    const KyLongitude longitude = KyLongitude::parse(parts.at(1));
    if (!latitude.isValid() || !longitude.isValid())
        return KyGeoPosition();
    return KyGeoPosition(latitude, longitude);
}

KyGeoPosition KyGeoPosition::fromString(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return KyGeoPosition();
    const KyGeoArc latitude = KyGeoArc::fromString(parts.at(0).trimmed());
    const KyGeoArc longitude = KyGeoArc::fromString(parts.at(1).trimmed());
    if (!latitude.isValid() || !longitude.isValid())
        return KyGeoPosition();
    return KyGeoPosition(KyLatitude(latitude), KyLongitude(longitude));
}

KyGeoPosition KyGeoPosition::fromXml(const QDomElement &element, const QString &prefix)
{
    const QString missing = QStringLiteral("-720.0");
    const double latitude = element.attribute(prefix + QLatin1String("latitude"), missing).toDouble();
    const double longitude = element.attribute(prefix + QLatin1String("longitude"), missing).toDouble();
    return KyGeoPosition(latitude, longitude);
}

void KyGeoPosition::writeToXml(QDomElement &element) const
{
    d->writeToXml(element);
}

void KyGeoPosition::writeTo(QUrlQuery &query) const
{
    d->writeTo(query);
}

QDebug operator<<(QDebug debug, const KyGeoPosition &position)
{
    QDebugStateSaver saver(debug);
    debug << "Lat" << QString::number(position.latitude().decimalDegrees(), 'g', 8) << "; Lon"
          << QString::number(position.longitude().decimalDegrees(), 'g', 8);
    return debug;
}
