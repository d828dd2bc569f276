#include "KyBitmapDecoderQt.h"

#include "KyDrawable.h"
#include "KyFileReplacer.h"
#include "KyMediaDescriptor.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QImageWriter>

#include <cmath>

namespace {

// Formats Qt reads that another backend serves, or that no photo comes in.
// HEIC has one decoding path, the platform's, with its size limit and
// embedded thumbnails.
const char *const qtUnreadFormats[] = {"pbm", "ppm", "svg", "svgz", "wbmp", "dds", "icns", "tga", "cur", "heic", "heif"};
const char *const qtUnwrittenFormats[] = {"pbm", "ppm", "svg", "svgz", "wbmp", "jp2", "webp", "pgm",
                                          "xpm", "xbm", "dds", "icns", "tga", "cur", "heic", "heif"};

template <std::size_t N>
QList<QByteArray> withoutFormats(QList<QByteArray> names, const char *const (&excluded)[N])
{
    for (const char *name : excluded)
        names.removeAll(QByteArray(name));
    return names;
}

// Only the handler of the named format may read: content sniffing would
// hand a renamed file to any installed plug-in, some of which start outside
// interpreters.
void restrictToFormat(QImageReader &reader)
{
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
}

QSize storedSizeOf(QImageReader &reader)
{
    QSize size = reader.size();
    if (reader.format() == "heic" && (reader.transformation() & QImageIOHandler::TransformationRotate90))
        size.transpose();
    return size;
}

bool isJpegName(const QByteArray &format)
{
    const QByteArray lower = format.toLower();
    return lower == "jpg" || lower == "jpeg";
}

void warnNotDecoded(const QString &why, const QString &detail)
{
    qWarning().noquote() << QStringLiteral("Bild Laden gescheitert (%1): ").arg(why) + detail;
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

} // namespace

KyBitmapDecoderQt::~KyBitmapDecoderQt() = default;

QString KyBitmapDecoderQt::name() const
{
    return QStringLiteral("Qt");
}

KyMediaFormatList KyBitmapDecoderQt::readableImageFileFormats() const
{
    return KyMediaFormatList(withoutFormats(QImageReader::supportedImageFormats(), qtUnreadFormats));
}

KyMediaFormatList KyBitmapDecoderQt::writableImageFileFormats() const
{
    const QList<QByteArray> names = withoutFormats(QImageWriter::supportedImageFormats(), qtUnwrittenFormats);
    for (const QByteArray &name : names)
        qInfo().noquote() << QString::fromLatin1(name);
    return KyMediaFormatList(names);
}

QSize KyBitmapDecoderQt::jpegDecodedSize(const QSize &stored, const QSize &scaled)
{
    if (!stored.isValid() || scaled.isEmpty())
        return stored;
    const double factor = qMin(double(stored.width()) / scaled.width(), double(stored.height()) / scaled.height());
    const int eighths = qBound(1, int(std::ceil(8.0 / factor)), 8);
    return QSize(int((qint64(stored.width()) * eighths + 7) / 8), int((qint64(stored.height()) * eighths + 7) / 8));
}

QImage KyBitmapDecoderQt::decode(const QByteArray &bytes, const QByteArray &format, const QSize &requestedSize,
                                 const KyMediaDescriptor &) const
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    restrictToFormat(reader);

    // A reader that cannot tell the size from the header is not trusted to
    // allocate what the file asks for.
    QSize size = storedSizeOf(reader);
    if (!KyDrawable::isAcceptableSize(size))
        return QImage();

    const bool scales = requestedSize.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize);
    const bool scaledInTheDct = scales && isJpegName(format);
    const QSize decodedSize = scaledInTheDct ? jpegDecodedSize(size, fittedSize(size, requestedSize)) : size;
    if (!KyDrawable::isWithinPixelLimit(decodedSize)) {
        warnNotDecoded(QStringLiteral(" zu groß"), sizeText(decodedSize));
        return QImage();
    }

    QImage image;
    if (format.toLower().startsWith("tif")) {
        // The size in the header need not be the size of the decoded picture.
        // The full decode that tells the truth is the picture itself.
        QImageReader whole(&buffer, format);
        restrictToFormat(whole);
        QImage decoded;
        const bool read = whole.read(&decoded);
        buffer.seek(0);
        if (read && !decoded.isNull()) {
            size = decoded.size();
            image = decoded;
        }
    }

    bool readerScaled = false;
    if (image.isNull()) {
        if (scales && size.isValid()) {
            reader.setScaledSize(fittedSize(size, requestedSize));
            readerScaled = true;
        }
        if (!reader.read(&image)) {
            warnNotDecoded(QStringLiteral(" Fehler im ImageReader"), reader.errorString());
            return QImage();
        }
        if (image.isNull()) {
            warnNotDecoded(QStringLiteral(" Bild leer"), reader.errorString());
            return image;
        }
    }

    if (readerScaled && (image.width() == requestedSize.width() || image.height() == requestedSize.height()))
        return image;
    if (!requestedSize.isValid())
        return image;
    // Enlarging too stays within what a decoder would accept.
    const QSize fitted = KyDrawable::cappedToPixelLimit(fittedSize(image.size(), requestedSize));
    if (fitted == image.size())
        return image;
    return image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool KyBitmapDecoderQt::save(QIODevice *device, const KyMediaFormat &format, const KyDrawable &drawable) const
{
    return save(device, format, drawable.image());
}

bool KyBitmapDecoderQt::save(QIODevice *device, const KyMediaFormat &format, const QImage &image) const
{
    if (!writableImageFileFormats().contains(format))
        return false;
    const QStringList keywords = format.fileExtensions();
    if (keywords.isEmpty())
        return false;
    QImageWriter writer(device, keywords.first().toLocal8Bit());
    switch (format.preferredEncoderOptionEnum()) {
    case ENCODER_OPTION_COMPRESSION:
        writer.setCompression(format.preferredEncoderCompression());
        break;
    case ENCODER_OPTION_QUALITY:
        writer.setQuality(format.preferredEncoderQuality());
        break;
    default:
        break;
    }
    return writer.write(image);
}

bool KyBitmapDecoderQt::save(const QFileInfo &file, const KyDrawable &drawable) const
{
    const QString path = file.absoluteFilePath();
    // The photo is encoded in memory first and replaces the file in one
    // rename: a crash or a full disk never leaves half a photo behind.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!save(&buffer, KyMediaFormat(file), drawable))
        return false;
    buffer.close();
    if (encoded.isEmpty()) {
        qWarning().noquote() << QStringLiteral("failed to save %1").arg(path);
        return false;
    }
    if (!KyFileReplacer::replace(path, encoded))
        return false;
    const QFileInfo written(path);
    if (written.exists() && written.size() > 0)
        return true;
    qWarning().noquote() << QStringLiteral("failed to save %1").arg(path);
    return false;
}

QSize KyBitmapDecoderQt::size(QIODevice *device, const QByteArray &format) const
{
    if (!device || !device->open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("could not open theIODevice ") + (device ? device->errorString() : QString());
        return QSize();
    }
    QSize size;
    {
        QImageReader reader(device, format);
        restrictToFormat(reader);
        // Without a size in the header the picture is not decoded to learn
        // it: the decode would be as unbounded as the file asks.
        if (reader.supportsOption(QImageIOHandler::Size))
            size = storedSizeOf(reader);
    }
    device->close();
    return size;
}

QSize KyBitmapDecoderQt::size(const QByteArray &bytes, const QByteArray &format) const
{
    QBuffer buffer;
    buffer.setData(bytes);
    return size(&buffer, format);
}

QSize KyBitmapDecoderQt::size(const QFileInfo &file, const QByteArray &format) const
{
    QFile device(file.absoluteFilePath());
    return size(&device, format);
}
