#pragma once

#include "KyGPXTrackElement.h"
#include "KyGeoArc.h"
#include "KyGeoPosition.h"
#include "kygeolocation_export.h"

#include <QDateTime>
#include <QDomElement>
#include <QSharedData>
#include <QString>

// The record shared by the copies of a KyGPXTrackPoint, which forwards to it.
// Never changed after construction.
class KYGEOLOCATION_EXPORT KyGPXTrackPointImpl : public KyGPXTrackElement, public QSharedData
{
public:
    // An unset position, elevation 0, no time stamp.
    KyGPXTrackPointImpl();
    KyGPXTrackPointImpl(const KyGeoPosition &position, int elevation, const QDateTime &timeStamp,
                        const QString &description);
    // A GPX "trkpt" element. A missing coordinate reads as 1.0, the elevation
    // is cut to whole metres.
    explicit KyGPXTrackPointImpl(const QDomElement &trackPoint);
    KyGPXTrackPointImpl(const KyGPXTrackPointImpl &other);
    ~KyGPXTrackPointImpl() override;

    KyGeoPosition position() const { return m_position; }
    int elevation() const { return m_elevation; }
    QDateTime timeStamp() const { return m_timeStamp; }
    QString description() const { return m_description; }

    bool isNull() const;
    bool operator==(const KyGPXTrackPointImpl &other) const;

    KyGeoPositionList allPoints() const override;
    QList<KyGeoPositionList> chunkedPoints() const override;
    bool isSinglePoint() const override;
    KyGeoPosition firstPoint() const override;
    KyGeoPosition lastPoint() const override;
    QList<QDateTime> allTimeStamps() const override;

    // "longitude,latitude[,elevation[,milliseconds since the epoch]]"; the
    // description is not part of it.
    QString toKml() const;
    void toXml(QDomElement parent) const;

protected:
    // Ten decimals with the trailing zeros removed ("8." for 8).
    static QString encode(const KyGeoArc &arc);

private:
    KyGeoPosition m_position;
    qint32 m_elevation = 0;
    QDateTime m_timeStamp;
    QString m_description;
};
