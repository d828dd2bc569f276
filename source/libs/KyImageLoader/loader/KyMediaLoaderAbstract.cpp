#include "KyMediaLoaderAbstract.h"

#include "KyCTimeHandler.h"
#include "KyDrawable.h"
#include "KyMediaDescriptor.h"

KyMediaLoaderAbstract::~KyMediaLoaderAbstract() = default;

KyImageOrientation KyMediaLoaderAbstract::imageOrientation(const KyMediaDescriptor &) const
{
    return IMAGE_ORIENTATION_UPRIGHT;
}

QSize KyMediaLoaderAbstract::size(const KyMediaDescriptor &descriptor) const
{
    return unrotatedSize(descriptor);
}

KyMediaFormat KyMediaLoaderAbstract::mediaFormat(const KyMediaDescriptor &descriptor) const
{
    return descriptor.mediaFormat();
}

bool KyMediaLoaderAbstract::hasSupportedMediaFormat(const KyMediaDescriptor &descriptor) const
{
    return supportsMediaFormat(mediaFormat(descriptor));
}

bool KyMediaLoaderAbstract::isSupportedFormat(const KyMediaFormat &format) const
{
    return supportedMediaFormats().contains(format);
}

bool KyMediaLoaderAbstract::isSupportedWritableFormat(const KyMediaFormat &format) const
{
    return writableMediaFormats().contains(format);
}

QImage KyMediaLoaderAbstract::bitmap(const KyMediaDescriptor &descriptor, const QSize &requestedSize) const
{
    return drawable(descriptor, requestedSize, IMAGE_OPTION_NONE).image();
}

KyMediaFormatList KyMediaLoaderAbstract::convertableFormats(const KyMediaFormat &format) const
{
    KyMediaFormatList result;
    if (format == MEDIA_FORMAT_UNKNOWN)
        return result;
    if (isSupportedWritableFormat(format) || format.isVideo() || format.isRaw())
        result.append(format);
    if (format.isBitmap()) {
        for (const KyMediaFormat &candidate : writableMediaFormats()) {
            if (candidate.isBitmap() && candidate.isAlphaChannelAsGoodAs(format))
                result.insertOnlyOnce(candidate);
        }
    }
    result.sort(format);
    return result;
}

QDateTime KyMediaLoaderAbstract::fileCreationDate(const KyMediaDescriptor &descriptor) const
{
    const QDateTime modified = descriptor.fileInfo().lastModified();
    const QDateTime created = KyCTimeHandler::instance()->readCTime(descriptor.fileInfo().absoluteFilePath());
    if (modified.isNull())
        return created;
    if (created.isNull())
        return modified;
    return qMin(modified, created);
}
