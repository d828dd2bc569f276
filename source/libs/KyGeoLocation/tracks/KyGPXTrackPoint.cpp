#include "KyGPXTrackPoint.h"

#include "KyGPXTrackPointImpl.h"

KyGPXTrackPoint::KyGPXTrackPoint()
    : d(new KyGPXTrackPointImpl)
{
}

KyGPXTrackPoint::KyGPXTrackPoint(const KyGeoPosition &position, int elevation, const QDateTime &timeStamp,
                                 const QString &description)
    : d(new KyGPXTrackPointImpl(position, elevation, timeStamp, description))
{
}

KyGPXTrackPoint::KyGPXTrackPoint(const QDomElement &trackPoint)
    : d(new KyGPXTrackPointImpl(trackPoint))
{
}

KyGPXTrackPoint::KyGPXTrackPoint(const KyGPXTrackPoint &other) = default;
KyGPXTrackPoint::KyGPXTrackPoint(KyGPXTrackPoint &&other) noexcept = default;
KyGPXTrackPoint &KyGPXTrackPoint::operator=(const KyGPXTrackPoint &other) = default;
KyGPXTrackPoint &KyGPXTrackPoint::operator=(KyGPXTrackPoint &&other) noexcept = default;
KyGPXTrackPoint::~KyGPXTrackPoint() = default;

KyGeoPosition KyGPXTrackPoint::position() const
{
    return d->position();
}

int KyGPXTrackPoint::elevation() const
{
    return d->elevation();
}

QDateTime KyGPXTrackPoint::timeStamp() const
{
    return d->timeStamp();
}

QString KyGPXTrackPoint::description() const
{
    return d->description();
}

bool KyGPXTrackPoint::isNull() const
{
    return d->isNull();
}

bool KyGPXTrackPoint::operator==(const KyGPXTrackPoint &other) const
{
    return d == other.d || *d == *other.d;
}

KyGeoPositionList KyGPXTrackPoint::allPoints() const
{
    return d->allPoints();
}

QList<KyGeoPositionList> KyGPXTrackPoint::chunkedPoints() const
{
    return d->chunkedPoints();
}

bool KyGPXTrackPoint::isSinglePoint() const
{
    return d->isSinglePoint();
}

KyGeoPosition KyGPXTrackPoint::firstPoint() const
{
    return d->firstPoint();
}

KyGeoPosition KyGPXTrackPoint::lastPoint() const
{
    return d->lastPoint();
}

QList<QDateTime> KyGPXTrackPoint::allTimeStamps() const
{
    return d->allTimeStamps();
}

QString KyGPXTrackPoint::toKml() const
{
    return d->toKml();
}

KyGPXTrackPoint KyGPXTrackPoint::decodeKml(const QString &tuple)
{
    const QStringList parts = tuple.split(QLatin1Char(','), Qt::KeepEmptyParts);
    const double longitude = coordinate(safeDouble(parts.value(0)), 0.0);
    const double latitude = coordinate(safeDouble(parts.value(1)), 0.0);
    int elevation = 0;
    if (parts.size() >= 3) {
        bool ok = false;
        elevation = parts.at(2).toInt(&ok, 10);
        if (!ok)
            elevation = 0;
    }
    QDateTime timeStamp;
    if (parts.size() >= 4) {
        bool ok = false;
        const qint64 milliseconds = parts.at(3).toLongLong(&ok, 10);
        // A field that is no number means no time, not the first instant of
        // 1970. The instant is kept in UTC: a local time would lose its zone
        // when the point is written as GPX, and converting every point to the
        // local zone costs a system call per point.
        if (ok)
            timeStamp = QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
    }
    return KyGPXTrackPoint(KyGeoPosition(latitude, longitude), elevation, timeStamp, QString());
}

void KyGPXTrackPoint::toXml(QDomElement parent) const
{
    d->toXml(parent);
}
