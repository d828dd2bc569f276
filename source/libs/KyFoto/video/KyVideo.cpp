#include "KyVideo.h"

#include "KyFotoList.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoKeyVideoStrip.h"
#include "KyMediaDescriptor.h"
#include "KyMediaFormat.h"
#include "KyVideoFrameIndexList.h"
#include "KyVideoLoader.h"
#include "KyVideoStripConfig.h"

#include <QTime>

namespace {

KyMediaDescriptor videoMedium(const KyFoto &foto)
{
    return KyMediaDescriptor(foto.localFileInfo(), KyVideoFrameIndex());
}

KyVideoStripConfig defaultStripConfig(const KyVideo &video, const QString &refAreaID)
{
    return KyVideoStripConfig(KyVideoFrameIndexList(video.defaultFrameIndex()), KyAngle(0), false, true,
                              QColor(Qt::black), refAreaID);
}

} // namespace

KyVideo::KyVideo(const KyFoto &foto)
    : m_foto(foto)
{
}

KyVideo::~KyVideo() = default;

KyVideo KyVideo::create(const KyFoto &foto, bool isVideo)
{
    if (isVideo)
        return KyVideo(foto);
    return KyVideo(KyFotoParentChildRelationshipRegistry::instance()->sourceVideo(foto));
}

bool KyVideo::operator==(const KyVideo &other) const
{
    return m_foto == other.m_foto && m_frameCount == other.m_frameCount && m_duration == other.m_duration
           && m_frameRate == other.m_frameRate && m_rotation == other.m_rotation;
}

bool KyVideo::isValid() const
{
    return m_foto.isValid();
}

QFileInfo KyVideo::fileInfo() const
{
    return m_foto.localFileInfo();
}

int KyVideo::durationInMS() const
{
    if (m_duration < 0)
        m_duration = KyVideoLoader::instance()->durationInMS(videoMedium(m_foto));
    return m_duration;
}

double KyVideo::durationInSeconds() const
{
    return durationInMS() / 1000.0;
}

KyFramesPerSecond KyVideo::frameRate() const
{
    if (m_frameRate.isNull())
        m_frameRate = KyVideoLoader::instance()->framesPerSecond(videoMedium(m_foto));
    return m_frameRate;
}

int KyVideo::numFrames() const
{
    if (m_frameCount < 0.0)
        m_frameCount = frameRate().ms2frameIndex(durationInMS()).frame();
    return int(m_frameCount);
}

KyVideoFrameIndex KyVideo::firstFrame() const
{
    return KyVideoFrameIndex(0);
}

KyVideoFrameIndex KyVideo::lastFrame() const
{
    return KyVideoFrameIndex(numFrames() - 1);
}

KyVideoFrameIndex KyVideo::catchFrame(const KyVideoFrameIndex &index) const
{
    const int last = numFrames() - 1;
    return KyVideoFrameIndex(qMax(0, qMin(index.frame(), last)));
}

KyVideoFrameIndex KyVideo::defaultFrameIndex() const
{
    return KyVideoLoader::instance()->defaultFrameIndex(videoMedium(m_foto));
}

KyFoto KyVideo::defaultFoto() const
{
    return frame(defaultFrameIndex());
}

KyFoto KyVideo::frame(const KyVideoFrameIndex &index) const
{
    return KyFoto(KyMediaDescriptor(m_foto.localFileInfo(), index));
}

KyFotoList KyVideo::frames(const KyVideoFrameIndex &from, const KyVideoFrameIndex &to) const
{
    KyFotoList result;
    for (int i = from.frame(); i <= to.frame(); ++i)
        result.append(frame(KyVideoFrameIndex(i)));
    return result;
}

KyFotoList KyVideo::frames(const KyVideoFrameIndexList &indices) const
{
    KyFotoList result;
    result.reserve(indices.size());
    for (const KyVideoFrameIndex &index : indices)
        result.append(frame(index));
    return result;
}

KyFotoList KyVideo::frames() const
{
    return frames(firstFrame(), lastFrame());
}

KyFotoList KyVideo::keyframes() const
{
    KyFotoList result;
    const int last = numFrames() - 1;
    for (int i = 0; i <= last; i += 200)
        result.append(frame(KyVideoFrameIndex(i)));
    return result;
}

KyFotoList KyVideo::framesInTimeIntervall() const
{
    return KyFotoList();
}

KyVideoFrameIndex KyVideo::frameAt(int ms) const
{
    return frameRate().ms2frameIndex(ms);
}

qint64 KyVideo::frame2milliseconds(const KyVideoFrameIndex &index) const
{
    return frameRate().frameIndex2ms(index);
}

double KyVideo::timeAt(const KyVideoFrameIndex &index) const
{
    const double last = lastFrame().frame();
    double t = double(index.frame()) / last * (durationInMS() / 1000.0);
    // Written out rather than fmin: a single-frame video divides 0 by 0, and
    // fmin would turn that NaN into the full duration.
    if (t > durationInSeconds())
        t = durationInSeconds();
    return t > 0.0 ? t : 0.0;
}

double KyVideo::timeAt(const KyFoto &frame) const
{
    return timeAt(frame.frameIndex());
}

QString KyVideo::formatedTime(int ms)
{
    const int rest = ms % 1000;
    const int whole = ms - rest;
    const QString clock = QTime(0, 0).addMSecs(whole).toString(QStringLiteral("hh:mm:ss"));
    const int frameInSecond = rest * 24 / 1000 + 1;
    return QStringLiteral("%1:%2").arg(clock).arg(frameInSecond, 2, 10, QLatin1Char('0'));
}

QString KyVideo::formatedTimeAt(const KyVideoFrameIndex &index) const
{
    return QStringLiteral("%1 / %2")
        .arg(formatedTime(int(timeAt(index) * 1000)), formatedTime(durationInMS()));
}

QString KyVideo::formatedTimeAt(const KyFoto &frame) const
{
    return formatedTimeAt(frame.frameIndex());
}

bool KyVideo::isCrappyUnseekableVideo() const
{
    return m_foto.mediaFormat() == KyMediaFormat(MEDIA_FORMAT_MTS);
}

bool KyVideo::isTooLongForTransfer() const
{
    return durationInSeconds() >= maxVideoLength();
}

bool KyVideo::isTooBigForTransfer() const
{
    return fileInfo().size() > maxVideoFileSize();
}

bool KyVideo::isSuitableForTransfer() const
{
    return !isTooLongForTransfer() && !isTooBigForTransfer();
}

bool KyVideo::isNotSuitableForTransfer() const
{
    return !isSuitableForTransfer();
}

KyFoto KyVideo::createFrameFoto(const KyVideoStripConfig &config) const
{
    const KyFoto strip{KyFotoKeyVideoStrip(*this, config)};
    KyFotoParentChildRelationshipRegistry::instance()->addRelationship(
        m_foto, strip, KyFotoRelationshipNature(RELATIONSHIP_IS_FRAME_OF), nullptr);
    return strip;
}

KyFoto KyVideo::createDefaultFrameFoto() const
{
    return createFrameFoto(defaultStripConfig(*this, QString()));
}

KyFoto KyVideo::createFrameFotoWithReferencedAreaID(const QString &refAreaID,
                                                    const KyVideoStripConfig &config) const
{
    if (refAreaID.isEmpty())
        return createDefaultFrameFoto();
    return createFrameFoto(config != KyVideoStripConfig::null() ? config : defaultStripConfig(*this, refAreaID));
}
