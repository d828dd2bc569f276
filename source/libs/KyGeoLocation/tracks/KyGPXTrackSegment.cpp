#include "KyGPXTrackSegment.h"

#include "KyXMLBuilder.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>
#include <QtConcurrent>

#include <functional>

KyGPXTrackSegment::KyGPXTrackSegment(const QList<KyGPXTrackPoint> &points)
    : m_points(points)
{
}

KyGPXTrackSegment::KyGPXTrackSegment(const KyGPXTrackPoint &point)
    : m_points{point}
{
}

KyGPXTrackSegment::KyGPXTrackSegment(const QDomElement &segment)
{
    for (QDomElement child = segment.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("compressedPoints"))
            m_points.append(decodeTrackPoints(child.text()));
        else if (tag == QLatin1String("trkpt"))
            m_points.append(KyGPXTrackPoint(child));
    }
}

KyGPXTrackSegment::~KyGPXTrackSegment() = default;

bool KyGPXTrackSegment::operator==(const KyGPXTrackSegment &other) const
{
    // QList compares its storage first, then the points one by one.
    return m_points == other.m_points;
}

KyGeoPositionList KyGPXTrackSegment::allPoints() const
{
    KyGeoPositionList positions;
    positions.reserve(m_points.size());
    for (const KyGPXTrackPoint &point : m_points)
        positions.append(point.position());
    return positions;
}

QList<KyGeoPositionList> KyGPXTrackSegment::chunkedPoints() const
{
    const KyIntRange all(0, m_points.size() - 1);
    if (!weAreaRunningInMainThread())
        return {collectBlock(all)};
    // The copy keeps the points alive and unchanged while the pool reads them.
    const KyGPXTrackSegment segment(*this);
    const std::function<KyGeoPositionList(const KyIntRange &)> collect = [segment](const KyIntRange &range) {
        return segment.collectBlock(range);
    };
    return QtConcurrent::blockingMapped<QList<KyGeoPositionList>>(all.splitEvenlyForCpuCores(), collect);
}

bool KyGPXTrackSegment::isSinglePoint() const
{
    return m_points.size() == 1;
}

KyGeoPosition KyGPXTrackSegment::firstPoint() const
{
    return m_points.isEmpty() ? KyGeoPosition() : m_points.first().position();
}

KyGeoPosition KyGPXTrackSegment::lastPoint() const
{
    return m_points.isEmpty() ? KyGeoPosition() : m_points.last().lastPoint();
}

QList<QDateTime> KyGPXTrackSegment::allTimeStamps() const
{
    QList<QDateTime> stamps;
    stamps.reserve(m_points.size());
    for (const KyGPXTrackPoint &point : m_points)
        stamps.append(point.allTimeStamps());
    return stamps;
}

QString KyGPXTrackSegment::toKml() const
{
    QStringList tuples;
    tuples.reserve(m_points.size());
    for (const KyGPXTrackPoint &point : m_points)
        tuples.append(point.toKml());
    return tuples.join(QLatin1Char('\n'));
}

KyGPXTrackSegment KyGPXTrackSegment::decodeKml(const QString &text)
{
    return KyGPXTrackSegment(decodeTrackPoints(text));
}

void KyGPXTrackSegment::toXml(QDomElement parent) const
{
    QDomElement segment = KyXMLBuilder::buildDomElement(parent, QStringLiteral("trkseg"));
    KyXMLBuilder::buildDomElement(segment, QStringLiteral("compressedPoints"), toKml());
}

KyGeoPositionList KyGPXTrackSegment::collectBlock(const KyIntRange &range) const
{
    KyGeoPositionList positions;
    positions.reserve(int(range.countElements()));
    for (int index : range)
        positions.append(m_points.at(index).position());
    return positions;
}

bool KyGPXTrackSegment::weAreaRunningInMainThread() const
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && application->thread() == QThread::currentThread();
}

QList<KyGPXTrackPoint> KyGPXTrackSegment::decodeTrackPoints(const QString &text)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    const QStringList tuples = text.split(whiteSpace, Qt::KeepEmptyParts);
    QList<KyGPXTrackPoint> points;
    points.reserve(tuples.size());
    for (const QString &tuple : tuples) {
        KyGPXTrackPoint point = KyGPXTrackPoint::decodeKml(tuple);
        if (!point.isNull())
            points.append(std::move(point));
    }
    return points;
}
