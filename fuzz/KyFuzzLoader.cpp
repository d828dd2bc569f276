#include "KyFuzzEntries.h"

#include "KyDrawable.h"
#include "KyImageLoader.h"
#include "KyMediaDescriptor.h"

#include <QByteArray>

namespace {

// The name a photo of this content would carry; the loader chooses readers
// by name only.
QString loaderFuzzFileName(const QByteArray &bytes)
{
    if (bytes.startsWith("\x89PNG"))
        return QStringLiteral("photo.png");
    if (bytes.startsWith("II*") || bytes.startsWith("MM\0*"))
        return QStringLiteral("photo.tif");
    if (bytes.startsWith("RIFF"))
        return QStringLiteral("photo.webp");
    return QStringLiteral("photo.jpg");
}

} // namespace

// A photo file as the photo model hands it to the image loader: the small
// class through the Exif thumbnail, a request of another shape that the
// orientation may turn, the colour profile of its metadata, and the sizes.
// Each run reads the file's metadata afresh.
int kyFuzzImageLoader(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const KyMediaDescriptor descriptor{QFileInfo(kyFuzzWriteFile(loaderFuzzFileName(bytes), data, size))};
    KyImageLoader *loader = KyImageLoader::instance();
    loader->invalidateMetaData(descriptor);
    loader->setFlags(KyImageLoader::PREFER_EXIF_THUMBNAIL);
    loader->drawable(descriptor, QSize(160, 160), IMAGE_OPTION_NONE);
    loader->drawable(descriptor, QSize(300, 120), IMAGE_OPTION_EXIF_THUMBNAIL);
    loader->invalidateMetaData(descriptor);
    loader->drawable(descriptor, QSize(500, 300), IMAGE_OPTION_NONE);
    loader->size(descriptor);
    loader->recordingDate(descriptor);
    loader->invalidateMetaData(descriptor);
    return 0;
}
