#pragma once

#include "KyClusterId.h"
#include "KyFaceDetectionEngine.h"
#include "KyFaceId.h"
#include "KyImageOrientation.h"
#include "kyimageloader_export.h"

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

class QDomElement;

// One face on a photo. The rectangle is relative to the image in the
// orientation the face was found in: fractions of width and height from the
// top-left corner, so it survives any scaling of the picture.
class KYIMAGELOADER_EXPORT KyFacePosition
{
public:
    KyFacePosition() = default;
    KyFacePosition(const QRectF &rect, KyFaceDetectionEngineType engine, const KyFaceId &faceId,
                   const KyClusterId &clusterId, qint64 coverImageEpoch, const QString &name, int xmpRegionIndex);
    // Reads the rectangle and engine that toXml wrote; the ids, name, region
    // index and epoch are not part of the XML form.
    explicit KyFacePosition(const QDomElement &element);
    KyFacePosition(const KyFacePosition &) = default;
    KyFacePosition(KyFacePosition &&) noexcept = default;
    KyFacePosition &operator=(const KyFacePosition &) = default;
    KyFacePosition &operator=(KyFacePosition &&) noexcept = default;
    virtual ~KyFacePosition() = default;

    QRectF rect() const { return m_rect; }
    KyFaceDetectionEngineType engine() const { return m_engine; }
    KyFaceId faceId() const { return m_faceId; }
    KyClusterId clusterId() const { return m_clusterId; }
    QString name() const { return m_name; }
    int xmpRegionIndex() const { return m_xmpRegionIndex; }
    qint64 coverImageEpoch() const { return m_coverImageEpoch; }

    void setXmpRegionIndex(int index) { m_xmpRegionIndex = index; }
    void setCoverImageEpoch(qint64 epoch) { m_coverImageEpoch = epoch; }
    void setCoverImageEpochToCurrentTime();

    static int invalidXmpRegionIndex() { return -1; }
    static qint64 invalidCoverImageEpoch() { return -1; }
    static bool isCoverImageEpochValid(qint64 epoch) { return epoch != invalidCoverImageEpoch(); }
    bool isCoverImageEpochValid() const { return isCoverImageEpochValid(m_coverImageEpoch); }
    bool isXmpRegionIndexValid() const { return m_xmpRegionIndex != invalidXmpRegionIndex(); }

    bool isValid() const { return m_rect.width() > 0 && m_rect.height() > 0; }
    // The share of the image the face covers.
    double coveredArea() const { return area(m_rect); }

    QRect rectStretched(const QSize &size) const;
    QPoint centerStretched(const QSize &size) const;
    // More than three quarters of either face lies inside the other.
    bool isSeriouslyOverlapping(const KyFacePosition &other) const;
    // The same face after the image is turned upright from the given Exif
    // orientation, the mapping the image loader applies to the pixels.
    KyFacePosition rotated(KyImageOrientation orientation) const;

    bool operator==(const KyFacePosition &other) const;
    bool operator!=(const KyFacePosition &other) const { return !(*this == other); }

    QString toString() const;
    void toXml(QDomElement &element) const;

protected:
    static double area(const QRectF &rect) { return rect.width() * rect.height(); }

private:
    KyFaceId m_faceId;
    QRectF m_rect;
    KyFaceDetectionEngineType m_engine = faceDetectionEngineUnknown;
    KyClusterId m_clusterId;
    QString m_name;
    int m_xmpRegionIndex = -1;
    qint64 m_coverImageEpoch = -1;
};

inline uint qHash(const KyFacePosition &position, uint seed = 0) noexcept
{
    return uint(position.faceId().id()) ^ seed;
}
