#pragma once

#include "kygeolocation_export.h"

#include <QPointF>

// Pulls the points of a projected track line toward the chords between fix
// points, in place. The line is cut into sections of equal point count; the
// section ends stay where they are, every other point moves toward the chord
// of its section. The caller owns the points and must not touch them while
// run() works on them.
class KYGEOLOCATION_EXPORT KyGPXTrackSmoothing
{
public:
    // weight is the share a point keeps of its own place: 1 leaves the line
    // as it is, 0 lays every point onto its chord. steps below 2 give one
    // section over the whole line.
    KyGPXTrackSmoothing(QPointF *points, int count, double weight, int steps);
    KyGPXTrackSmoothing(const KyGPXTrackSmoothing &other);
    KyGPXTrackSmoothing(KyGPXTrackSmoothing &&other) noexcept;
    KyGPXTrackSmoothing &operator=(const KyGPXTrackSmoothing &other);
    KyGPXTrackSmoothing &operator=(KyGPXTrackSmoothing &&other) noexcept;
    virtual ~KyGPXTrackSmoothing();

    void run();

protected:
    static int estimateFixPoints(int count, int steps);
    static double delta(const QPointF &p, const QPointF &q);
    static double partOf(double a, double b);
    static QPointF mix(const QPointF &p, const QPointF &q, double x);
    void smoothPoint(int index, int previousFix, int nextFix);

private:
    QPointF *m_points;
    int m_count;
    double m_weight;
    int m_fixPoints;
};
