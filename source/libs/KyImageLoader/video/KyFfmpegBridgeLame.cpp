#include "KyFfmpegBridgeLame.h"

#include <QMutexLocker>

KyFfmpegBridgeLame::KyFfmpegBridgeLame(const QString &filePath)
    : KyFfmpegBridge(filePath)
{
}

KyFfmpegBridgeLame::~KyFfmpegBridgeLame() = default;

QImage KyFfmpegBridgeLame::frameAt(qint64 frame)
{
    QMutexLocker locker(&m_mutex);
    // A bridge that was let go of stays closed: a step back must not open
    // the file again behind the decoder's back.
    if (!isOpen())
        return QImage();
    frame = qMax<qint64>(0, frame);
    const auto cached = m_frameCache.constFind(frame);
    if (cached != m_frameCache.constEnd())
        return cached.value();
    const qint64 last = m_lastDecodedFrame;
    // The frames between a short step forward are decoded anyway; keeping
    // them makes the way back free.
    if (last < frame && frame - 10 < last) {
        for (qint64 between = last + 1; between < frame; ++between)
            decodeFrame(between);
    }
    return decodeFrame(frame);
}

QImage KyFfmpegBridgeLame::decodeFrame(qint64 frame)
{
    if (frame < m_lastDecodedFrame)
        reopen();
    m_lastDecodedFrame = frame;
    const qint64 target = frameTimestamp(frame);
    // Past the end the last picture covers every frame.
    if (!currentPictureCovers(target) && !decodeUntil(target) && !currentPictureCovers(target))
        return QImage();
    const QImage image = currentImage();
    cacheFrame(frame, image);
    return image;
}

void KyFfmpegBridgeLame::cacheFrame(qint64 frame, const QImage &image)
{
    if (m_frameCache.size() > 20) {
        for (auto it = m_frameCache.begin(); it != m_frameCache.end();) {
            if (qAbs(it.key() - frame) > 10)
                it = m_frameCache.erase(it);
            else
                ++it;
        }
    }
    m_frameCache.insert(frame, image);
}
