#include "KyVideoDecoderRegistry.h"

#include "KyDrawable.h"
#include "KyMediaDescriptor.h"
#include "KyMetaData.h"
#include "KyVideoDecoderFfmpeg.h"

#include <QDir>
#include <QFileInfo>

KyVideoDecoderRegistry::KyVideoDecoderRegistry()
{
    m_decoders.push_back(std::make_unique<KyVideoDecoderFfmpeg>());
    for (const std::unique_ptr<KyVideoDecoder> &decoder : m_decoders) {
        for (const KyMediaFormat &format : decoder->supportedMediaFormats()) {
            m_decodersByFormat.insert(qint64(format.fileFormatEnum()), decoder.get());
            m_supportedFormats.insertOnlyOnce(format);
        }
    }
}

KyVideoDecoderRegistry::~KyVideoDecoderRegistry() = default;

KyVideoDecoder *KyVideoDecoderRegistry::decoder(const KyMediaFormat &format) const
{
    return m_decodersByFormat.value(qint64(format.fileFormatEnum()), nullptr);
}

KyVideoDecoder *KyVideoDecoderRegistry::decoderFor(const KyMediaDescriptor &descriptor) const
{
    return decoder(descriptor.mediaFormat());
}

KyMediaFormatList KyVideoDecoderRegistry::supportedMediaFormats() const
{
    return m_supportedFormats;
}

bool KyVideoDecoderRegistry::hasSupportedFileFormat(const QFileInfo &file) const
{
    return QDir::match(m_supportedFormats.fileExtensionFilters(), file.fileName());
}

KyDrawable KyVideoDecoderRegistry::decodeDrawable(const KyMediaDescriptor &descriptor, const QSize &size) const
{
    KyVideoDecoder *video = decoderFor(descriptor);
    return video ? video->decodeDrawable(descriptor, size) : KyDrawable();
}

KyMetaData KyVideoDecoderRegistry::metaData(const KyMediaDescriptor &descriptor) const
{
    KyVideoDecoder *video = decoderFor(descriptor);
    return video ? video->metaData(descriptor) : KyMetaData();
}

QString KyVideoDecoderRegistry::usedCodec(const KyMediaDescriptor &descriptor) const
{
    KyVideoDecoder *video = decoderFor(descriptor);
    return video ? video->usedCodec(descriptor) : QString();
}

QSize KyVideoDecoderRegistry::size(const KyMediaDescriptor &descriptor) const
{
    KyVideoDecoder *video = decoderFor(descriptor);
    return video ? video->size(descriptor) : QSize();
}

KyFramesPerSecond KyVideoDecoderRegistry::framesPerSecond(const KyMediaDescriptor &descriptor) const
{
    KyVideoDecoder *video = decoderFor(descriptor);
    return video ? video->framesPerSecond(descriptor) : KyFramesPerSecond();
}

int KyVideoDecoderRegistry::durationInMS(const KyMediaDescriptor &descriptor) const
{
    KyVideoDecoder *video = decoderFor(descriptor);
    return video ? video->durationInMS(descriptor) : 0;
}

KyVideoFrameIndex KyVideoDecoderRegistry::defaultFrameIndex(const KyMediaDescriptor &descriptor) const
{
    KyVideoDecoder *video = decoderFor(descriptor);
    return video ? video->defaultFrameIndex(descriptor) : KyVideoFrameIndex(0);
}

void KyVideoDecoderRegistry::freeResource(const KyMediaDescriptor &descriptor) const
{
    if (KyVideoDecoder *video = decoderFor(descriptor))
        video->freeResource(descriptor);
}

void KyVideoDecoderRegistry::freeResources() const
{
    for (const std::unique_ptr<KyVideoDecoder> &decoder : m_decoders)
        decoder->freeResources();
}
