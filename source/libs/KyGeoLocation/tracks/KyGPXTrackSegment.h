#pragma once

#include "KyGPXTrackElement.h"
#include "KyGPXTrackPoint.h"
#include "KyIntRange.h"
#include "kygeolocation_export.h"

#include <QDomElement>
#include <QList>
#include <QMetaType>
#include <QString>

// An ordered run of points. The point list is itself implicitly shared, so
// the segment needs no record of its own.
class KYGEOLOCATION_EXPORT KyGPXTrackSegment : public KyGPXTrackElement
{
public:
    KyGPXTrackSegment() = default;
    explicit KyGPXTrackSegment(const QList<KyGPXTrackPoint> &points);
    explicit KyGPXTrackSegment(const KyGPXTrackPoint &point);
    // A "trkseg" element: "compressedPoints" lists and "trkpt" elements in
    // document order.
    explicit KyGPXTrackSegment(const QDomElement &segment);
    KyGPXTrackSegment(const KyGPXTrackSegment &) = default;
    KyGPXTrackSegment(KyGPXTrackSegment &&) noexcept = default;
    KyGPXTrackSegment &operator=(const KyGPXTrackSegment &) = default;
    KyGPXTrackSegment &operator=(KyGPXTrackSegment &&) noexcept = default;
    ~KyGPXTrackSegment() override;

    QList<KyGPXTrackPoint> trackPoints() const { return m_points; }
    int count() const { return m_points.count(); }
    bool isValid() const { return !m_points.isEmpty(); }

    bool operator==(const KyGPXTrackSegment &other) const;
    bool operator!=(const KyGPXTrackSegment &other) const { return !operator==(other); }

    KyGeoPositionList allPoints() const override;
    // On the main thread: runs collected in parallel, one per core. On any
    // other thread: one chunk, so that work already running on the pool
    // never waits for more work on the same pool.
    QList<KyGeoPositionList> chunkedPoints() const override;
    bool isSinglePoint() const override;
    KyGeoPosition firstPoint() const override;
    KyGeoPosition lastPoint() const override;
    QList<QDateTime> allTimeStamps() const override;

    // The tuples of the points joined by line feeds.
    QString toKml() const;
    static KyGPXTrackSegment decodeKml(const QString &text);
    // Appends a "trkseg" element holding the points as "compressedPoints".
    void toXml(QDomElement parent) const;

protected:
    // The positions of the points with indices in the range, both ends included.
    KyGeoPositionList collectBlock(const KyIntRange &range) const;
    bool weAreaRunningInMainThread() const;
    // Tuples separated by white space; points at exactly (0, 0) are dropped.
    static QList<KyGPXTrackPoint> decodeTrackPoints(const QString &text);

private:
    QList<KyGPXTrackPoint> m_points;
};

Q_DECLARE_METATYPE(KyGPXTrackSegment)
