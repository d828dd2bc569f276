#include "KyExiv2WrapperImpl.h"

#include "KyCTime.h"
#include "KyFileReplacer.h"
#include "KyRegularExpression.h"

#include <exiv2/bmffimage.hpp>
#include <exiv2/image.hpp>
#include <exiv2/properties.hpp>
#include <exiv2/tiffimage.hpp>
#include <exiv2/xmp_exiv2.hpp>

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRecursiveMutex>

#include <libheif/heif.h>

#include <memory>
#include <mutex>

QMutex KyExiv2WrapperImpl::ourTiffMutex;

namespace {

QRecursiveMutex &exiv2XmpToolkitMutex()
{
    static QRecursiveMutex mutex;
    return mutex;
}

// The XMP toolkit inside exiv2 is not thread-safe; it calls this around its
// work when the parser is initialised with it.
void exiv2XmpToolkitLock(void *data, bool lock)
{
    auto *mutex = static_cast<QRecursiveMutex *>(data);
    if (lock)
        mutex->lock();
    else
        mutex->unlock();
}

const int exiv2WeirdSizeLimit = 20000;

} // namespace

KyExiv2WrapperImpl::KyExiv2WrapperImpl() = default;

KyExiv2WrapperImpl::KyExiv2WrapperImpl(const KyExiv2WrapperImpl &other) : QSharedData(other)
{
    QReadLocker locker(&other.lock);
    exif = other.exif;
    iptc = other.iptc;
    xmp = other.xmp;
    icc = KyExiv2IccData(other.icc.bytes());
    size = other.size;
}

KyExiv2WrapperImpl::~KyExiv2WrapperImpl() = default;

void KyExiv2WrapperImpl::initializeExiv2()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::XmpParser::initialize(exiv2XmpToolkitLock, &exiv2XmpToolkitMutex());
#ifdef EXV_ENABLE_BMFF
        Exiv2::enableBMFF(true);
#endif
        try {
            Exiv2::XmpProperties::registerNs("namespaceVEMO/", "VEMO");
        } catch (const Exiv2::AnyError &error) {
            describeError(QStringLiteral("KyExiv2WrapperImpl::initializeExiv2"), error);
        }
    });
}

void KyExiv2WrapperImpl::describeError(const QString &context, const Exiv2::AnyError &error)
{
    KyExiv2AbstractData::describeError(context, error);
}

void KyExiv2WrapperImpl::openFile(const QString &path)
{
    QWriteLocker locker(&lock);
    try {
        // exiv2's wide-character open exists only in Windows builds; the
        // local 8-bit encoding is what the file system takes here.
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(std::string(QFile::encodeName(path).constData()));
        if (readFromExiv2(image)) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                readHeifMetadata(file.readAll());
        }
    } catch (const Exiv2::AnyError &error) {
        describeError(QStringLiteral("KyExiv2Wrapper::KyExiv2Wrapper(const QString&)"), error);
    } catch (...) {
        qWarning().noquote() << QStringLiteral("No Exif Data in this file:") << path;
    }
    correctWeirdImageSizes(path, QByteArray());
}

void KyExiv2WrapperImpl::openData(const QByteArray &data)
{
    if (data.isEmpty())
        return;
    QWriteLocker locker(&lock);
    try {
        Exiv2::Image::AutoPtr image =
            Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(data.constData()), long(data.size()));
        if (readFromExiv2(image))
            readHeifMetadata(data);
    } catch (const Exiv2::AnyError &error) {
        describeError(QStringLiteral("KyExiv2Wrapper::KyExiv2Wrapper(const QByteArray&)"), error);
    } catch (...) {
        qWarning().noquote() << QStringLiteral("No Exif in data.");
    }
    correctWeirdImageSizes(QString(), data);
}

bool KyExiv2WrapperImpl::readFromExiv2(const Exiv2::Image::AutoPtr &image)
{
    QWriteLocker locker(&lock);
    if (!image.get() || !image->good())
        return false;
    if (image->imageType() == Exiv2::ImageType::tiff) {
        QMutexLocker tiffLocker(&ourTiffMutex);
        image->readMetadata();
    } else {
        image->readMetadata();
    }
    int width = image->pixelWidth();
    int height = image->pixelHeight();
    if (width > 0 && height < 0)
        height = -height;
    size = QSize(width, height);
    exif = KyExiv2ExifData(image);
    iptc = KyExiv2IptcData(image);
    xmp = KyExiv2XmpData(image);
    icc = KyExiv2IccData(image, exif);
#ifdef EXV_ENABLE_BMFF
    return image->imageType() == Exiv2::ImageType::bmff;
#else
    return false;
#endif
}

void KyExiv2WrapperImpl::readHeifMetadata(const QByteArray &bytes)
{
    QWriteLocker locker(&lock);
    const std::unique_ptr<heif_context, void (*)(heif_context *)> context(heif_context_alloc(), heif_context_free);
    if (!context
        || heif_context_read_from_memory_without_copy(context.get(), bytes.constData(), size_t(bytes.size()), nullptr)
                   .code
               != heif_error_Ok)
        return;
    heif_image_handle *rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok)
        return;
    const std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle *)> handle(rawHandle,
                                                                                        heif_image_handle_release);
    const int width = heif_image_handle_get_width(handle.get());
    const int height = heif_image_handle_get_height(handle.get());
    if (width > 0 && height > 0)
        size = QSize(width, height);

    const int count = heif_image_handle_get_number_of_metadata_blocks(handle.get(), nullptr);
    if (count <= 0 || count > 64)
        return;
    std::vector<heif_item_id> ids(size_t(count), 0);
    heif_image_handle_get_list_of_metadata_block_IDs(handle.get(), nullptr, ids.data(), count);
    for (const heif_item_id id : ids) {
        const size_t blockSize = heif_image_handle_get_metadata_size(handle.get(), id);
        if (blockSize == 0 || blockSize > size_t(bytes.size()))
            continue;
        QByteArray block(int(blockSize), Qt::Uninitialized);
        if (heif_image_handle_get_metadata(handle.get(), id, block.data()).code != heif_error_Ok)
            continue;
        const QByteArray type = heif_image_handle_get_metadata_type(handle.get(), id);
        const QByteArray contentType = heif_image_handle_get_metadata_content_type(handle.get(), id);
        if (type == "Exif" && exif.allData().isEmpty() && block.size() > 4) {
            // A big-endian offset from the end of these four bytes to the
            // TIFF header ("Exif\0\0" usually lies between).
            const quint32 offset = (quint32(uchar(block.at(0))) << 24) | (quint32(uchar(block.at(1))) << 16)
                                   | (quint32(uchar(block.at(2))) << 8) | quint32(uchar(block.at(3)));
            if (offset < quint32(block.size() - 4))
                exif.decodeExifBlock(block.mid(int(4 + offset)));
        } else if (type == "mime" && contentType == "application/rdf+xml" && xmp.allData().isEmpty()) {
            xmp.setXmpPacket(block.toStdString());
        }
    }
}

void KyExiv2WrapperImpl::correctWeirdImageSizes(const QString &path, const QByteArray &data)
{
    if (size.width() <= exiv2WeirdSizeLimit && size.height() <= exiv2WeirdSizeLimit)
        return;
    QBuffer buffer;
    QImageReader reader;
    if (path.isEmpty()) {
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
    } else {
        reader.setFileName(path);
    }
    if (!reader.canRead())
        return;
    const QSize readerSize = reader.size();
    if (readerSize.isValid())
        size = readerSize;
}

QString KyExiv2WrapperImpl::read(const KyMetaDataField &field) const
{
    static const KyRegularExpression charsetPrefix(QStringLiteral("charset=\"[^\"]*\""));
    static const KyRegularExpression languageTag(QStringLiteral("lang=\"[^\"]*\""));
    QReadLocker locker(&lock);
    for (const QString &key : field.exiv2Keys()) {
        const QByteArray latin1 = key.toLatin1();
        QString text;
        if (key.startsWith(QLatin1String("Exif"))) {
            text = exif.readString(latin1.constData());
            charsetPrefix.removeFrom(text);
        } else if (key.startsWith(QLatin1String("Xmp"))) {
            text = xmp.readString(latin1.constData());
            languageTag.removeFrom(text);
        } else if (key.startsWith(QLatin1String("Iptc"))) {
            text = iptc.readString(latin1.constData());
        }
        if (!text.isEmpty())
            return text.trimmed();
    }
    return QString();
}

void KyExiv2WrapperImpl::write(const KyMetaDataField &field, const QString &value)
{
    QWriteLocker locker(&lock);
    for (const QString &key : field.exiv2Keys()) {
        const QByteArray latin1 = key.toLatin1();
        if (key.startsWith(QLatin1String("Exif")))
            exif.setString(latin1.constData(), value);
        else if (key.startsWith(QLatin1String("Xmp")))
            xmp.setString(latin1.constData(), value);
        else if (key.startsWith(QLatin1String("Iptc")))
            iptc.writeString(latin1.constData(), value);
    }
}

bool KyExiv2WrapperImpl::writeIntoImage(Exiv2::Image::AutoPtr &image) const
{
    if (!image.get())
        return false;
    QWriteLocker locker(&lock);
    try {
        image->readMetadata();
        const bool exifWritable = exif.mergeTo(image);
        const bool iptcWritable = iptc.mergeTo(image);
        const bool xmpWritable = xmp.mergeTo(image);
        if (!exifWritable && !iptcWritable && !xmpWritable)
            return false;
        image->writeMetadata();
        return true;
    } catch (const Exiv2::AnyError &error) {
        qWarning().noquote() << QStringLiteral("Caught exception with errorCode=%1 msg=%2 image=%3")
                                    .arg(error.code())
                                    .arg(QString::fromUtf8(error.what()), QString::fromStdString(image->io().path()));
    } catch (...) {
        qWarning().noquote() << QStringLiteral("Caught unknown exception image=%3")
                                    .arg(QString::fromStdString(image->io().path()));
    }
    return false;
}

bool KyExiv2WrapperImpl::save(const QFileInfo &file) const
{
    const QString path = QDir::toNativeSeparators(file.absoluteFilePath());
    QFile original(path);
    if (!original.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("caught exception with errorCode=%1 msg=%2")
                                    .arg(int(Exiv2::kerDataSourceOpenFailed))
                                    .arg(original.errorString());
        return false;
    }
    const QByteArray bytes = original.readAll();
    original.close();

    // exiv2 0.27 rewrites a file in place, truncating it first: a crash in
    // between would lose the photo. The photo is rewritten in memory instead
    // and the file replaced in one step.
    QByteArray rewritten;
    try {
        Exiv2::Image::AutoPtr image =
            Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(bytes.constData()), long(bytes.size()));
        if (!writeIntoImage(image))
            return false;
        Exiv2::BasicIo &io = image->io();
        io.open();
        io.seek(0, Exiv2::BasicIo::beg);
        const Exiv2::DataBuf data = io.read(long(io.size()));
        io.close();
        rewritten = QByteArray(reinterpret_cast<const char *>(data.pData_), int(data.size_));
    } catch (const Exiv2::AnyError &error) {
        qWarning().noquote() << QStringLiteral("caught exception with errorCode=%1 msg=%2")
                                    .arg(error.code())
                                    .arg(QString::fromUtf8(error.what()));
        return false;
    }
    if (rewritten.isEmpty())
        return false;

    const KyCTime created(path);
    if (!KyFileReplacer::replace(path, rewritten)) {
        qWarning().noquote() << QStringLiteral("Caught unknown exception image=%3").arg(path);
        created.writeTo(path);
        return false;
    }
    created.writeTo(path);
    return true;
}

bool KyExiv2WrapperImpl::save(QBuffer *buffer) const
{
    if (!buffer)
        return false;
    const QByteArray bytes = buffer->data();
    try {
        Exiv2::Image::AutoPtr image =
            Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(bytes.constData()), long(bytes.size()));
        const bool written = writeIntoImage(image);
        Exiv2::BasicIo &io = image->io();
        io.open();
        io.seek(0, Exiv2::BasicIo::beg);
        const Exiv2::DataBuf data = io.read(long(io.size()));
        io.close();
        buffer->close();
        buffer->setData(reinterpret_cast<const char *>(data.pData_), int(data.size_));
        return written;
    } catch (const Exiv2::AnyError &error) {
        qWarning().noquote() << QStringLiteral("caught exception with errorCode=%1 msg=%2")
                                    .arg(error.code())
                                    .arg(QString::fromUtf8(error.what()));
        return error.code() == Exiv2::kerMemoryContainsUnknownImageType;
    }
}
