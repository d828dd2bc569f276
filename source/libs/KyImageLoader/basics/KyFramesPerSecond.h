#pragma once

#include "kyimageloader_export.h"

#include <QString>
#include <QtGlobal>

class KyVideoFrameIndex;

// A video's frame rate; 0 means the rate is not known. Converts between
// frame numbers and milliseconds, which is the only way times and frames
// meet in the system.
class KYIMAGELOADER_EXPORT KyFramesPerSecond
{
public:
    KyFramesPerSecond() = default;
    KyFramesPerSecond(double framesPerSecond);
    KyFramesPerSecond(const KyFramesPerSecond &) = default;
    KyFramesPerSecond(KyFramesPerSecond &&) noexcept = default;
    KyFramesPerSecond &operator=(const KyFramesPerSecond &) = default;
    KyFramesPerSecond &operator=(KyFramesPerSecond &&) noexcept = default;
    virtual ~KyFramesPerSecond();

    bool operator==(const KyFramesPerSecond &other) const { return m_fps == other.m_fps; }
    bool operator!=(const KyFramesPerSecond &other) const { return m_fps != other.m_fps; }

    double value() const { return m_fps; }
    bool isNull() const { return m_fps == 0.0; }
    bool isValid() const { return !isNull(); }

    // The start of the frame, rounded down; 0 for an unknown rate.
    qint64 frameIndex2ms(const KyVideoFrameIndex &index) const;
    // The frame shown at that time, rounded to the nearest frame.
    KyVideoFrameIndex ms2frameIndex(qint64 ms) const;
    // The frame that many milliseconds after the start (before it for a
    // negative span), rounded toward zero.
    KyVideoFrameIndex moveMs(const KyVideoFrameIndex &start, qint64 ms) const;
    // "minutes:seconds,frame within the second", e.g. "0:49,9".
    QString describe(const KyVideoFrameIndex &index) const;

private:
    double m_fps = 0.0;
};
