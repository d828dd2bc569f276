#include "KyFacePositions.h"

#include "KyXMLBuilder.h"

#include <QDomElement>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QStringList>

#include <algorithm>

KyFacePositions::KyFacePositions(const QDomElement &element)
{
    for (QDomElement child = element.firstChildElement(QStringLiteral("facePosition")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("facePosition"))) {
        append(KyFacePosition(child));
    }
}

KyFacePositions::KyFacePositions(const QSize &imageSize, const QList<KyFaceRectEntry> &entries,
                                 KyFaceDetectionEngineType engine)
    : m_surveyComplete(true)
{
    QList<KyFaceRectEntry> sorted = entries;
    std::sort(sorted.begin(), sorted.end());
    for (const KyFaceRectEntry &entry : qAsConst(sorted)) {
        m_faces.append(KyFacePosition(normalizeRect(entry.faceRect(), imageSize), engine, entry.faceId(),
                                      entry.clusterId(), KyFacePosition::invalidCoverImageEpoch(),
                                      entry.clusterName(), KyFacePosition::invalidXmpRegionIndex()));
    }
}

KyFacePositions::KyFacePositions(const QSize &imageSize, const QList<QRect> &rects,
                                 const QList<KyFaceDetectionEngineType> &engines)
    : m_surveyComplete(true)
{
    // Callers pass one engine per rectangle; a shorter engine list ends the
    // faces rather than reading past it.
    const int count = std::min(rects.size(), engines.size());
    for (int i = 0; i < count; ++i) {
        m_faces.append(KyFacePosition(normalizeRect(rects.at(i), imageSize), engines.at(i), KyFaceId(),
                                      KyClusterId(), KyFacePosition::invalidCoverImageEpoch(), QString(),
                                      KyFacePosition::invalidXmpRegionIndex()));
    }
}

KyFacePositions::KyFacePositions(const QSize &imageSize, const QRect &rect, KyFaceDetectionEngineType engine)
    : KyFacePositions(imageSize, QList<QRect>{rect}, QList<KyFaceDetectionEngineType>{engine})
{
}

KyFacePositions::KyFacePositions(const QSize &imageSize, const QList<QPoint> &centres,
                                 const QList<KyFaceDetectionEngineType> &engines)
    : m_surveyComplete(true)
{
    const QSize box = guessedFaceSize(imageSize);
    const int halfWidth = box.width() / 2;
    const int halfHeight = box.height() / 2;
    const QRect image(QPoint(0, 0), imageSize);
    const int count = std::min(centres.size(), engines.size());
    for (int i = 0; i < count; ++i) {
        const QPoint &centre = centres.at(i);
        const QRect face = QRect(QPoint(centre.x() - halfWidth, centre.y() - halfHeight), box).intersected(image);
        m_faces.append(KyFacePosition(normalizeRect(face, imageSize), engines.at(i), KyFaceId(), KyClusterId(),
                                      KyFacePosition::invalidCoverImageEpoch(), QString(),
                                      KyFacePosition::invalidXmpRegionIndex()));
    }
}

void KyFacePositions::append(const KyFacePosition &position)
{
    m_faces.append(position);
    m_surveyComplete = true;
}

void KyFacePositions::add(const KyFacePositions &other)
{
    m_faces.append(other.m_faces);
    m_surveyComplete = m_surveyComplete || other.m_surveyComplete;
}

bool KyFacePositions::isValid() const
{
    return std::all_of(m_faces.cbegin(), m_faces.cend(), [](const KyFacePosition &face) { return face.isValid(); });
}

QList<KyFaceDetectionEngineType> KyFacePositions::faceDetectionEngineTypes() const
{
    QList<KyFaceDetectionEngineType> engines;
    for (const KyFacePosition &face : m_faces)
        engines.append(face.engine());
    return engines;
}

KyFacePositions KyFacePositions::forEngine(KyFaceDetectionEngineType engine) const
{
    KyFacePositions result;
    result.m_surveyComplete = m_surveyComplete;
    for (const KyFacePosition &face : m_faces) {
        if (face.engine() == engine)
            result.append(face);
    }
    return result;
}

KyFacePosition KyFacePositions::facePositionForXmpRegionIndex(int index) const
{
    for (const KyFacePosition &face : m_faces) {
        if (face.xmpRegionIndex() == index)
            return face;
    }
    return KyFacePosition();
}

QSet<int> KyFacePositions::xmpRegionIndices() const
{
    QSet<int> indices;
    for (const KyFacePosition &face : m_faces) {
        if (face.isXmpRegionIndexValid())
            indices.insert(face.xmpRegionIndex());
    }
    return indices;
}

int KyFacePositions::bestMatch(const KyFacePosition &position, const QSet<int> &excludedIndices) const
{
    const QPointF centre = position.rect().center();
    for (const KyFacePosition &face : m_faces) {
        if (excludedIndices.contains(face.xmpRegionIndex()))
            continue;
        const QRectF rect = face.rect();
        // Edges count as inside, unlike QRectF::contains on a point at the
        // right or bottom edge of a zero-sized rectangle.
        if (centre.x() >= rect.left() && centre.x() <= rect.right() && centre.y() >= rect.top()
            && centre.y() <= rect.bottom())
            return face.xmpRegionIndex();
    }
    return -1;
}

QHash<KyFacePosition, KyFacePosition> KyFacePositions::mapFacePositionsOrvextoXMP(
    const KyFacePositions &engineFaces) const
{
    QHash<KyFacePosition, KyFacePosition> result;
    QSet<int> taken;
    for (KyFacePosition face : engineFaces.m_faces) {
        const int region = bestMatch(face, taken);
        if (region == -1) {
            result.insert(face, KyFacePosition());
            continue;
        }
        face.setXmpRegionIndex(region);
        taken.insert(region);
        result.insert(face, facePositionForXmpRegionIndex(region));
    }
    return result;
}

void KyFacePositions::setCoverImageEpochToCurrentTime(const KyFaceId &faceId)
{
    if (!faceId.isValid())
        return;
    for (KyFacePosition &face : m_faces) {
        if (face.faceId() == faceId) {
            face.setCoverImageEpochToCurrentTime();
            return;
        }
    }
}

bool KyFacePositions::anySeriouslyOverlapping(const KyFacePosition &position) const
{
    return std::any_of(m_faces.cbegin(), m_faces.cend(),
                       [&position](const KyFacePosition &face) { return face.isSeriouslyOverlapping(position); });
}

bool KyFacePositions::isSeriouslyOverlapping(const KyFacePositions &other) const
{
    if (count() != other.count())
        return false;
    return std::all_of(m_faces.cbegin(), m_faces.cend(),
                       [&other](const KyFacePosition &face) { return other.anySeriouslyOverlapping(face); });
}

KyFacePositions KyFacePositions::rotated(const KyImageOrientation &orientation) const
{
    if (orientation == IMAGE_ORIENTATION_UPRIGHT)
        return *this;
    KyFacePositions result;
    result.m_surveyComplete = m_surveyComplete;
    for (const KyFacePosition &face : m_faces)
        result.m_faces.append(face.rotated(orientation));
    return result;
}

double KyFacePositions::percentCoverdByFaces() const
{
    double covered = 0;
    for (const KyFacePosition &face : m_faces)
        covered += face.coveredArea();
    return std::min(covered, 1.0);
}

QList<QRect> KyFacePositions::rects(const QSize &size) const
{
    QList<QRect> result;
    for (const KyFacePosition &face : m_faces)
        result.append(face.rectStretched(size));
    return result;
}

QList<QRect> KyFacePositions::rects(const QRect &target) const
{
    QList<QRect> result;
    for (const KyFacePosition &face : m_faces)
        result.append(face.rectStretched(target.size()).translated(target.topLeft()));
    return result;
}

QList<KyFacePosition> KyFacePositions::positions(const QRect &target) const
{
    QList<KyFacePosition> result;
    for (const KyFacePosition &face : m_faces) {
        const QRect pixels = face.rectStretched(target.size()).translated(target.topLeft());
        result.append(KyFacePosition(QRectF(pixels), face.engine(), face.faceId(), face.clusterId(),
                                     face.coverImageEpoch(), face.name(), face.xmpRegionIndex()));
    }
    return result;
}

QList<KyFacePosition> KyFacePositions::positions(const QRectF &target) const
{
    return positions(target.toRect());
}

QList<QPoint> KyFacePositions::centers(const QSize &size) const
{
    QList<QPoint> result;
    for (const KyFacePosition &face : m_faces)
        result.append(face.centerStretched(size));
    return result;
}

QRect KyFacePositions::unitedRect(const QSize &size) const
{
    QRect united;
    for (const KyFacePosition &face : m_faces)
        united = united.united(face.rectStretched(size));
    return united;
}

QRect KyFacePositions::biggestRect(const QSize &size) const
{
    QRect biggest;
    qint64 biggestArea = -1;
    for (const KyFacePosition &face : m_faces) {
        const QRect rect = face.rectStretched(size);
        const qint64 pixels = qint64(rect.width()) * rect.height();
        if (pixels > biggestArea) {
            biggestArea = pixels;
            biggest = rect;
        }
    }
    return biggest;
}

void KyFacePositions::renderInto(QImage *image) const
{
    if (!image || image->isNull())
        return;
    QPainter painter(image);
    if (biggestRect(image->size()).isValid()) {
        const QList<KyFaceDetectionEngineType> engines = faceDetectionEngineTypes();
        const QList<QRect> faceRects = rects(image->rect());
        if (!faceRects.isEmpty() && engines.size() == faceRects.size()) {
            for (int i = 0; i < faceRects.size(); ++i)
                paintOneFaceRect(&painter, faceRects.at(i), engines.at(i));
        }
    }
    painter.end();
}

void KyFacePositions::paintOneFaceRect(QPainter *painter, const QRect &rect, KyFaceDetectionEngineType engine) const
{
    QPen pen(faceRectColor(engine));
    pen.setWidth(3);
    pen.setStyle(Qt::DotLine);
    painter->setPen(pen);
    painter->drawRect(rect);
}

QString KyFacePositions::toString() const
{
    QString text = QStringLiteral("survey complete %1").arg(m_surveyComplete ? 1 : 0);
    for (const KyFacePosition &face : m_faces)
        text += QStringLiteral(", ") + face.toString();
    return text;
}

void KyFacePositions::toXml(QDomElement &parent) const
{
    for (const KyFacePosition &face : m_faces) {
        QDomElement element = KyXMLBuilder::buildDomElement(parent, QStringLiteral("facePosition"));
        face.toXml(element);
    }
}

QColor KyFacePositions::faceRectColor(KyFaceDetectionEngineType engine)
{
    switch (engine) {
    case faceDetectionEngineExifFuji:
        return Qt::blue;
    case faceDetectionEngineExifCanon:
        return Qt::green;
    case faceDetectionEngineFotoNation:
        return Qt::red;
    case faceDetectionEngineIphoto:
        return Qt::yellow;
    case faceDetectionEngineOrvex:
        return Qt::darkGreen;
    case faceDetectionEngineOrvexbyXMP:
        return Qt::darkBlue;
    default:
        return Qt::magenta;
    }
}

QSize KyFacePositions::guessedFaceSize(const QSize &imageSize)
{
    return QSize(int(imageSize.width() * myEmulatedSizeOfFace), int(imageSize.height() * myEmulatedSizeOfFace));
}

QRectF KyFacePositions::normalizeRect(const QRect &rect, const QSize &imageSize)
{
    // An image without size gives no meaningful share; the face stays empty
    // (invalid) rather than becoming infinite.
    if (imageSize.width() <= 0 || imageSize.height() <= 0)
        return QRectF();
    const double w = imageSize.width();
    const double h = imageSize.height();
    return QRectF(rect.x() / w, rect.y() / h, rect.width() / w, rect.height() / h);
}
