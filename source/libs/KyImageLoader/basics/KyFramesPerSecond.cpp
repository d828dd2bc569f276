#include "KyFramesPerSecond.h"

#include "KyVideoFrameIndex.h"

#include <QDebug>

#include <cmath>
#include <limits>

namespace {

// A rate read from a broken file may be anything; converting a double that
// does not fit into an int is undefined, so the results are clamped here.
int clampToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(value);
}

// NaN names no frame rather than frame 0.
KyVideoFrameIndex frameFromDouble(double frame)
{
    if (std::isnan(frame))
        return KyVideoFrameIndex();
    return KyVideoFrameIndex(clampToInt(frame));
}

} // namespace

KyFramesPerSecond::KyFramesPerSecond(double framesPerSecond)
    : m_fps(framesPerSecond)
{
}

KyFramesPerSecond::~KyFramesPerSecond() = default;

qint64 KyFramesPerSecond::frameIndex2ms(const KyVideoFrameIndex &index) const
{
    qint64 ms = 0;
    if (!isNull())
        ms = clampToInt(std::floor(double(index.frame()) * 1000.0 / m_fps));
    qDebug().nospace() << "FPS: " << m_fps << ' ' << index.frame() << " -> " << ms;
    return ms;
}

KyVideoFrameIndex KyFramesPerSecond::ms2frameIndex(qint64 ms) const
{
    return frameFromDouble(std::floor(double(ms) / 1000.0 * m_fps + 0.5));
}

KyVideoFrameIndex KyFramesPerSecond::moveMs(const KyVideoFrameIndex &start, qint64 ms) const
{
    return frameFromDouble(std::trunc(double(ms) * m_fps / 1000.0 + double(start.frame())));
}

QString KyFramesPerSecond::describe(const KyVideoFrameIndex &index) const
{
    const int n = qMax(1, clampToInt(std::floor(m_fps + 0.5)));
    const int frame = index.frame();
    const int seconds = frame / n;
    return QStringLiteral("%1:%2,%3").arg(seconds / 60).arg(seconds % 60).arg(frame % n);
}
