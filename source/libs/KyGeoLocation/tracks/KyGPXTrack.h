#pragma once

#include "KyGPXTrackElement.h"
#include "KyGPXTrackPoint.h"
#include "KyGPXTrackSegment.h"
#include "KyGPXTrackShape.h"
#include "KySharedRecord.h"
#include "kygeolocation_export.h"

#include <QDir>
#include <QDomElement>
#include <QFileInfo>
#include <QList>
#include <QMetaType>
#include <QString>

class KyGPXTrackImpl;

// A named track made of segments, with the shape it is drawn as and the
// outlines that lie inside it (enclaves, holes of a polygon). Copies share
// one record until one of them changes.
class KYGEOLOCATION_EXPORT KyGPXTrack : public KyGPXTrackElement
{
public:
    // Empty name, shape "linestring", no segments.
    KyGPXTrack();
    // Named after the point's description, shape "point"; no segment when
    // the point's position is not valid.
    explicit KyGPXTrack(const KyGPXTrackPoint &point);
    // The shape "auto" is replaced by the shape detected from the segments.
    KyGPXTrack(const QString &name, const QString &description, const QList<KyGPXTrackSegment> &segments,
               const KyGPXTrackShape &shape);
    // A "trk" element. With a folder, an "include" child names a track file
    // in that folder.
    KyGPXTrack(const QDomElement &track, const QDir &folder);
    KyGPXTrack(const KyGPXTrack &other);
    // Leaves the source without a record: it may only be destroyed or assigned to.
    KyGPXTrack(KyGPXTrack &&other) noexcept;
    KyGPXTrack &operator=(const KyGPXTrack &other);
    KyGPXTrack &operator=(KyGPXTrack &&other) noexcept;
    ~KyGPXTrack() override;

    void swap(KyGPXTrack &other) noexcept { d.swap(other.d); }

    QString name() const;
    QString description() const;
    KyGPXTrackShape shape() const;
    QList<KyGPXTrackSegment> segments() const;
    QList<KyGPXTrack> enclaves() const;

    void setName(const QString &name);
    void setShape(const KyGPXTrackShape &shape);
    void setEnclaves(const QList<KyGPXTrack> &enclaves);
    void addEnclave(const KyGPXTrack &enclave);

    // The shape detected from the points, whatever shape is set.
    KyGPXTrackShape naturalShape() const;
    bool hasShape(const KyGPXTrackShape &shape) const;
    // At least one segment; the segments may still hold no point.
    bool isValid() const;
    // Builds the whole position list; nothing is cached.
    int countPoints() const;

    // Both set shapes are "polygon" and the other outline lies wholly inside
    // this one.
    bool isEnclave(const KyGPXTrack &other) const;

    bool operator==(const KyGPXTrack &other) const;
    bool operator!=(const KyGPXTrack &other) const { return !operator==(other); }
    // More positions is greater; equally many are ordered by their first
    // positions.
    bool operator<(const KyGPXTrack &other) const;
    bool operator>(const KyGPXTrack &other) const;

    KyGeoPositionList allPoints() const override;
    QList<KyGeoPositionList> chunkedPoints() const override;
    bool isSinglePoint() const override;
    KyGeoPosition firstPoint() const override;
    KyGeoPosition lastPoint() const override;
    QList<QDateTime> allTimeStamps() const override;

    // A track of one segment read from a coordinate text; no segment when
    // the text holds no point.
    static KyGPXTrack decodeKml(const QString &name, const QString &description, const QString &coordinates,
                                const KyGPXTrackShape &shape);

    // Appends a "trk" element. With an existing folder other than the
    // default one, the track goes into a track file of that folder and the
    // element only names it; otherwise, and when no track file could be
    // written, the track is written inline.
    void toXml(QDomElement parent, const QDir &folder) const;
    // A GPX document holding this track inline; failures are not reported.
    void saveAsGpxFile(const QFileInfo &file) const;

protected:
    void fromXml(const QDomElement &track, const QDir &folder);
    void buildXmlBody(QDomElement track) const;
    QDomElement buildTrackElement(QDomElement parent) const;

private:
    KySharedRecord<KyGPXTrackImpl> d;
};

Q_DECLARE_SHARED(KyGPXTrack)
Q_DECLARE_METATYPE(KyGPXTrack)
