#pragma once

#include "KyAngle.h"
#include "KyFoto.h"
#include "KyFramesPerSecond.h"
#include "KyVideoFrameIndex.h"
#include "kyfoto_export.h"

#include <QFileInfo>
#include <QString>

class KyFotoList;
class KyVideoFrameIndexList;
class KyVideoStripConfig;

// A video as the rest of the system sees it: a photo whose media format is a
// video format, with its duration, frame rate, frames, time codes, limits
// for the order service and the photos of its strips. The loader's answers
// are cached in the value and copied with it.
class KYFOTO_EXPORT KyVideo
{
public:
    KyVideo(const KyVideo &) = default;
    KyVideo(KyVideo &&) noexcept = default;
    KyVideo &operator=(const KyVideo &) = default;
    KyVideo &operator=(KyVideo &&) noexcept = default;
    virtual ~KyVideo();

    // With isVideo the photo is the video; otherwise its source video as the
    // relationship registry knows it (a null photo when there is none).
    static KyVideo create(const KyFoto &foto, bool isVideo);

    // Seconds.
    static int maxVideoLength() { return 300; }
    // Bytes.
    static qint64 maxVideoFileSize() { return 2147483647; }

    bool operator==(const KyVideo &other) const;
    bool operator!=(const KyVideo &other) const { return !operator==(other); }

    KyFoto foto() const { return m_foto; }
    bool isValid() const;
    QFileInfo fileInfo() const;

    int durationInMS() const;
    double durationInSeconds() const;
    KyFramesPerSecond frameRate() const;
    int numFrames() const;
    KyVideoFrameIndex firstFrame() const;
    KyVideoFrameIndex lastFrame() const;
    KyVideoFrameIndex catchFrame(const KyVideoFrameIndex &index) const;
    KyVideoFrameIndex defaultFrameIndex() const;
    KyFoto defaultFoto() const;

    KyFoto frame(const KyVideoFrameIndex &index) const;
    // Both ends included.
    KyFotoList frames(const KyVideoFrameIndex &from, const KyVideoFrameIndex &to) const;
    KyFotoList frames(const KyVideoFrameIndexList &indices) const;
    KyFotoList frames() const;
    // Every 200th frame from the first.
    KyFotoList keyframes() const;
    KyFotoList framesInTimeIntervall() const;

    KyVideoFrameIndex frameAt(int ms) const;
    qint64 frame2milliseconds(const KyVideoFrameIndex &index) const;
    // Seconds from the start, never negative and never past the end.
    double timeAt(const KyVideoFrameIndex &index) const;
    double timeAt(const KyFoto &frame) const;
    // "00:01:23:13 / 00:02:00:01": the time of the frame and the duration.
    QString formatedTimeAt(const KyVideoFrameIndex &index) const;
    QString formatedTimeAt(const KyFoto &frame) const;

    // MTS videos cannot be trusted to seek.
    bool isCrappyUnseekableVideo() const;
    bool isTooLongForTransfer() const;
    bool isTooBigForTransfer() const;
    bool isSuitableForTransfer() const;
    bool isNotSuitableForTransfer() const;

    KyAngle rotation() const { return m_rotation; }
    void setRotation(const KyAngle &rotation) { m_rotation = rotation; }

    // A video-strip photo of this video, registered as its frame.
    KyFoto createFrameFoto(const KyVideoStripConfig &config) const;
    // A decorated strip of the loader's default frame.
    KyFoto createDefaultFrameFoto() const;
    // The default strip when the id is empty, else a strip of the given
    // configuration (or of the default frame for the null one) for that area.
    KyFoto createFrameFotoWithReferencedAreaID(const QString &refAreaID, const KyVideoStripConfig &config) const;

protected:
    explicit KyVideo(const KyFoto &foto);

    // "hh:mm:ss:ff" with ff the frame within the second at 24 frames, from 1.
    static QString formatedTime(int ms);

private:
    KyFoto m_foto;
    mutable double m_frameCount = -1.0;
    mutable int m_duration = -1;
    mutable KyFramesPerSecond m_frameRate;
    KyAngle m_rotation = KyAngle(270);
};
