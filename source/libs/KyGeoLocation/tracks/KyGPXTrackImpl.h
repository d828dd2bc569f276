#pragma once

#include "KyGPXTrack.h"
#include "KyGPXTrackElement.h"
#include "KyGPXTrackSegment.h"
#include "KyGPXTrackShape.h"
#include "kygeolocation_export.h"

#include <QList>
#include <QSharedData>
#include <QString>

// The record shared by the copies of a KyGPXTrack, which forwards to it.
class KYGEOLOCATION_EXPORT KyGPXTrackImpl : public KyGPXTrackElement, public QSharedData
{
public:
    KyGPXTrackImpl();
    KyGPXTrackImpl(const QString &name, const QString &description, const QList<KyGPXTrackSegment> &segments,
                   const KyGPXTrackShape &shape);
    KyGPXTrackImpl(const KyGPXTrackImpl &other);
    ~KyGPXTrackImpl() override;

    QString name() const { return m_name; }
    QString description() const { return m_description; }
    KyGPXTrackShape shape() const { return m_shape; }
    QList<KyGPXTrackSegment> segments() const { return m_segments; }
    QList<KyGPXTrack> enclaves() const { return m_enclaves; }

    void setName(const QString &name) { m_name = name; }
    void setDescription(const QString &description) { m_description = description; }
    void setShape(const KyGPXTrackShape &shape) { m_shape = shape; }
    void setSegments(const QList<KyGPXTrackSegment> &segments) { m_segments = segments; }
    // Segments without points are skipped, so that an empty "trkseg"
    // element leaves no trace.
    void addSegment(const KyGPXTrackSegment &segment);
    void setEnclaves(const QList<KyGPXTrack> &enclaves) { m_enclaves = enclaves; }
    void addEnclave(const KyGPXTrack &enclave) { m_enclaves.append(enclave); }

    // "point" for a single point, "polygon" when the last position returns
    // to the first, else "linestring"; "unknown" without segments.
    static KyGPXTrackShape autoDetectShape(const QList<KyGPXTrackSegment> &segments);

    bool operator==(const KyGPXTrackImpl &other) const;

    KyGeoPositionList allPoints() const override;
    QList<KyGeoPositionList> chunkedPoints() const override;
    bool isSinglePoint() const override;
    KyGeoPosition firstPoint() const override;
    KyGeoPosition lastPoint() const override;
    QList<QDateTime> allTimeStamps() const override;

    static KyGPXTrackImpl decodeKml(const QString &name, const QString &description, const QString &coordinates,
                                    const KyGPXTrackShape &shape);

private:
    QString m_name;
    QString m_description;
    KyGPXTrackShape m_shape{TRACK_SHAPE_LINESTRING};
    QList<KyGPXTrackSegment> m_segments;
    // Outlines inside this one; compared, but not part of allPoints().
    QList<KyGPXTrack> m_enclaves;
};
