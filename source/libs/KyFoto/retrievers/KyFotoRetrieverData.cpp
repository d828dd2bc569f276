#include "KyFotoRetrieverData.h"

#include "KyFoto.h"
#include "KyFotoAccess.h"
#include "KyFotoMetaData.h"
#include "KyMediaDescriptor.h"
#include "KyMediaFormat.h"
#include "KyMediaLoader.h"
#include "KyNativeMetaDataExiv2.h"

#include <QBuffer>
#include <QDebug>
#include <QSize>

#include <memory>

KyFotoRetrieverData::~KyFotoRetrieverData() = default;

QByteArray KyFotoRetrieverData::recodedFile(const KyMediaFormat &format)
{
    return convertThisFileToFormat(format);
}

void KyFotoRetrieverData::fitToUprightPicture(KyNativeMetaDataExiv2 &metaData, const KyDrawable &picture)
{
    metaData.clearExifRotation();
    metaData.clearIccData();
    if (!metaData.thumbnail().isNull())
        metaData.setThumbnail(picture);
}

QByteArray KyFotoRetrieverData::convertThisFileToFormat(const KyMediaFormat &format)
{
    const KyDrawable picture = drawable(QSize()).drawable();
    if (picture.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !mediaLoader()->save(&buffer, format, picture) || bytes.isEmpty()) {
        qWarning().noquote() << QStringLiteral("could not save image to QBuffer");
        return QByteArray();
    }
    buffer.close();
    if (!format.canHandleMetadata() || !format.exiv2Supported())
        return bytes;
    const std::unique_ptr<KyNativeMetaDataExiv2> native(createNativeMetaData());
    fitToUprightPicture(*native, picture);
    // The picture stands whole without the metadata; a failed write leaves
    // the buffer as it was.
    native->store(&buffer);
    return buffer.data();
}

KyNativeMetaDataExiv2 *KyFotoRetrieverData::createNativeMetaData() const
{
    return new KyNativeMetaDataExiv2(KyFotoAccess::metaData(foto(), BACKGROUND_JOB_PRIORITY_IMMEDIATE, false));
}

KyImageOption KyFotoRetrieverData::imageOption() const
{
    return m_cachingOption.matches(CachingOptionExifThumbnail) ? IMAGE_OPTION_EXIF_THUMBNAIL : IMAGE_OPTION_NONE;
}

bool KyFotoRetrieverData::isSupportedFotoFormat(const KyMediaFormat &format) const
{
    return mediaLoader()->isSupportedFormat(format);
}

KyFetchDrawableResult KyFotoRetrieverData::loadDrawable(const KyMediaDescriptor &descriptor, const QSize &size) const
{
    return KyFetchDrawableResult(mediaLoader()->drawable(descriptor, size, imageOption()));
}

KyMediaLoader *KyFotoRetrieverData::mediaLoader()
{
    return KyMediaLoader::instance();
}
