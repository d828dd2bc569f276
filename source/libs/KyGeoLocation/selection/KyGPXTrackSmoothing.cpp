#include "KyGPXTrackSmoothing.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

KyGPXTrackSmoothing::KyGPXTrackSmoothing(QPointF *points, int count, double weight, int steps)
    : m_points(points)
    , m_count(count)
    , m_weight(weight)
    , m_fixPoints(estimateFixPoints(count, steps))
{
}

KyGPXTrackSmoothing::KyGPXTrackSmoothing(const KyGPXTrackSmoothing &other) = default;
KyGPXTrackSmoothing::KyGPXTrackSmoothing(KyGPXTrackSmoothing &&other) noexcept = default;
KyGPXTrackSmoothing &KyGPXTrackSmoothing::operator=(const KyGPXTrackSmoothing &other) = default;
KyGPXTrackSmoothing &KyGPXTrackSmoothing::operator=(KyGPXTrackSmoothing &&other) noexcept = default;
KyGPXTrackSmoothing::~KyGPXTrackSmoothing() = default;

int KyGPXTrackSmoothing::estimateFixPoints(int count, int steps)
{
    const int fixPoints = std::min(count, steps);
    return fixPoints < 2 ? 1 : fixPoints;
}

double KyGPXTrackSmoothing::delta(const QPointF &p, const QPointF &q)
{
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

double KyGPXTrackSmoothing::partOf(double a, double b)
{
    return a / (a + b);
}

QPointF KyGPXTrackSmoothing::mix(const QPointF &p, const QPointF &q, double x)
{
    return p * x + q * (1.0 - x);
}

void KyGPXTrackSmoothing::run()
{
    const int n = m_count;
    const int f = m_fixPoints;
    if (n <= 2 || n / f == 1)
        return;
    // Fix points sit at k * n / f - 1 (integer division), so the last one is
    // always n - 1 and the sections differ in length by at most one point.
    // The product is taken in 64 bits: a million points with many steps
    // would overflow an int.
    int previous = 0;
    qint64 k = 1;
    int next = n / f - 1;
    for (int i = 1; i < n - 1; ++i) {
        if (i == next) {
            previous = i;
            ++k;
            next = int(k * n / f - 1);
        } else {
            smoothPoint(i, previous, next);
        }
    }
}

void KyGPXTrackSmoothing::smoothPoint(int index, int previousFix, int nextFix)
{
    const QPointF p = m_points[index];
    const QPointF a = m_points[previousFix];
    const QPointF b = m_points[nextFix];
    const double t = partOf(delta(p, b), delta(p, a));
    // A point on top of both fix points (a degenerate chord) has no share to
    // compute; leave it where it is rather than writing NaN into the path.
    if (!qIsFinite(t))
        return;
    const QPointF target = mix(a, b, t);
    m_points[index] = mix(target, p, 1.0 - m_weight);
}
