#include "KyBitmapDecoderWindowsImagingComponentAPI.h"

#include "KyDrawable.h"
#include "KyImageLoadingReporter.h"
#include "KyMediaDescriptor.h"
#include "KyMediaFormatList.h"
#include "KyWICBitmapDecoder.h"
#include "KyWICBitmapFrameDecode.h"
#include "KyWICBitmapScaler.h"
#include "KyWICImagingFactory.h"
#include "KyWindowsImagingComponentAPI.h"

#include <QFileInfo>
#include <QIODevice>
#include <QtDebug>

namespace {

QSize wicSizeOf(KyWICBitmapSource *source, KyHRESULT *result)
{
    quint32 width = 0;
    quint32 height = 0;
    *result = source->getSize(&width, &height);
    if (kyFailed(*result) || width > quint32(INT_MAX) || height > quint32(INT_MAX))
        return QSize();
    return QSize(int(width), int(height));
}

// The primary picture of a container that `opened` reports on: frame 0, or
// "frame missing" for a container without frames.
KyHRESULT wicFirstFrame(KyHRESULT opened, const std::unique_ptr<KyWICBitmapDecoder> &decoder,
                        std::unique_ptr<KyWICBitmapFrameDecode> *frame)
{
    if (kyFailed(opened))
        return opened;
    quint32 count = 0;
    KyHRESULT result = decoder->getFrameCount(&count);
    if (kySucceeded(result))
        result = count > 0 ? decoder->getFrame(0, frame) : KY_WINCODEC_ERR_FRAMEMISSING;
    return result;
}

} // namespace

KyBitmapDecoderWindowsImagingComponentAPI::KyBitmapDecoderWindowsImagingComponentAPI()
{
    if (!wicFactory()) {
        qDebug() << "CLSID_WICImagingFactory cannot be created";
        reportHeicError(KY_E_UNEXPECTED, QString());
    }
}

KyBitmapDecoderWindowsImagingComponentAPI::~KyBitmapDecoderWindowsImagingComponentAPI() = default;

KyMediaFormatList KyBitmapDecoderWindowsImagingComponentAPI::readableImageFileFormats() const
{
    return KyMediaFormatList{MEDIA_FORMAT_HEIC};
}

KyMediaFormatList KyBitmapDecoderWindowsImagingComponentAPI::writableImageFileFormats() const
{
    return KyMediaFormatList();
}

KyWICImagingFactory *KyBitmapDecoderWindowsImagingComponentAPI::wicFactory() const
{
    return windowsImagingComponent()->wicFactory();
}

KyWindowsImagingComponentAPI *KyBitmapDecoderWindowsImagingComponentAPI::windowsImagingComponent() const
{
    return KyWindowsImagingComponentAPI::instance();
}

QImage KyBitmapDecoderWindowsImagingComponentAPI::decode(const QByteArray &bytes, const QByteArray &,
                                                         const QSize &requestedSize,
                                                         const KyMediaDescriptor &descriptor) const
{
    KyWICImagingFactory *factory = wicFactory();
    if (!factory) {
        reportHeicError(KY_E_FAIL, QString());
        return QImage();
    }
    std::unique_ptr<KyWICBitmapDecoder> decoder;
    std::unique_ptr<KyWICBitmapFrameDecode> frame;
    KyHRESULT result = wicFirstFrame(factory->createDecoderFromStream(bytes, &decoder), decoder, &frame);

    QImage image;
    if (kySucceeded(result) && frame) {
        KyWICBitmapSource *source = frame.get();
        // A thumbnail at least as big as the wanted size spares decoding
        // the whole photo.
        std::unique_ptr<KyWICBitmapFrameDecode> thumbnail;
        if (requestedSize.isValid() && kySucceeded(frame->getThumbnail(&thumbnail))) {
            KyHRESULT sizeResult = KY_S_OK;
            const QSize full = wicSizeOf(frame.get(), &sizeResult);
            const QSize wanted = fittedSize(full, requestedSize);
            const QSize small = wicSizeOf(thumbnail.get(), &sizeResult);
            if (full.isValid() && small.isValid() && small.width() >= wanted.width()
                && small.height() >= wanted.height())
                source = thumbnail.get();
        }
        std::unique_ptr<KyWICBitmapSource> scaler;
        image = convertWICBitmap(resizeWICBitmap(source, requestedSize, &scaler));
    }
    if (kyFailed(result) || image.isNull())
        reportHeicError(result, descriptor.absoluteFilePath());
    return image;
}

KyWICBitmapSource *KyBitmapDecoderWindowsImagingComponentAPI::resizeWICBitmap(
    KyWICBitmapSource *source, const QSize &requestedSize, std::unique_ptr<KyWICBitmapSource> *scaler) const
{
    KyHRESULT result = KY_S_OK;
    const QSize stored = wicSizeOf(source, &result);
    if (kyFailed(result)) {
        reportHeicError(result, QString());
        return source;
    }
    const QSize target = KyDrawable::cappedToPixelLimit(fittedSize(stored, requestedSize));
    if (!requestedSize.isValid() || target == stored)
        return source;
    std::unique_ptr<KyWICBitmapScaler> made;
    result = wicFactory()->createBitmapScaler(&made);
    if (kySucceeded(result))
        result = made->initialize(source, quint32(target.width()), quint32(target.height()),
                                  KyWICBitmapInterpolationMode::Cubic);
    if (kyFailed(result)) {
        reportHeicError(result, QString());
        return source;
    }
    KyWICBitmapSource *scaled = made.get();
    scaler->reset(made.release());
    return scaled;
}

QImage KyBitmapDecoderWindowsImagingComponentAPI::convertWICBitmap(KyWICBitmapSource *source) const
{
    if (!source)
        return QImage();
    KyHRESULT result = KY_S_OK;
    const QSize size = wicSizeOf(source, &result);
    QImage image;
    if (kySucceeded(result)) {
        image = QImage(size, QImage::Format_ARGB32);
        result = image.isNull() ? KY_E_OUTOFMEMORY : KY_S_OK;
    }
    // Row by row: the frame decodes once, the copy never needs a second
    // whole-picture buffer.
    const quint32 rowBytes = quint32(size.width()) * 4;
    for (int y = 0; kySucceeded(result) && y < image.height(); ++y)
        result = source->copyPixels(QRect(0, y, size.width(), 1), rowBytes, rowBytes, image.scanLine(y));
    if (kyFailed(result)) {
        reportHeicError(result, QString());
        return QImage();
    }
    return image;
}

void KyBitmapDecoderWindowsImagingComponentAPI::reportHeicError(KyHRESULT result, const QString &name)
{
    qDebug() << "HEIC could not be loaded!" << result;
    if (!name.isEmpty())
        qDebug() << "HEIC error occured with" << name;
    KyImageLoadingReporter::instance()->reportHeicError();
}

bool KyBitmapDecoderWindowsImagingComponentAPI::save(QIODevice *, const KyMediaFormat &, const KyDrawable &) const
{
    return false;
}

bool KyBitmapDecoderWindowsImagingComponentAPI::save(QIODevice *, const KyMediaFormat &, const QImage &) const
{
    return false;
}

bool KyBitmapDecoderWindowsImagingComponentAPI::save(const QFileInfo &, const KyDrawable &) const
{
    return false;
}

QSize KyBitmapDecoderWindowsImagingComponentAPI::size(const QByteArray &bytes, const QByteArray &format) const
{
    KyWICImagingFactory *factory = wicFactory();
    if (!factory) {
        reportHeicError(KY_E_FAIL, QString());
        return QSize();
    }
    std::unique_ptr<KyWICBitmapDecoder> decoder;
    std::unique_ptr<KyWICBitmapFrameDecode> frame;
    KyHRESULT result = wicFirstFrame(factory->createDecoderFromStream(bytes, &decoder), decoder, &frame);
    QSize size;
    if (kySucceeded(result))
        size = wicSizeOf(frame.get(), &result);
    if (kyFailed(result)) {
        reportHeicError(result, QString::fromUtf8(format));
        return QSize(0, 0);
    }
    return size;
}

QSize KyBitmapDecoderWindowsImagingComponentAPI::size(const QFileInfo &file, const QByteArray &) const
{
    KyWICImagingFactory *factory = wicFactory();
    if (!factory)
        return QSize();
    std::unique_ptr<KyWICBitmapDecoder> decoder;
    std::unique_ptr<KyWICBitmapFrameDecode> frame;
    KyHRESULT result =
        wicFirstFrame(factory->createDecoderFromFilename(file.absoluteFilePath(), &decoder), decoder, &frame);
    QSize size;
    if (kySucceeded(result))
        size = wicSizeOf(frame.get(), &result);
    return kySucceeded(result) ? size : QSize(0, 0);
}

QSize KyBitmapDecoderWindowsImagingComponentAPI::size(QIODevice *device, const QByteArray &format) const
{
    return size(device ? device->readAll() : QByteArray(), format);
}

QString KyBitmapDecoderWindowsImagingComponentAPI::name() const
{
    return QStringLiteral("WindowsImagingComponentAPI");
}
