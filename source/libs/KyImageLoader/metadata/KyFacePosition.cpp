#include "KyFacePosition.h"

#include "KyXMLBuilder.h"

#include <QDateTime>
#include <QDomElement>

namespace {

QString facePositionNumberText(double value)
{
    return QString::number(value, 'g', 6);
}

double facePositionChildNumber(const QDomElement &parent, const QString &name)
{
    // An unreadable number reads as 0, as the stored form always did.
    return parent.firstChildElement(name).text().toDouble();
}

} // namespace

KyFacePosition::KyFacePosition(const QRectF &rect, KyFaceDetectionEngineType engine, const KyFaceId &faceId,
                               const KyClusterId &clusterId, qint64 coverImageEpoch, const QString &name,
                               int xmpRegionIndex)
    : m_faceId(faceId), m_rect(rect), m_engine(engine), m_clusterId(clusterId), m_name(name),
      m_xmpRegionIndex(xmpRegionIndex), m_coverImageEpoch(coverImageEpoch)
{
}

KyFacePosition::KyFacePosition(const QDomElement &element)
{
    const QDomElement rectElement = element.firstChildElement(QStringLiteral("rect"));
    if (!rectElement.isNull()) {
        m_rect = QRectF(facePositionChildNumber(rectElement, QStringLiteral("x")),
                        facePositionChildNumber(rectElement, QStringLiteral("y")),
                        facePositionChildNumber(rectElement, QStringLiteral("width")),
                        facePositionChildNumber(rectElement, QStringLiteral("height")));
    }
    const QDomElement engineElement = element.firstChildElement(QStringLiteral("engine"));
    if (!engineElement.isNull())
        m_engine = KyFaceDetectionEngine(engineElement.text()).value();
}

void KyFacePosition::setCoverImageEpochToCurrentTime()
{
    m_coverImageEpoch = QDateTime::currentMSecsSinceEpoch();
}

QRect KyFacePosition::rectStretched(const QSize &size) const
{
    const double w = size.width();
    const double h = size.height();
    return QRect(int(m_rect.x() * w), int(m_rect.y() * h), int(m_rect.width() * w), int(m_rect.height() * h));
}

QPoint KyFacePosition::centerStretched(const QSize &size) const
{
    const QPointF centre = m_rect.center();
    return QPoint(int(size.width() * centre.x()), int(size.height() * centre.y()));
}

bool KyFacePosition::isSeriouslyOverlapping(const KyFacePosition &other) const
{
    const double shared = area(m_rect.intersected(other.m_rect));
    return shared > 0.75 * area(m_rect) || shared > 0.75 * area(other.m_rect);
}

KyFacePosition KyFacePosition::rotated(KyImageOrientation orientation) const
{
    const double cx = m_rect.center().x();
    const double cy = m_rect.center().y();
    QPointF centre;
    bool swap = false;
    switch (orientation) {
    case IMAGE_ORIENTATION_MIRRORED_HORIZONTALLY:
        centre = QPointF(1 - cx, cy);
        break;
    case IMAGE_ORIENTATION_TURNED_180:
        centre = QPointF(1 - cx, 1 - cy);
        break;
    case IMAGE_ORIENTATION_MIRRORED_VERTICALLY:
        centre = QPointF(cx, 1 - cy);
        break;
    case IMAGE_ORIENTATION_MIRRORED_HORIZONTALLY_TURNED_270:
        centre = QPointF(cy, cx);
        swap = true;
        break;
    case IMAGE_ORIENTATION_TURNED_90:
        centre = QPointF(1 - cy, cx);
        swap = true;
        break;
    case IMAGE_ORIENTATION_MIRRORED_HORIZONTALLY_TURNED_90:
        centre = QPointF(1 - cy, 1 - cx);
        swap = true;
        break;
    case IMAGE_ORIENTATION_TURNED_270:
        centre = QPointF(cy, 1 - cx);
        swap = true;
        break;
    default:
        return *this;
    }
    KyFacePosition turned(*this);
    const QSizeF size = swap ? m_rect.size().transposed() : m_rect.size();
    turned.m_rect = QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                           size.height());
    return turned;
}

bool KyFacePosition::operator==(const KyFacePosition &other) const
{
    return m_faceId == other.m_faceId && m_rect == other.m_rect && m_engine == other.m_engine
        && m_clusterId == other.m_clusterId && m_name == other.m_name
        && m_xmpRegionIndex == other.m_xmpRegionIndex && m_coverImageEpoch == other.m_coverImageEpoch;
}

QString KyFacePosition::toString() const
{
    // One substitution pass only, so that a name holding "%1" stays as it is.
    const QString pattern = QStringLiteral("faceId %1, faceRect %2, %3 %4x%5, engine %6, clusterId %7, name %8, "
                                           "xmpRegionIndex %9, coverImageEpoch ")
        + QString::number(m_coverImageEpoch);
    return pattern.arg(m_faceId.toString(), facePositionNumberText(m_rect.x()), facePositionNumberText(m_rect.y()),
                       facePositionNumberText(m_rect.width()), facePositionNumberText(m_rect.height()),
                       QString::number(int(m_engine)), m_clusterId.toString(), m_name,
                       QString::number(m_xmpRegionIndex));
}

void KyFacePosition::toXml(QDomElement &element) const
{
    KyXMLBuilder::buildDomElement(element, QStringLiteral("engine"), KyFaceDetectionEngine(m_engine).encode());
    QDomElement rectElement = KyXMLBuilder::buildDomElement(element, QStringLiteral("rect"));
    KyXMLBuilder::buildDomElement(rectElement, QStringLiteral("x"), facePositionNumberText(m_rect.x()));
    KyXMLBuilder::buildDomElement(rectElement, QStringLiteral("y"), facePositionNumberText(m_rect.y()));
    KyXMLBuilder::buildDomElement(rectElement, QStringLiteral("width"), facePositionNumberText(m_rect.width()));
    KyXMLBuilder::buildDomElement(rectElement, QStringLiteral("height"), facePositionNumberText(m_rect.height()));
}
