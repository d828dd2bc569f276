#include "KyImageLoader.h"

#include "KyBitmapDecoder.h"
#include "KyBitmapDecoderRegistry.h"
#include "KyCTime.h"
#include "KyColorProfileConverter.h"
#include "KyDrawable.h"
#include "KyExiv2Wrapper.h"
#include "KyFileReplacer.h"
#include "KyMediaDescriptor.h"
#include "KyMetaDataCache.h"

#include <QBuffer>
#include <QFile>
#include <QImageIOHandler>
#include <QImageReader>
#include <QSet>
#include <QTransform>

#include <algorithm>

namespace {

void warnUnknownImageSize(const QString &text, const KyMediaDescriptor &descriptor)
{
    qWarning().noquote() << text << descriptor.absoluteFilePath();
}

// A quarter turn clockwise, and three of them.
QImage turnedClockwise(const QImage &image)
{
    return image.transformed(QTransform(0, 1, -1, 0, 0, 0), Qt::FastTransformation);
}

QImage turnedCounterClockwise(const QImage &image)
{
    return image.transformed(QTransform(0, -1, 1, 0, 0, 0), Qt::FastTransformation);
}

// Qt's TIFF reader turns a picture by the file's own orientation tag while
// decoding, which the stored size does not show.
bool tiffIsTurnedWhileDecoding(const KyMediaDescriptor &descriptor)
{
    QImageReader reader(descriptor.absoluteFilePath(), "tiff");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    return reader.autoTransform() && (reader.transformation() & QImageIOHandler::TransformationRotate90);
}

} // namespace

KyImageLoader::KyImageLoader()
{
    // Registers the maker's XMP namespace and readies exiv2's XMP parser
    // before any metadata is read through this loader.
    KyExiv2Wrapper::initializeLibrary();
    dumpSupportedFormats();
}

KyImageLoader::~KyImageLoader() = default;

KyBitmapDecoderRegistry *KyImageLoader::bitmapDecoders() const
{
    return KyBitmapDecoderRegistry::instance();
}

KyColorProfileConverter *KyImageLoader::colorProfileConverter() const
{
    return KyColorProfileConverter::instance();
}

KyMetaDataCache *KyImageLoader::metaDataCache() const
{
    return KyMetaDataCache::instance();
}

KyMetaData KyImageLoader::metaData(const KyMediaDescriptor &descriptor) const
{
    return metaDataCache()->metaData(descriptor.fileInfo());
}

KyMetaData KyImageLoader::metaData(const KyMediaDescriptor &descriptor, const QByteArray &bytes) const
{
    return metaDataCache()->metaData(descriptor.fileInfo(), bytes);
}

KyMetaData KyImageLoader::copyMetaData(const KyMediaDescriptor &descriptor) const
{
    return metaData(descriptor);
}

void KyImageLoader::clearMetaDataCache() const
{
    metaDataCache()->clear();
}

QList<KyBitmapDecoder *> KyImageLoader::decoders(const KyMediaFormat &format) const
{
    return bitmapDecoders()->decoders(format);
}

KyBitmapDecoder *KyImageLoader::primaryDecoder(const KyMediaFormat &format) const
{
    return bitmapDecoders()->primaryDecoder(format);
}

KyBitmapDecoder *KyImageLoader::primaryEncoder(const KyMediaFormat &format) const
{
    return bitmapDecoders()->primaryEncoder(format);
}

QByteArray KyImageLoader::graphicsFormat(const KyMediaDescriptor &descriptor) const
{
    return descriptor.fileFormatAsByteArray();
}

QByteArray KyImageLoader::readBinaryFile(const KyMediaDescriptor &descriptor) const
{
    QFile file(descriptor.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("Konnte Datei nicht öffnen: ") + descriptor.absoluteFilePath()
                + QLatin1Char(' ') + file.errorString();
        return QByteArray();
    }
    return file.readAll();
}

KyMediaFormatList KyImageLoader::writableMediaFormats() const
{
    return bitmapDecoders()->writableImageFileFormats();
}

KyMediaFormatList KyImageLoader::supportedMediaFormats() const
{
    return bitmapDecoders()->readableImageFileFormats();
}

bool KyImageLoader::supportsMediaFormat(const KyMediaFormat &format) const
{
    return supportedMediaFormats().contains(format);
}

KyMediaFormatList KyImageLoader::compatibleWritableMediaFormats(const KyMediaFormat &format) const
{
    KyMediaFormatList result;
    for (const KyMediaFormat &candidate : writableMediaFormats()) {
        if (candidate.isAlphaChannelAsGoodAs(format) && candidate.isSVG() == format.isSVG()
            && candidate.isBitmap() == format.isBitmap())
            result.append(candidate);
    }
    return result;
}

bool KyImageLoader::isTransposingOrientation(KyImageOrientation orientation)
{
    return orientation >= IMAGE_ORIENTATION_MIRRORED_HORIZONTALLY_TURNED_270
        && orientation <= IMAGE_ORIENTATION_TURNED_270;
}

KyImageLoader::ImageLoaderFlags KyImageLoader::flags() const
{
    return m_flags.load();
}

void KyImageLoader::setFlags(ImageLoaderFlags flags)
{
    m_flags.store(flags);
}

void KyImageLoader::setFlag(ImageLoaderFlag flag, bool on)
{
    if (on)
        m_flags.fetch_or(flag);
    else
        m_flags.fetch_and(~int(flag));
}

KyDrawable KyImageLoader::drawable(const KyMediaDescriptor &descriptor, const QSize &requestedSize,
                                   const KyImageOption &option) const
{
    if (!hasSupportedMediaFormat(descriptor))
        return KyDrawable();
    // The decoders see the picture as stored: a request for the shown
    // picture is turned the same way first.
    const QSize request = swapSizeRatio(descriptor, requestedSize) ? requestedSize.transposed() : requestedSize;
    KyDrawable result = readDrawable(request, descriptor, option);
    if (!result.isNull() && result.isBitmap())
        result = autoRotate(descriptor, result);
    return result;
}

KyDrawable KyImageLoader::unrotatedDrawable(const KyMediaDescriptor &descriptor, const QSize &requestedSize,
                                            const KyImageOption &option) const
{
    if (!hasSupportedMediaFormat(descriptor))
        return KyDrawable();
    return readDrawable(requestedSize, descriptor, option);
}

KyDrawable KyImageLoader::readDrawable(const QSize &requestedSize, const KyMediaDescriptor &descriptor,
                                       const KyImageOption &option) const
{
    KyDrawable result;
    if ((option & IMAGE_OPTION_EXIF_THUMBNAIL) || shouldIUseTheExifThumbnail(requestedSize, descriptor))
        result = decodeExifThumbnail(descriptor, requestedSize, option);
    if (result.isNull())
        result = decodeBigDrawable(descriptor, requestedSize);
    return result;
}

bool KyImageLoader::shouldIUseTheExifThumbnail(const QSize &requestedSize, const KyMediaDescriptor &descriptor) const
{
    return (flags() & PREFER_EXIF_THUMBNAIL) && requestedSize.isValid() && requestedSize.width() <= 160
        && requestedSize.height() <= 160 && descriptor.mediaFormat() == MEDIA_FORMAT_JPEG;
}

KyDrawable KyImageLoader::decodeExifThumbnail(const KyMediaDescriptor &descriptor, const QSize &requestedSize,
                                              const KyImageOption &option) const
{
    // Not serialised: the metadata value is this call's own copy and the
    // cache guards itself, so small thumbnails load on every core at once.
    const QImage thumbnail = metaData(descriptor).thumbnail(option);
    if (thumbnail.isNull())
        return KyDrawable();
    if (!requestedSize.isValid())
        return KyDrawable(thumbnail);
    // Enlarged when smaller than asked, yet never beyond what a decoder
    // would make.
    const QSize target = KyDrawable::cappedToPixelLimit(thumbnail.size().scaled(requestedSize, Qt::KeepAspectRatio));
    if (target.isEmpty())
        return KyDrawable();
    return KyDrawable(thumbnail.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

KyDrawable KyImageLoader::decodeBigDrawable(const KyMediaDescriptor &descriptor, const QSize &requestedSize) const
{
    const QByteArray bytes = readBinaryFile(descriptor);
    const KyDrawable decoded = tryAllDecoders(bytes, graphicsFormat(descriptor), requestedSize, descriptor);
    if (decoded.isNull())
        qWarning().noquote() << QStringLiteral("could not decode") << descriptor.absoluteFilePath();
    // The same bytes feed the metadata cache, so the file is read once.
    if (!bytes.isEmpty())
        metaData(descriptor, bytes);
    return convertColorProfile(descriptor, decoded);
}

KyDrawable KyImageLoader::tryAllDecoders(const QByteArray &bytes, const QByteArray &format,
                                         const QSize &requestedSize, const KyMediaDescriptor &descriptor) const
{
    const KyMediaFormat mediaFormat(format);
    for (const KyBitmapDecoder *decoder : decoders(mediaFormat)) {
        const KyDrawable decoded = decoder->decodeDrawable(bytes, format, requestedSize, descriptor);
        if (!decoded.isNull())
            return decoded;
    }
    return KyDrawable();
}

KyDrawable KyImageLoader::convertColorProfile(const KyMediaDescriptor &descriptor, const KyDrawable &drawable) const
{
    if (drawable.isNull() || !drawable.isBitmap())
        return drawable;
    // A photo marked Adobe RGB in its Exif data counts as having one: the
    // converter then takes the built-in profile.
    const KyMetaData metaData = this->metaData(descriptor);
    if (!metaData.hasIccData())
        return drawable;
    bool converted = false;
    const QImage image = colorProfileConverter()->convert(drawable.image(), metaData, &converted);
    return converted ? KyDrawable(image) : drawable;
}

KyDrawable KyImageLoader::autoRotate(const KyMediaDescriptor &descriptor, const KyDrawable &drawable) const
{
    const KyMediaFormat format = descriptor.mediaFormat();
    // Their decoders turn these pictures themselves.
    if (format == MEDIA_FORMAT_TIFF || format.isRaw())
        return drawable;
    const KyImageOrientation orientation = imageOrientation(descriptor);
    if (orientation < IMAGE_ORIENTATION_MIRRORED_HORIZONTALLY || orientation > IMAGE_ORIENTATION_TURNED_270)
        return drawable;

    QImage image = drawable.image();
    if (orientation != IMAGE_ORIENTATION_TURNED_180 && image.format() != QImage::Format_RGB32
        && image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    switch (orientation) {
    case IMAGE_ORIENTATION_MIRRORED_HORIZONTALLY:
        image = image.mirrored(true, false);
        break;
    case IMAGE_ORIENTATION_TURNED_180:
        image = image.mirrored(true, true);
        break;
    case IMAGE_ORIENTATION_MIRRORED_VERTICALLY:
        image = image.mirrored(false, true);
        break;
    case IMAGE_ORIENTATION_MIRRORED_HORIZONTALLY_TURNED_270:
        image = turnedCounterClockwise(image.mirrored(true, false));
        break;
    case IMAGE_ORIENTATION_TURNED_90:
        image = turnedClockwise(image);
        break;
    case IMAGE_ORIENTATION_MIRRORED_HORIZONTALLY_TURNED_90:
        image = turnedClockwise(image.mirrored(true, false));
        break;
    case IMAGE_ORIENTATION_TURNED_270:
        image = turnedCounterClockwise(image);
        break;
    default:
        break;
    }
    return KyDrawable(image);
}

bool KyImageLoader::swapSizeRatio(const KyMediaDescriptor &descriptor, const QSize &requestedSize) const
{
    return requestedSize.isValid() && requestedSize.width() != requestedSize.height()
        && !graphicsFormat(descriptor).startsWith("tif") && imageIsTiltedByMetadata(descriptor);
}

bool KyImageLoader::imageIsTiltedByMetadata(const KyMediaDescriptor &descriptor) const
{
    return isTransposingOrientation(imageOrientation(descriptor));
}

KyImageOrientation KyImageLoader::imageOrientation(const KyMediaDescriptor &descriptor) const
{
    return metaData(descriptor).imageOrientation();
}

QSize KyImageLoader::size(const KyMediaDescriptor &descriptor) const
{
    const KyMediaFormat format = descriptor.mediaFormat();
    if (format.matches(KyMediaFormatEnum(MEDIA_FORMAT_WEBP | MEDIA_FORMAT_TIFF))) {
        // No orientation from metadata applies to these; a TIFF reports the
        // size its decoder hands out.
        QSize size = unrotatedSize(descriptor);
        if (size.isValid() && format == MEDIA_FORMAT_TIFF && tiffIsTurnedWhileDecoding(descriptor))
            size.transpose();
        return size;
    }
    const KyMetaData metaData = this->metaData(descriptor);
    QSize size = metaData.unrotatedSize();
    if (!size.isValid()) {
        warnUnknownImageSize(QStringLiteral("Groesse nicht bekannt bei"), descriptor);
        return size;
    }
    if (isTransposingOrientation(metaData.imageOrientation()))
        size.transpose();
    return size;
}

QSize KyImageLoader::unrotatedSize(const KyMediaDescriptor &descriptor) const
{
    const QByteArray format = graphicsFormat(descriptor);
    for (const KyBitmapDecoder *decoder : decoders(KyMediaFormat(format))) {
        const QSize size = decoder->size(descriptor.fileInfo(), format);
        if (size.isValid())
            return size;
    }
    warnUnknownImageSize(QStringLiteral("Größe nicht bekannt bei"), descriptor);
    return QSize();
}

QSize KyImageLoader::unrotatedSize(const KyMediaDescriptor &descriptor, const QByteArray &bytes) const
{
    const QByteArray format = graphicsFormat(descriptor);
    for (const KyBitmapDecoder *decoder : decoders(KyMediaFormat(format))) {
        const QSize size = decoder->size(bytes, format);
        if (size.isValid())
            return size;
    }
    warnUnknownImageSize(QStringLiteral("Groesse nicht bekannt bei"), descriptor);
    return QSize();
}

QDateTime KyImageLoader::recordingDate(const KyMediaDescriptor &descriptor) const
{
    const QDateTime taken = metaData(descriptor).pictureTaken();
    return taken.isNull() ? fileCreationDate(descriptor) : taken;
}

bool KyImageLoader::save(const KyMediaDescriptor &descriptor, const KyDrawable &drawable) const
{
    invalidateMetaData(descriptor);
    const KyBitmapDecoder *encoder = primaryEncoder(descriptor.mediaFormat());
    if (!encoder)
        return false;
    const QString path = descriptor.absoluteFilePath();
    const KyCTime created(path);
    const bool saved = encoder->save(descriptor.fileInfo(), drawable);
    if (saved)
        created.writeTo(path);
    invalidateMetaData(descriptor);
    return saved;
}

bool KyImageLoader::save(const KyMediaDescriptor &descriptor, const KyDrawable &drawable,
                         const KyMetaData &metaData) const
{
    // The picture is encoded and given its metadata in memory, and the file
    // replaced once, whole: written one after the other, a kill in between
    // would leave the user's photo without its metadata.
    invalidateMetaData(descriptor);
    const KyMediaFormat format = descriptor.mediaFormat();
    const KyBitmapDecoder *encoder = primaryEncoder(format);
    if (!encoder)
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !encoder->save(&buffer, format, drawable) || bytes.isEmpty())
        return false;
    buffer.close();
    if (format.canHandleMetadata() && format.exiv2Supported()) {
        // The pixels are sRGB or carry their own profile now; the old
        // profile would tint them.
        KyMetaData written = metaData;
        written.setIccData(QByteArray());
        if (!written.save(&buffer)) {
            qWarning().noquote() << QStringLiteral("failed to save %1").arg(descriptor.absoluteFilePath());
            return false;
        }
        bytes = buffer.data();
    }
    const QString path = descriptor.absoluteFilePath();
    const KyCTime created(path);
    const bool replaced = KyFileReplacer::replace(path, bytes);
    if (replaced)
        created.writeTo(path);
    invalidateMetaData(descriptor);
    return replaced;
}

bool KyImageLoader::save(const KyMediaDescriptor &descriptor, const KyMetaData &metaData) const
{
    invalidateMetaData(descriptor);
    const bool saved = metaData.save(descriptor.fileInfo());
    // A reader in between may have cached the file as it was.
    invalidateMetaData(descriptor);
    return saved;
}

bool KyImageLoader::save(QBuffer *buffer, const KyMediaFormat &format, const KyDrawable &drawable) const
{
    const KyBitmapDecoder *encoder = primaryEncoder(format);
    return encoder && buffer && encoder->save(buffer, format, drawable);
}

bool KyImageLoader::save(QBuffer *buffer, const KyMediaFormat &format, const KyDrawable &drawable,
                         const KyMetaData &metaData) const
{
    if (!save(buffer, format, drawable))
        return false;
    // As for files: the old profile does not go with the new pixels.
    KyMetaData written = metaData;
    written.setIccData(QByteArray());
    written.save(buffer);
    return true;
}

void KyImageLoader::invalidateMetaData(const KyMediaDescriptor &descriptor) const
{
    metaDataCache()->invalidate(descriptor.fileInfo());
}

bool KyImageLoader::softRotate(const KyMediaDescriptor &descriptor, bool clockwise) const
{
    KyMetaData turned = metaData(descriptor);
    turned.rotate(clockwise);
    return save(descriptor, turned);
}

QList<QFileInfo> KyImageLoader::extractSupportedImageFiles(const QStringList &paths) const
{
    const QStringList extensions = supportedMediaFormats().fileExtensions();
    const QSet<QString> accepted(extensions.cbegin(), extensions.cend());
    QList<QFileInfo> result;
    for (const QString &path : paths) {
        const QFileInfo file(path);
        if (accepted.contains(file.suffix()))
            result.append(file);
    }
    return result;
}

QString KyImageLoader::removeImageSuffixFromPath(const QString &path) const
{
    QStringList suffixes;
    for (const KyMediaFormat &format : writableMediaFormats()) {
        for (const QString &extension : format.fileExtensions())
            suffixes.append(QLatin1Char('.') + extension);
    }
    // Longer first, so that ".tiff" goes whole rather than leaving an "f"
    // behind ".tif".
    std::stable_sort(suffixes.begin(), suffixes.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    QString result = path;
    for (const QString &suffix : suffixes)
        result.remove(suffix, Qt::CaseInsensitive);
    return result;
}

void KyImageLoader::dumpSupportedFormats() const
{
    const KyMediaFormatList supported = supportedMediaFormats();
    qInfo().noquote() << QStringLiteral("supported formats: %1").arg(supported.fileExtensions().join(QLatin1Char(',')));
    for (const KyMediaFormat &format : supported) {
        const KyBitmapDecoder *primary = primaryDecoder(format);
        const QString primaryName = primary ? primary->name() : QString();
        QStringList others;
        for (const KyBitmapDecoder *decoder : decoders(format)) {
            if (decoder->name() != primaryName)
                others.append(decoder->name());
        }
        qInfo().noquote() << QStringLiteral("format %1 - primary decoder: %2, other decoders: %3")
                                 .arg(format.fileExtensions().join(QLatin1Char(',')), primaryName,
                                      others.join(QLatin1Char(',')));
    }
}
