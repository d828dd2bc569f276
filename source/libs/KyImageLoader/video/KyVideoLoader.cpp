#include "KyVideoLoader.h"

#include "KyDrawable.h"
#include "KyMediaDescriptor.h"
#include "KyVideoDecoderRegistry.h"

KyVideoLoader::KyVideoLoader() = default;

KyVideoLoader::~KyVideoLoader() = default;

KyMediaFormatList KyVideoLoader::writableMediaFormats() const
{
    return supportedMediaFormats();
}

KyMediaFormatList KyVideoLoader::supportedMediaFormats() const
{
    return KyVideoDecoderRegistry::instance()->supportedMediaFormats();
}

bool KyVideoLoader::supportsMediaFormat(const KyMediaFormat &format) const
{
    return KyVideoDecoderRegistry::instance()->supportedMediaFormats().contains(format);
}

KyDrawable KyVideoLoader::drawable(const KyMediaDescriptor &descriptor, const QSize &size,
                                   const KyImageOption &option) const
{
    Q_UNUSED(option)
    return KyVideoDecoderRegistry::instance()->decodeDrawable(descriptor, size);
}

QSize KyVideoLoader::unrotatedSize(const KyMediaDescriptor &descriptor) const
{
    return KyVideoDecoderRegistry::instance()->size(descriptor);
}

QDateTime KyVideoLoader::recordingDate(const KyMediaDescriptor &descriptor) const
{
    return fileCreationDate(descriptor);
}

bool KyVideoLoader::save(const KyMediaDescriptor &, const KyDrawable &, const KyMetaData &) const
{
    return false;
}

bool KyVideoLoader::save(const KyMediaDescriptor &, const KyMetaData &) const
{
    return false;
}

bool KyVideoLoader::save(const KyMediaDescriptor &, const KyDrawable &) const
{
    return false;
}

bool KyVideoLoader::save(QBuffer *, const KyMediaFormat &, const KyDrawable &) const
{
    return false;
}

bool KyVideoLoader::save(QBuffer *, const KyMediaFormat &, const KyDrawable &, const KyMetaData &) const
{
    return false;
}

void KyVideoLoader::invalidateMetaData(const KyMediaDescriptor &) const
{
}

int KyVideoLoader::durationInMS(const KyMediaDescriptor &descriptor) const
{
    return KyVideoDecoderRegistry::instance()->durationInMS(descriptor);
}

KyFramesPerSecond KyVideoLoader::framesPerSecond(const KyMediaDescriptor &descriptor) const
{
    return KyVideoDecoderRegistry::instance()->framesPerSecond(descriptor);
}

KyVideoFrameIndex KyVideoLoader::defaultFrameIndex(const KyMediaDescriptor &descriptor) const
{
    return KyVideoDecoderRegistry::instance()->defaultFrameIndex(descriptor);
}
