#pragma once

#include "KyFfmpegBridge.h"

#include <QHash>

// A bridge for containers that seek badly (camcorder MPEG-TS): it never
// seeks. It decodes on from where it stands, restarts the file for a step
// back, and keeps the pictures near the current position, so that stepping a
// few frames either way costs little.
class KYIMAGELOADER_EXPORT KyFfmpegBridgeLame : public KyFfmpegBridge
{
public:
    explicit KyFfmpegBridgeLame(const QString &filePath);
    ~KyFfmpegBridgeLame() override;

    QImage frameAt(qint64 frame) override;

private:
    QImage decodeFrame(qint64 frame);
    void cacheFrame(qint64 frame, const QImage &image);

    qint64 m_lastDecodedFrame = -1;
    QHash<qint64, QImage> m_frameCache;
};
