#include "KyFotoRetrieverData.h"

#include "KyFoto.h"
#include "KyFotoAccess.h"
#include "KyFotoMetaData.h"
#include "KyMediaDescriptor.h"
#include "KyMediaFormat.h"
#include "KyMediaLoader.h"
#include "KyMetaData.h"

#include <QBuffer>
#include <QDebug>
#include <QSize>

KyFotoRetrieverData::~KyFotoRetrieverData() = default;

QByteArray KyFotoRetrieverData::recodedFile(const KyMediaFormat &format)
{
    return convertThisFileToFormat(format);
}

KyMetaData KyFotoRetrieverData::metaDataForUprightPicture(const KyMetaData &metaData, const KyDrawable &picture)
{
    KyMetaData upright = metaData;
    upright.setImageOrientation(IMAGE_ORIENTATION_UPRIGHT);
    upright.setIccData(QByteArray());
    if (!upright.thumbnail(IMAGE_OPTION_EXIF_THUMBNAIL).isNull())
        upright.setThumbnail(picture.image().scaled(160, 160, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return upright;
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
    const KyMetaData native = createNativeMetaData();
    // The picture stands whole without the metadata; a failed write leaves
    // the buffer as it was.
    metaDataForUprightPicture(native, picture).save(&buffer);
    return buffer.data();
}

KyMetaData KyFotoRetrieverData::createNativeMetaData() const
{
    return KyFotoAccess::metaData(foto(), BACKGROUND_JOB_PRIORITY_IMMEDIATE, false).metaData();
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
