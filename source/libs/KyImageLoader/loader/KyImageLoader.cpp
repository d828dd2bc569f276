#include "KyImageLoader.h"

#include "KyBitmapDecoder.h"
#include "KyBitmapDecoderRegistry.h"
#include "KyColorProfileConverter.h"
#include "KyDrawable.h"
#include "KyExiv2Wrapper.h"
#include "KyMediaDescriptor.h"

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

KyDrawable KyImageLoader::decodeExifThumbnail(const KyMediaDescriptor &, const QSize &, const KyImageOption &) const
{
    // The embedded thumbnail comes with the metadata record.
    return KyDrawable();
}

KyDrawable KyImageLoader::decodeBigDrawable(const KyMediaDescriptor &descriptor, const QSize &requestedSize) const
{
    const QByteArray bytes = readBinaryFile(descriptor);
    const KyDrawable decoded = tryAllDecoders(bytes, graphicsFormat(descriptor), requestedSize, descriptor);
    if (decoded.isNull())
        qWarning().noquote() << QStringLiteral("could not decode") << descriptor.absoluteFilePath();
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

KyDrawable KyImageLoader::convertColorProfile(const KyMediaDescriptor &, const KyDrawable &drawable) const
{
    return drawable;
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
    return KyMediaLoaderAbstract::imageOrientation(descriptor);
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
    QSize size = unrotatedSize(descriptor);
    if (size.isValid() && imageIsTiltedByMetadata(descriptor))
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
    return fileCreationDate(descriptor);
}

bool KyImageLoader::save(const KyMediaDescriptor &descriptor, const KyDrawable &drawable) const
{
    invalidateMetaData(descriptor);
    const KyBitmapDecoder *encoder = primaryEncoder(descriptor.mediaFormat());
    return encoder && encoder->save(descriptor.fileInfo(), drawable);
}

bool KyImageLoader::save(const KyMediaDescriptor &descriptor, const KyDrawable &, const KyMetaData &) const
{
    qWarning().noquote() << QStringLiteral("metadata cannot be written yet:") << descriptor.absoluteFilePath();
    return false;
}

bool KyImageLoader::save(const KyMediaDescriptor &descriptor, const KyMetaData &) const
{
    qWarning().noquote() << QStringLiteral("metadata cannot be written yet:") << descriptor.absoluteFilePath();
    return false;
}

bool KyImageLoader::save(QBuffer *buffer, const KyMediaFormat &format, const KyDrawable &drawable) const
{
    const KyBitmapDecoder *encoder = primaryEncoder(format);
    return encoder && buffer && encoder->save(buffer, format, drawable);
}

bool KyImageLoader::save(QBuffer *, const KyMediaFormat &, const KyDrawable &, const KyMetaData &) const
{
    qWarning().noquote() << QStringLiteral("metadata cannot be written yet");
    return false;
}

void KyImageLoader::invalidateMetaData(const KyMediaDescriptor &) const
{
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
