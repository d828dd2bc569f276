#pragma once

#include "KyGPXTrackElement.h"
#include "KyGeoPosition.h"
#include "KySharedRecord.h"
#include "kygeolocation_export.h"

#include <QDateTime>
#include <QDomElement>
#include <QMetaType>
#include <QString>

class KyGPXTrackPointImpl;

// One point of a track. Never changes after construction, so every copy
// shares one record.
class KYGEOLOCATION_EXPORT KyGPXTrackPoint : public KyGPXTrackElement
{
public:
    // An unset position: not null, not valid.
    KyGPXTrackPoint();
    KyGPXTrackPoint(const KyGeoPosition &position, int elevation, const QDateTime &timeStamp,
                    const QString &description);
    // A GPX "trkpt" element.
    explicit KyGPXTrackPoint(const QDomElement &trackPoint);
    KyGPXTrackPoint(const KyGPXTrackPoint &other);
    KyGPXTrackPoint(KyGPXTrackPoint &&other) noexcept;
    KyGPXTrackPoint &operator=(const KyGPXTrackPoint &other);
    KyGPXTrackPoint &operator=(KyGPXTrackPoint &&other) noexcept;
    ~KyGPXTrackPoint() override;

    void swap(KyGPXTrackPoint &other) noexcept { d.swap(other.d); }

    KyGeoPosition position() const;
    int elevation() const;
    QDateTime timeStamp() const;
    QString description() const;

    // Exactly (0, 0): what empty tuples and unfilled GPS records give.
    bool isNull() const;
    bool operator==(const KyGPXTrackPoint &other) const;
    bool operator!=(const KyGPXTrackPoint &other) const { return !operator==(other); }

    KyGeoPositionList allPoints() const override;
    QList<KyGeoPositionList> chunkedPoints() const override;
    bool isSinglePoint() const override;
    KyGeoPosition firstPoint() const override;
    KyGeoPosition lastPoint() const override;
    QList<QDateTime> allTimeStamps() const override;

    // The coordinate tuple "longitude,latitude[,elevation[,milliseconds]]".
    QString toKml() const;
    // Reads one tuple; parts that are no number read as 0, no description.
    static KyGPXTrackPoint decodeKml(const QString &tuple);
    // Appends a "trkpt" element.
    void toXml(QDomElement parent) const;

private:
    KyExplicitlySharedRecord<KyGPXTrackPointImpl> d;
};

Q_DECLARE_SHARED(KyGPXTrackPoint)
Q_DECLARE_METATYPE(KyGPXTrackPoint)
