#pragma once

#include "KyGPXTrackPoint.h"
#include "KyGPXTrackSegment.h"
#include "KyGeoPosition.h"

#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

namespace KyGPXTest {

// Owns the document, so the element stays usable as long as the holder lives.
class Xml
{
public:
    explicit Xml(const QString &text)
    {
        QString error;
        m_parsed = m_document.setContent(text, &error);
        EXPECT_TRUE(m_parsed) << error.toStdString() << " in " << text.toStdString();
    }
    QDomElement root() const { return m_document.documentElement(); }
    QDomDocument &document() { return m_document; }

private:
    QDomDocument m_document;
    bool m_parsed = false;
};

// A run of points generated in code. Each longitude step is added to the
// start and wrapped into -180 ... 180, so a run can cross the 180° meridian;
// the latitudes wander a little so no two points coincide, and every point
// carries an elevation and a time a second apart.
inline QList<KyGPXTrackPoint> generatedPoints(int count, double startLatitude, double startLongitude,
                                              double longitudeStep)
{
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(1588327200000LL, Qt::UTC);
    QList<KyGPXTrackPoint> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        double longitude = startLongitude + i * longitudeStep;
        while (longitude > 180.0)
            longitude -= 360.0;
        while (longitude < -180.0)
            longitude += 360.0;
        const double latitude = startLatitude + 0.001 * double((qint64(i) * 7919) % 1000) / 1000.0 + i * 1e-6;
        points.append(KyGPXTrackPoint(KyGeoPosition(latitude, longitude), (i % 3000) - 400,
                                      start.addMSecs(qint64(i) * 1000 + i % 1000), QString()));
    }
    return points;
}

} // namespace KyGPXTest
