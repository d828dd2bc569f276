#pragma once

#include "kyimageloader_export.h"

#include "KyFramesPerSecond.h"

#include <QDateTime>
#include <QImage>
#include <QRecursiveMutex>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <atomic>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

// One open video file: its FFmpeg demuxer and decoder, and the last picture
// decoded from it. Scrubbing through a video asks for neighbouring frames
// again and again, so the file stays open and a frame that is already on
// screen costs nothing.
//
// Frames are numbered from 0 at the video stream's frame rate, counted from
// the stream's first timestamp: containers such as MPEG-TS start their clock
// well above 0. MPEG program and transport streams are never seeked in: the
// pictures a seek lands on carry guessed times, so such a file is decoded on
// from where it stands, or read anew for a step back.
//
// Every public operation takes the bridge's own lock, so one bridge may be
// shared between threads while different bridges decode in parallel.
class KYIMAGELOADER_EXPORT KyFfmpegBridge
{
public:
    // Streams and pictures above this many pixels are refused: the largest
    // video formats (8K, 8192 x 4320) stay well within, while a file of a
    // few hundred bytes that claims 100 megapixels made every frame request
    // convert a third of a gigabyte.
    static constexpr qint64 MaximumPixelCount = qint64(8192) * 8192;
    static bool isWithinPixelLimit(const QSize &size);

    explicit KyFfmpegBridge(const QString &filePath);
    virtual ~KyFfmpegBridge();
    KyFfmpegBridge(const KyFfmpegBridge &) = delete;
    KyFfmpegBridge &operator=(const KyFfmpegBridge &) = delete;

    // The picture of the frame as it is shown (scaled to the display aspect,
    // turned upright). A frame past the end gives the last picture; a file
    // that cannot be decoded gives a null image.
    virtual QImage frameAt(qint64 frame);

    bool isOpen() const;
    // The stream's base frame rate; 0 while closed or unknown.
    KyFramesPerSecond framesPerSecond();
    // -1 while closed or unknown.
    int durationInMS();
    // The codec's short name ("h264"); empty while closed.
    QString codecName();
    // From the QuickTime model entry, or "Android " and the Android version;
    // empty when the file names neither.
    QString cameraModel();
    // The recording time of the "creation_time" entry, taken as local time.
    QDateTime creationTime();
    // The coded size with the sample aspect applied; invalid while closed.
    QSize displaySize();
    // The display size with the sides exchanged for a quarter turn.
    QSize rotatedDisplaySize();
    // Clockwise turn in degrees (0, 90, 180 or 270) that shows the picture
    // upright, from the stream's display matrix.
    int rotation() const;

    void close();
    bool reopen();

protected:
    // Whether the file opened; the bridge is closed after any failing step.
    bool open();
    // Decodes forward to the first picture whose time (relative to the
    // stream start, in stream time-base units) is at least the target, and
    // converts it. NextPicture takes whatever picture comes next.
    bool decodeUntil(qint64 target);
    // The time just before the frame's own (half a frame earlier), so that
    // timestamps rounded by the container still fall to the right frame.
    qint64 frameTimestamp(qint64 frame) const;
    // Whether the current picture is the one shown at that time.
    bool currentPictureCovers(qint64 target) const;
    // The current picture at display size and upright.
    QImage currentImage();
    // Drops the decoded state so that the next picture starts a new span.
    void forgetCurrentPicture();

    static constexpr qint64 NextPicture = -1;
    static const qint64 NoTimestamp;

    mutable QRecursiveMutex m_mutex;

private:
    bool openStreams(const QString &localPath);
    bool seekAndDecode(qint64 target);
    bool receivePicture(bool &ended);
    bool convert(AVFrame *picture, qint64 timestamp, qint64 previousTimestamp);
    qint64 pictureTimestamp(const AVFrame *picture) const;
    qint64 frameLength() const;

    AVFormatContext *m_format = nullptr;
    AVStream *m_stream = nullptr;
    int m_streamIndex = -1;
    AVCodecContext *m_codec = nullptr;
    AVFrame *m_picture = nullptr;
    // The latest picture before the target: shown when the stream ends first.
    AVFrame *m_pending = nullptr;
    AVPacket *m_packet = nullptr;
    SwsContext *m_scaler = nullptr;
    // Read without the lock: the decoder asks it while another thread may
    // hold the bridge for a long decode.
    std::atomic<bool> m_open{false};
    bool m_draining = false;
    // Nothing read yet: the demuxer still stands at the start.
    bool m_readSinceOpen = false;
    bool m_preciseSeeking = true;
    int m_rateNum = 0;
    int m_rateDen = 0;
    qint64 m_streamStart = 0;

    QImage m_image;
    bool m_haveFrame = false;
    bool m_atEnd = false;
    qint64 m_previousTimestamp = 0;
    qint64 m_currentTimestamp = 0;
    qint64 m_lastSeenTimestamp = 0;
    qint64 m_pendingTimestamp = 0;
    qint64 m_pendingPrevious = 0;
    qint64 m_firstSinceSeek = 0;
    int m_rotation = 0;
    QString m_filePath;

    KyFramesPerSecond m_framesPerSecond;
    QSize m_codedSize;
    QSize m_displaySize;
    int m_durationMs = -1;
    QDateTime m_creationTime;
    QString m_cameraModel;
};
