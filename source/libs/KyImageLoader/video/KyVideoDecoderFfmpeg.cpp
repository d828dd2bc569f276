#include "KyVideoDecoderFfmpeg.h"

#include "KyDrawable.h"
#include "KyFfmpegBridge.h"
#include "KyFfmpegBridgeLame.h"
#include "KyMediaDescriptor.h"
#include "KyMetaData.h"
#include "KyMetaDataField.h"

#include <QMutexLocker>

KyVideoDecoderFfmpeg::KyVideoDecoderFfmpeg() = default;

KyVideoDecoderFfmpeg::~KyVideoDecoderFfmpeg()
{
    freeResources();
}

KyMediaFormatList KyVideoDecoderFfmpeg::supportedMediaFormats() const
{
    return {MEDIA_FORMAT_AVI, MEDIA_FORMAT_3GP, MEDIA_FORMAT_MPG, MEDIA_FORMAT_WMV, MEDIA_FORMAT_MP4,
            MEDIA_FORMAT_MOV, MEDIA_FORMAT_MOD, MEDIA_FORMAT_MTS, MEDIA_FORMAT_VRO, MEDIA_FORMAT_VOB,
            MEDIA_FORMAT_M4V, MEDIA_FORMAT_OGG, MEDIA_FORMAT_MKV};
}

std::shared_ptr<KyFfmpegBridge> KyVideoDecoderFfmpeg::bridge(const KyMediaDescriptor &descriptor)
{
    const QString path = descriptor.absoluteFilePath();
    {
        QMutexLocker locker(&m_mutex);
        const auto found = m_bridges.constFind(path);
        if (found != m_bridges.constEnd() && found.value()->isOpen())
            return found.value();
    }
    // Opening reads and probes the file: other videos need not wait for it.
    std::shared_ptr<KyFfmpegBridge> opened;
    if (descriptor.hasMediaFormat(MEDIA_FORMAT_MTS))
        opened = std::make_shared<KyFfmpegBridgeLame>(path);
    else
        opened = std::make_shared<KyFfmpegBridge>(path);
    if (path.isEmpty())
        return opened;

    QHash<QString, std::shared_ptr<KyFfmpegBridge>> dropped;
    {
        QMutexLocker locker(&m_mutex);
        const auto found = m_bridges.constFind(path);
        if (found != m_bridges.constEnd() && found.value()->isOpen())
            return found.value(); // another thread opened it meanwhile
        if (found == m_bridges.constEnd() && m_bridges.size() > MaximumOpenBridges)
            dropped.swap(m_bridges);
        // A file that did not open is kept too, closed; the next request
        // tries again.
        m_bridges.insert(path, opened);
    }
    for (const std::shared_ptr<KyFfmpegBridge> &old : qAsConst(dropped))
        old->close();
    return opened;
}

QImage KyVideoDecoderFfmpeg::decode(const KyMediaDescriptor &descriptor, const QSize &size)
{
    const std::shared_ptr<KyFfmpegBridge> video = bridge(descriptor);
    if (!video->isOpen())
        return QImage();
    const KyVideoFrameIndex frame =
        descriptor.frameIndex().isValid() ? descriptor.frameIndex() : defaultFrameIndex(descriptor);
    const QImage image = video->frameAt(frame.frame());
    if (!size.isValid() || image.isNull())
        return image;
    return image.scaled(KyDrawable::cappedToPixelLimit(size), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

KyMetaData KyVideoDecoderFfmpeg::metaData(const KyMediaDescriptor &descriptor)
{
    const std::shared_ptr<KyFfmpegBridge> video = bridge(descriptor);
    KyMetaData metaData;
    metaData.forceSetSize(video->rotatedDisplaySize());
    // Nothing is written for what the file does not tell, so that no empty
    // entry stands for a date or a camera.
    const QDateTime created = video->creationTime();
    if (created.isValid())
        metaData.setPictureTaken(created);
    const QString model = video->cameraModel();
    if (!model.isEmpty())
        metaData.write(KyMetaDataField(META_DATA_FIELD_EXIF_MODEL), model);
    metaData.write(KyMetaDataField(META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION),
                   QString::number(descriptor.frameIndex().frame()));
    metaData.write(KyMetaDataField(META_DATA_FIELD_ORIGINAL_FILENAME), descriptor.absoluteFilePath());
    return metaData;
}

QSize KyVideoDecoderFfmpeg::size(const KyMediaDescriptor &descriptor)
{
    return bridge(descriptor)->rotatedDisplaySize();
}

KyFramesPerSecond KyVideoDecoderFfmpeg::framesPerSecond(const KyMediaDescriptor &descriptor)
{
    return bridge(descriptor)->framesPerSecond();
}

int KyVideoDecoderFfmpeg::durationInMS(const KyMediaDescriptor &descriptor)
{
    return bridge(descriptor)->durationInMS();
}

QString KyVideoDecoderFfmpeg::usedCodec(const KyMediaDescriptor &descriptor)
{
    return bridge(descriptor)->codecName();
}

void KyVideoDecoderFfmpeg::freeResources()
{
    QHash<QString, std::shared_ptr<KyFfmpegBridge>> dropped;
    {
        QMutexLocker locker(&m_mutex);
        dropped.swap(m_bridges);
    }
    // Closing waits for a thread still decoding with the bridge, so the
    // files are let go of when this returns.
    for (const std::shared_ptr<KyFfmpegBridge> &old : qAsConst(dropped))
        old->close();
}

void KyVideoDecoderFfmpeg::freeResource(const KyMediaDescriptor &descriptor)
{
    std::shared_ptr<KyFfmpegBridge> dropped;
    {
        QMutexLocker locker(&m_mutex);
        dropped = m_bridges.take(descriptor.absoluteFilePath());
    }
    if (dropped)
        dropped->close();
}
