#include "KyWICImagingFactory.h"

#include "KyWICBitmapDecoder.h"
#include "KyWICBitmapScaler.h"
#include "KyWICContainer.h"

#include <QFile>

#include <libheif/heif.h>

namespace {

// libheif's own limit is per side; the pixel limit does the rest.
constexpr int wicMaximumSide = 32768;

bool wicIsHeifContent(const QByteArray &bytes)
{
    const heif_filetype_result type =
        heif_check_filetype(reinterpret_cast<const uint8_t *>(bytes.constData()), bytes.size());
    return type == heif_filetype_yes_supported;
}

} // namespace

KyWICImagingFactory::KyWICImagingFactory()
{
    const heif_error error = heif_init(nullptr);
    m_initResult = error.code == heif_error_Ok ? KY_S_OK : KY_WINCODEC_ERR_NOTINITIALIZED;
}

KyWICImagingFactory::~KyWICImagingFactory()
{
    if (m_initResult == KY_S_OK)
        heif_deinit();
}

KyHRESULT KyWICImagingFactory::createDecoderFromStream(const QByteArray &bytes,
                                                       std::unique_ptr<KyWICBitmapDecoder> *decoder) const
{
    if (!decoder)
        return KY_E_INVALIDARG;
    decoder->reset();
    if (m_initResult != KY_S_OK)
        return m_initResult;
    // Only a container whose brand libheif decodes; the AVIF brands and
    // anything else are not this decoder's.
    if (bytes.size() < 12 || !wicIsHeifContent(bytes))
        return KY_WINCODEC_ERR_COMPONENTNOTFOUND;
    heif_context *context = heif_context_alloc();
    if (!context)
        return KY_E_OUTOFMEMORY;
    heif_context_set_maximum_image_size_limit(context, wicMaximumSide);
    auto container = std::make_shared<KyWICContainer>(bytes, context);
    const heif_error error = heif_context_read_from_memory_without_copy(
        context, container->bytes.constData(), size_t(container->bytes.size()), nullptr);
    if (error.code != heif_error_Ok) {
        if (error.code == heif_error_Memory_allocation_error || error.subcode == heif_suberror_Security_limit_exceeded)
            return KY_WINCODEC_ERR_IMAGESIZEOUTOFRANGE;
        return KY_WINCODEC_ERR_BADIMAGE;
    }
    decoder->reset(new KyWICBitmapDecoder(container, maximumPixels()));
    return KY_S_OK;
}

KyHRESULT KyWICImagingFactory::createDecoderFromFilename(const QString &path,
                                                         std::unique_ptr<KyWICBitmapDecoder> *decoder) const
{
    if (!decoder)
        return KY_E_INVALIDARG;
    decoder->reset();
    QFile file(path);
    if (!file.exists())
        return KY_E_FILENOTFOUND;
    if (!file.open(QIODevice::ReadOnly))
        return KY_E_FAIL;
    if (file.size() > MAX_FILE_BYTES)
        return KY_WINCODEC_ERR_IMAGESIZEOUTOFRANGE;
    return createDecoderFromStream(file.readAll(), decoder);
}

bool KyWICImagingFactory::isContainerFormatName(const QByteArray &format)
{
    static const QList<QByteArray> names = {"heic", "heif", "heics", "heifs", "hif"};
    return names.contains(format.toLower());
}

QList<QByteArray> KyWICImagingFactory::withoutContainerFormats(const QList<QByteArray> &formats)
{
    QList<QByteArray> kept;
    for (const QByteArray &format : formats) {
        if (!isContainerFormatName(format))
            kept.append(format);
    }
    return kept;
}

KyHRESULT KyWICImagingFactory::createBitmapScaler(std::unique_ptr<KyWICBitmapScaler> *scaler) const
{
    if (!scaler)
        return KY_E_INVALIDARG;
    scaler->reset(new KyWICBitmapScaler);
    return KY_S_OK;
}
