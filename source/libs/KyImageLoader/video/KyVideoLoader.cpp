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

KyImageOrientation KyVideoLoader::imageOrientation(const KyMediaDescriptor &descriptor) const
{
    Q_UNUSED(descriptor)
    return IMAGE_ORIENTATION_UPRIGHT;
}

QSize KyVideoLoader::size(const KyMediaDescriptor &descriptor) const
{
    return unrotatedSize(descriptor);
}

QSize KyVideoLoader::unrotatedSize(const KyMediaDescriptor &descriptor) const
{
    return KyVideoDecoderRegistry::instance()->size(descriptor);
}

bool KyVideoLoader::save(const KyMediaDescriptor &descriptor, const KyDrawable &drawable) const
{
    Q_UNUSED(descriptor)
    Q_UNUSED(drawable)
    return false;
}

bool KyVideoLoader::save(QBuffer *buffer, const KyMediaFormat &format, const KyDrawable &drawable) const
{
    Q_UNUSED(buffer)
    Q_UNUSED(format)
    Q_UNUSED(drawable)
    return false;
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
