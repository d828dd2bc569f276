#pragma once

#include "KyFaceDetectionEngine.h"
#include "KyFacePosition.h"
#include "KyFaceRectEntry.h"
#include "KyImageOrientation.h"
#include "kyimageloader_export.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QSize>

class QDomElement;
class QImage;
class QPainter;

// All faces of one photo, and whether a face survey of the photo was made at
// all: an empty list with a complete survey means "no faces", an empty list
// without one means "not looked yet".
class KYIMAGELOADER_EXPORT KyFacePositions
{
public:
    // The assumed face size, as a share of width and height, for faces that
    // are known only by their centre.
    static constexpr double myEmulatedSizeOfFace = 0.1;

    KyFacePositions() = default;
    explicit KyFacePositions(const QDomElement &element);
    KyFacePositions(const QSize &imageSize, const QList<KyFaceRectEntry> &entries, KyFaceDetectionEngineType engine);
    KyFacePositions(const QSize &imageSize, const QList<QRect> &rects,
                    const QList<KyFaceDetectionEngineType> &engines);
    KyFacePositions(const QSize &imageSize, const QRect &rect, KyFaceDetectionEngineType engine);
    KyFacePositions(const QSize &imageSize, const QList<QPoint> &centres,
                    const QList<KyFaceDetectionEngineType> &engines);
    KyFacePositions(const KyFacePositions &) = default;
    KyFacePositions(KyFacePositions &&) noexcept = default;
    KyFacePositions &operator=(const KyFacePositions &) = default;
    KyFacePositions &operator=(KyFacePositions &&) noexcept = default;
    virtual ~KyFacePositions() = default;

    void append(const KyFacePosition &position);
    void add(const KyFacePositions &other);

    int count() const { return m_faces.count(); }
    bool isEmpty() const { return m_faces.isEmpty(); }
    bool isValid() const;
    QList<KyFacePosition> facePositions() const { return m_faces; }

    bool isSurveyComplete() const { return m_surveyComplete; }
    void setSurveyComplete(bool complete) { m_surveyComplete = complete; }

    QList<KyFaceDetectionEngineType> faceDetectionEngineTypes() const;
    KyFacePositions forEngine(KyFaceDetectionEngineType engine) const;

    KyFacePosition facePositionForXmpRegionIndex(int index) const;
    QSet<int> xmpRegionIndices() const;
    // The region index of the first face not excluded whose rectangle holds
    // the centre of the given face, or -1.
    int bestMatch(const KyFacePosition &position, const QSet<int> &excludedIndices) const;
    // This list holds the faces read from XMP regions; each engine face is
    // mapped to the region it lies on, every region given to one face only.
    QHash<KyFacePosition, KyFacePosition> mapFacePositionsOrvextoXMP(const KyFacePositions &engineFaces) const;

    void setCoverImageEpochToCurrentTime(const KyFaceId &faceId);

    bool anySeriouslyOverlapping(const KyFacePosition &position) const;
    bool isSeriouslyOverlapping(const KyFacePositions &other) const;

    KyFacePositions rotated(const KyImageOrientation &orientation) const;

    // A share of the image, capped at 1; overlapping faces count twice.
    double percentCoverdByFaces() const;

    QList<QRect> rects(const QSize &size) const;
    QList<QRect> rects(const QRect &target) const;
    QList<KyFacePosition> positions(const QRect &target) const;
    QList<KyFacePosition> positions(const QRectF &target) const;
    QList<QPoint> centers(const QSize &size) const;
    QRect unitedRect(const QSize &size) const;
    QRect biggestRect(const QSize &size) const;

    void renderInto(QImage *image) const;
    void paintOneFaceRect(QPainter *painter, const QRect &rect, KyFaceDetectionEngineType engine) const;

    QString toString() const;
    void toXml(QDomElement &parent) const;

protected:
    static QColor faceRectColor(KyFaceDetectionEngineType engine);
    static QSize guessedFaceSize(const QSize &imageSize);
    static QRectF normalizeRect(const QRect &rect, const QSize &imageSize);

private:
    bool m_surveyComplete = false;
    QList<KyFacePosition> m_faces;
};
