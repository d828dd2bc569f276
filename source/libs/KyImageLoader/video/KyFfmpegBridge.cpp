#include "KyFfmpegBridge.h"

#include "KyDrawable.h"
#include "KyImageLoaderConstants.h"
#include "KyRegularExpression.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTransform>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/mathematics.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <limits>

namespace {

// The containers the decoder offers, by FFmpeg's demuxer names. A file is
// probed by its content, so without this list a renamed playlist, image
// sequence or network description would reach demuxers that open further
// files or addresses.
const char bridgeAllowedDemuxers[] = "avi,mov,mpeg,mpegts,asf,ogg,matroska";

// Container timestamps are untrusted 64-bit values: arithmetic on them
// saturates instead of overflowing.
qint64 bridgeAdd(qint64 a, qint64 b)
{
    qint64 sum;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

qint64 bridgeSubtract(qint64 a, qint64 b)
{
    qint64 difference;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

bool bridgeValidRational(AVRational value)
{
    return value.num > 0 && value.den > 0;
}

// A clockwise turn in whole quarters from the display matrix, which holds the
// counter-clockwise angle; anything else (a mirror, a skew, no matrix) is 0.
int bridgeRotationOf(const AVStream *stream)
{
    size_t size = 0;
    const uint8_t *data = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (!data || size < 9 * sizeof(int32_t))
        return 0;
    const double angle = av_display_rotation_get(reinterpret_cast<const int32_t *>(data));
    if (!std::isfinite(angle))
        return 0;
    long clockwise = -std::lround(angle) % 360;
    if (clockwise < 0)
        clockwise += 360;
    return clockwise % 90 == 0 ? int(clockwise) : 0;
}

QString bridgeMetadata(const AVFormatContext *format, const char *key)
{
    const AVDictionaryEntry *entry = format ? av_dict_get(format->metadata, key, nullptr, 0) : nullptr;
    return entry && entry->value ? QString::fromUtf8(entry->value) : QString();
}

// Broken and hostile files are expected here; FFmpeg's complaints about them
// would only fill the console of the program.
void bridgeQuietenFfmpeg()
{
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_FATAL);
        return true;
    }();
    Q_UNUSED(quiet)
}

} // namespace

const qint64 KyFfmpegBridge::NoTimestamp = std::numeric_limits<qint64>::min();

KyFfmpegBridge::KyFfmpegBridge(const QString &filePath)
    : m_filePath(filePath)
{
    bridgeQuietenFfmpeg();
    open();
}

KyFfmpegBridge::~KyFfmpegBridge()
{
    close();
}

bool KyFfmpegBridge::isOpen() const
{
    return m_open.load();
}

bool KyFfmpegBridge::open()
{
    QMutexLocker locker(&m_mutex);
    close();
    forgetCurrentPicture();
    const QFileInfo info(m_filePath);
    m_filePath = info.absoluteFilePath();
    // Paths inside a project container are no plain files FFmpeg could read.
    if (!info.isFile() || !openStreams(m_filePath)) {
        close();
        return false;
    }
    m_open = true;
    return true;
}

bool KyFfmpegBridge::openStreams(const QString &localPath)
{
    AVDictionary *options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", bridgeAllowedDemuxers, 0);
    // The explicit scheme keeps a colon in the name from selecting a protocol.
    const QByteArray url = QByteArrayLiteral("file:") + localPath.toUtf8();
    const int opened = avformat_open_input(&m_format, url.constData(), nullptr, &options);
    av_dict_free(&options);
    if (opened != 0 || avformat_find_stream_info(m_format, nullptr) < 0)
        return false;

    for (unsigned i = 0; i < m_format->nb_streams; ++i) {
        AVStream *stream = m_format->streams[i];
        // Cover art comes as a one-picture video stream.
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO
            && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
            m_stream = stream;
            m_streamIndex = int(i);
            break;
        }
    }
    if (!m_stream || !bridgeValidRational(m_stream->time_base))
        return false;
    const AVCodecParameters *parameters = m_stream->codecpar;
    if (!isWithinPixelLimit(QSize(parameters->width, parameters->height)))
        return false;
    const AVCodec *decoder = avcodec_find_decoder(parameters->codec_id);
    if (!decoder)
        return false;
    m_codec = avcodec_alloc_context3(decoder);
    if (!m_codec || avcodec_parameters_to_context(m_codec, parameters) < 0)
        return false;
    m_codec->pkt_timebase = m_stream->time_base;
    // Later pictures may claim other sizes than the stream's header does.
    m_codec->max_pixels = MaximumPixelCount;
    if (avcodec_open2(m_codec, decoder, nullptr) < 0)
        return false;
    m_picture = av_frame_alloc();
    m_pending = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_picture || !m_pending || !m_packet)
        return false;

    AVRational rate = m_stream->r_frame_rate;
    if (!bridgeValidRational(rate))
        rate = m_stream->avg_frame_rate;
    if (bridgeValidRational(rate)) {
        m_rateNum = rate.num;
        m_rateDen = rate.den;
        if (m_framesPerSecond.isNull())
            m_framesPerSecond = KyFramesPerSecond(double(rate.num) / double(rate.den));
    } else {
        // Frames still need a length to be told apart; the rate reported
        // stays unknown.
        m_rateNum = 25;
        m_rateDen = 1;
    }
    const char *demuxer = m_format->iformat->name;
    m_preciseSeeking = qstrcmp(demuxer, "mpeg") != 0 && qstrcmp(demuxer, "mpegts") != 0;
    m_streamStart = m_stream->start_time != AV_NOPTS_VALUE ? m_stream->start_time : 0;
    m_rotation = bridgeRotationOf(m_stream);
    if (!m_codedSize.isValid())
        m_codedSize = QSize(parameters->width, parameters->height);
    return true;
}

void KyFfmpegBridge::close()
{
    QMutexLocker locker(&m_mutex);
    sws_freeContext(m_scaler);
    m_scaler = nullptr;
    av_packet_free(&m_packet);
    av_frame_free(&m_picture);
    av_frame_free(&m_pending);
    avcodec_free_context(&m_codec);
    avformat_close_input(&m_format);
    m_stream = nullptr;
    m_streamIndex = -1;
    m_draining = false;
    m_readSinceOpen = false;
    m_open = false;
}

bool KyFfmpegBridge::reopen()
{
    QMutexLocker locker(&m_mutex);
    return open();
}

void KyFfmpegBridge::forgetCurrentPicture()
{
    m_haveFrame = false;
    m_atEnd = false;
    m_previousTimestamp = std::numeric_limits<qint64>::min();
    m_currentTimestamp = 0;
    m_lastSeenTimestamp = NoTimestamp;
    m_firstSinceSeek = NoTimestamp;
    if (m_pending)
        av_frame_unref(m_pending);
}

qint64 KyFfmpegBridge::frameLength() const
{
    if (!m_stream)
        return 1;
    const AVRational base = m_stream->time_base;
    const qint64 length = av_rescale_rnd(1, qint64(m_rateDen) * base.den, qint64(m_rateNum) * base.num,
                                         AV_ROUND_NEAR_INF);
    return qMax<qint64>(1, length);
}

qint64 KyFfmpegBridge::frameTimestamp(qint64 frame) const
{
    if (!m_stream)
        return 0;
    // Frame n starts at n / rate seconds; half a frame earlier lies between
    // frame n - 1 and frame n whatever way the container rounded them.
    const qint64 n = qBound<qint64>(0, frame, qint64(1) << 40);
    const AVRational base = m_stream->time_base;
    return av_rescale_rnd(2 * n - 1, qint64(m_rateDen) * base.den, 2 * qint64(m_rateNum) * base.num,
                          AV_ROUND_NEAR_INF);
}

qint64 KyFfmpegBridge::pictureTimestamp(const AVFrame *picture) const
{
    qint64 timestamp = picture->best_effort_timestamp;
    if (timestamp == AV_NOPTS_VALUE)
        timestamp = picture->pts;
    if (timestamp == AV_NOPTS_VALUE) {
        return m_lastSeenTimestamp == NoTimestamp ? 0 : bridgeAdd(m_lastSeenTimestamp, frameLength());
    }
    return bridgeSubtract(timestamp, m_streamStart);
}

bool KyFfmpegBridge::isWithinPixelLimit(const QSize &size)
{
    return size.isValid() && qint64(size.width()) * qint64(size.height()) <= MaximumPixelCount;
}

bool KyFfmpegBridge::currentPictureCovers(qint64 target) const
{
    if (!m_haveFrame)
        return false;
    if (m_previousTimestamp < target && target <= m_currentTimestamp)
        return true;
    return m_atEnd && target > m_currentTimestamp;
}

bool KyFfmpegBridge::convert(AVFrame *picture, qint64 timestamp, qint64 previousTimestamp)
{
    const int width = picture->width;
    const int height = picture->height;
    if (picture->format < 0 || !isWithinPixelLimit(QSize(width, height)))
        return false;
    // Straight to the display size in one pass: a picture larger than its
    // stream claims, or an anamorphic one, is never held as RGB at its own
    // size first.
    const QSize display = displaySize();
    const QSize target = display.isValid() ? display : QSize(width, height);
    m_scaler = sws_getCachedContext(m_scaler, width, height, AVPixelFormat(picture->format), target.width(),
                                    target.height(), AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!m_scaler)
        return false;
    QImage image(target, QImage::Format_RGB888);
    if (image.isNull())
        return false;
    uint8_t *planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    const int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    if (sws_scale(m_scaler, picture->data, picture->linesize, 0, height, planes, strides) <= 0)
        return false;
    m_image = image;
    m_haveFrame = true;
    m_previousTimestamp = previousTimestamp;
    m_currentTimestamp = timestamp;
    return true;
}

bool KyFfmpegBridge::decodeUntil(qint64 target)
{
    if (!m_open)
        return false;
    for (;;) {
        const int received = avcodec_receive_frame(m_codec, m_picture);
        if (received == 0) {
            const qint64 timestamp = pictureTimestamp(m_picture);
            if (m_firstSinceSeek == NoTimestamp)
                m_firstSinceSeek = timestamp;
            const qint64 previous = m_lastSeenTimestamp != NoTimestamp ? m_lastSeenTimestamp
                                                                      : bridgeSubtract(timestamp, frameLength());
            m_lastSeenTimestamp = timestamp;
            if (target == NextPicture || timestamp >= target) {
                const bool converted = convert(m_picture, timestamp, previous);
                av_frame_unref(m_picture);
                av_frame_unref(m_pending);
                return converted;
            }
            av_frame_unref(m_pending);
            av_frame_move_ref(m_pending, m_picture);
            m_pendingTimestamp = timestamp;
            m_pendingPrevious = previous;
            continue;
        }
        if (received == AVERROR_EOF || (m_draining && received != AVERROR(EAGAIN))) {
            // The video ended before the target: its last picture stands for
            // every later frame.
            m_atEnd = true;
            if (!m_pending->buf[0] || target == NextPicture)
                return false;
            const bool converted = convert(m_pending, m_pendingTimestamp, m_pendingPrevious);
            av_frame_unref(m_pending);
            return converted;
        }
        if (m_draining)
            return false;
        // The decoder wants input, or skipped a broken picture.
        int read;
        m_readSinceOpen = true;
        while ((read = av_read_frame(m_format, m_packet)) >= 0 && m_packet->stream_index != m_streamIndex)
            av_packet_unref(m_packet);
        if (read < 0) {
            avcodec_send_packet(m_codec, nullptr);
            m_draining = true;
            continue;
        }
        // A packet the decoder refuses is damaged data; the next one may do.
        avcodec_send_packet(m_codec, m_packet);
        av_packet_unref(m_packet);
    }
}

bool KyFfmpegBridge::seekAndDecode(qint64 target)
{
    const qint64 second = qMax<qint64>(1, av_rescale_q(1, AVRational{1, 1}, m_stream->time_base));
    if (!m_preciseSeeking) {
        // MPEG program and transport streams land on pictures whose times
        // the decoder can only guess: such a file is read from its start.
        if (m_readSinceOpen && !reopen())
            return false;
        forgetCurrentPicture();
        return decodeUntil(target);
    }
    qint64 backoff = 0;
    // Demuxers without a precise index land after the wanted key frame now
    // and then; each retry starts further back, the last at the beginning.
    for (int attempt = 0;; ++attempt) {
        const qint64 from = bridgeSubtract(target, backoff);
        const bool fromStart = from <= 0 || attempt == 4;
        if (fromStart && !m_readSinceOpen) {
            forgetCurrentPicture();
            return decodeUntil(target);
        }
        const qint64 seekTo = fromStart ? m_streamStart : bridgeAdd(m_streamStart, from);
        if (avformat_seek_file(m_format, m_streamIndex, std::numeric_limits<qint64>::min(), seekTo, seekTo, 0) >= 0) {
            avcodec_flush_buffers(m_codec);
            m_draining = false;
            forgetCurrentPicture();
            const bool decoded = decodeUntil(target);
            const bool overshot = m_firstSinceSeek != NoTimestamp
                && m_firstSinceSeek >= bridgeAdd(target, frameLength());
            if (!overshot)
                return decoded;
        }
        if (fromStart) {
            // Not every stream finds its own start: read it anew.
            if (!reopen())
                return false;
            return decodeUntil(target);
        }
        backoff = backoff == 0 ? second : bridgeAdd(backoff, backoff * 3);
    }
}

QImage KyFfmpegBridge::frameAt(qint64 frame)
{
    QMutexLocker locker(&m_mutex);
    if (!m_open)
        return QImage();
    const qint64 target = frameTimestamp(frame);
    if (!currentPictureCovers(target)) {
        bool forward = false;
        if (m_haveFrame && !m_atEnd && target > m_currentTimestamp && !m_preciseSeeking) {
            forward = true;
        } else if (m_haveFrame && !m_atEnd && target > m_currentTimestamp) {
            // Decoding on is cheaper than a seek unless a key frame lies in
            // between; without an index two seconds of pictures are the guess.
            const AVIndexEntry *key = avformat_index_get_entry_from_timestamp(
                m_stream, bridgeAdd(m_streamStart, target), AVSEEK_FLAG_BACKWARD);
            const qint64 window = 2 * av_rescale_q(1, AVRational{1, 1}, m_stream->time_base);
            forward = key ? key->timestamp <= bridgeAdd(m_streamStart, m_currentTimestamp)
                          : bridgeSubtract(target, m_currentTimestamp) <= window;
        }
        if (!forward || !decodeUntil(target)) {
            if (!forward || !m_atEnd)
                seekAndDecode(target);
        }
    }
    // A failed seek or decode leaves the last picture standing.
    return m_image.isNull() ? QImage() : currentImage();
}

QImage KyFfmpegBridge::currentImage()
{
    QImage shown = m_image;
    const QSize display = displaySize();
    if (display.isValid() && shown.size() != display)
        shown = shown.scaled(display, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (m_rotation != 0 && !shown.isNull())
        shown = shown.transformed(QTransform().rotate(m_rotation), Qt::SmoothTransformation);
    return shown;
}

KyFramesPerSecond KyFfmpegBridge::framesPerSecond()
{
    QMutexLocker locker(&m_mutex);
    return m_open ? m_framesPerSecond : KyFramesPerSecond();
}

int KyFfmpegBridge::durationInMS()
{
    QMutexLocker locker(&m_mutex);
    if (!m_open)
        return -1;
    if (m_durationMs < 0) {
        qint64 ms = -1;
        if (m_format->duration != AV_NOPTS_VALUE && m_format->duration > 0)
            ms = m_format->duration / 1000;
        else if (m_stream->duration != AV_NOPTS_VALUE && m_stream->duration > 0)
            ms = av_rescale_q(m_stream->duration, m_stream->time_base, AVRational{1, 1000});
        if (ms >= 0)
            m_durationMs = int(qMin<qint64>(ms, std::numeric_limits<int>::max()));
    }
    return m_durationMs;
}

QString KyFfmpegBridge::codecName()
{
    QMutexLocker locker(&m_mutex);
    return m_open ? QString::fromLatin1(avcodec_get_name(m_stream->codecpar->codec_id)) : QString();
}

QString KyFfmpegBridge::cameraModel()
{
    QMutexLocker locker(&m_mutex);
    if (m_cameraModel.isEmpty() && m_open) {
        m_cameraModel = bridgeMetadata(m_format, "com.apple.quicktime.model");
        if (m_cameraModel.isEmpty() && av_dict_get(m_format->metadata, "com.android.version", nullptr, 0))
            m_cameraModel = QStringLiteral("Android ") + bridgeMetadata(m_format, "com.android.version");
    }
    return m_cameraModel;
}

QDateTime KyFfmpegBridge::creationTime()
{
    QMutexLocker locker(&m_mutex);
    if (m_creationTime.isValid() || !m_open)
        return m_creationTime;
    const QString text = bridgeMetadata(m_format, "creation_time");
    const QDate date = QDate::fromString(KyImageLoaderConstants::videoDatePattern().match(text).captured(1),
                                         QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return m_creationTime;
    QTime time = QTime::fromString(KyImageLoaderConstants::videoTimePattern().match(text).captured(1),
                                   QStringLiteral("hh:mm:ss"));
    if (!time.isValid())
        time = QTime::fromString(KyImageLoaderConstants::videoShortTimePattern().match(text).captured(1),
                                 QStringLiteral("hh:mm"));
    m_creationTime = QDateTime(date, time.isValid() ? time : QTime(0, 0), Qt::LocalTime);
    return m_creationTime;
}

QSize KyFfmpegBridge::displaySize()
{
    QMutexLocker locker(&m_mutex);
    if (m_displaySize.isValid() || !m_open)
        return m_displaySize;
    QSize display = m_codedSize;
    const AVRational aspect = av_guess_sample_aspect_ratio(m_format, m_stream, nullptr);
    // Any real pixel aspect widens or narrows the picture; 0:1 means unknown.
    if (bridgeValidRational(aspect) && aspect.num != aspect.den) {
        const qint64 width = qint64(display.width()) * aspect.num / aspect.den;
        const QSize stretched(int(qMin<qint64>(width, std::numeric_limits<int>::max())), display.height());
        if (width >= 1 && isWithinPixelLimit(stretched))
            display = stretched;
    }
    m_displaySize = display;
    return m_displaySize;
}

QSize KyFfmpegBridge::rotatedDisplaySize()
{
    QMutexLocker locker(&m_mutex);
    const QSize display = displaySize();
    return m_rotation == 90 || m_rotation == 270 ? display.transposed() : display;
}

int KyFfmpegBridge::rotation() const
{
    QMutexLocker locker(&m_mutex);
    return m_rotation;
}
