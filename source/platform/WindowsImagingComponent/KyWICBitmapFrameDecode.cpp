#include "KyWICBitmapFrameDecode.h"

#include "KyWICContainer.h"

#include <libheif/heif.h>

#include <cstring>
#include <vector>

KyWICBitmapFrameDecode::KyWICBitmapFrameDecode(std::shared_ptr<KyWICContainer> container, heif_image_handle *handle,
                                               quint64 maxPixels)
    : m_container(std::move(container))
    , m_handle(handle)
    , m_maxPixels(maxPixels)
{
}

KyWICBitmapFrameDecode::~KyWICBitmapFrameDecode()
{
    heif_image_handle_release(m_handle);
}

KyHRESULT KyWICBitmapFrameDecode::getSize(quint32 *width, quint32 *height)
{
    if (!width || !height)
        return KY_E_INVALIDARG;
    const int w = heif_image_handle_get_width(m_handle);
    const int h = heif_image_handle_get_height(m_handle);
    if (w <= 0 || h <= 0)
        return KY_WINCODEC_ERR_BADIMAGE;
    *width = quint32(w);
    *height = quint32(h);
    return KY_S_OK;
}

KyHRESULT KyWICBitmapFrameDecode::decode()
{
    if (m_decoded)
        return m_decodeResult;
    m_decoded = true;
    quint32 width = 0;
    quint32 height = 0;
    m_decodeResult = getSize(&width, &height);
    if (kyFailed(m_decodeResult))
        return m_decodeResult;
    if (quint64(width) * quint64(height) > m_maxPixels)
        return m_decodeResult = KY_WINCODEC_ERR_IMAGESIZEOUTOFRANGE;

    heif_decoding_options *options = heif_decoding_options_alloc();
    options->convert_hdr_to_8bit = 1;
    heif_image *image = nullptr;
    const heif_error error =
        heif_decode_image(m_handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, options);
    heif_decoding_options_free(options);
    if (error.code != heif_error_Ok || !image) {
        heif_image_release(image);
        return m_decodeResult = error.code == heif_error_Memory_allocation_error ? KY_E_OUTOFMEMORY
                                                                                 : KY_WINCODEC_ERR_BADIMAGE;
    }
    int stride = 0;
    const uint8_t *plane = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
    const int w = heif_image_get_width(image, heif_channel_interleaved);
    const int h = heif_image_get_height(image, heif_channel_interleaved);
    // The decoded picture is what gets allocated: it must match what was
    // checked, or the check proved nothing.
    if (!plane || w <= 0 || h <= 0 || quint32(w) != width || quint32(h) != height || stride < w * 4) {
        heif_image_release(image);
        return m_decodeResult = KY_WINCODEC_ERR_BADIMAGE;
    }
    const QImage::Format format = heif_image_handle_is_premultiplied_alpha(m_handle)
        ? QImage::Format_RGBA8888_Premultiplied
        : QImage::Format_RGBA8888;
    m_pixels = QImage(plane, w, h, stride, format).convertToFormat(QImage::Format_ARGB32);
    heif_image_release(image);
    if (m_pixels.isNull())
        return m_decodeResult = KY_E_OUTOFMEMORY;
    return m_decodeResult = KY_S_OK;
}

KyHRESULT KyWICBitmapFrameDecode::copyPixels(const QRect &rect, quint32 stride, quint32 bufferSize, uchar *buffer)
{
    quint32 width = 0;
    quint32 height = 0;
    KyHRESULT result = getSize(&width, &height);
    if (kyFailed(result))
        return result;
    result = checkCopyArguments(rect, width, height, stride, bufferSize, buffer);
    if (kyFailed(result))
        return result;
    result = decode();
    if (kyFailed(result))
        return result;
    const size_t rowBytes = size_t(rect.width()) * 4;
    for (int y = 0; y < rect.height(); ++y) {
        const uchar *from = m_pixels.constScanLine(rect.y() + y) + size_t(rect.x()) * 4;
        std::memcpy(buffer + size_t(stride) * size_t(y), from, rowBytes);
    }
    return KY_S_OK;
}

KyHRESULT KyWICBitmapFrameDecode::getThumbnail(std::unique_ptr<KyWICBitmapFrameDecode> *thumbnail)
{
    if (!thumbnail)
        return KY_E_INVALIDARG;
    thumbnail->reset();
    const int count = heif_image_handle_get_number_of_thumbnails(m_handle);
    if (count <= 0)
        return KY_WINCODEC_ERR_CODECNOTHUMBNAIL;
    std::vector<heif_item_id> ids(size_t(count), 0);
    const int listed = heif_image_handle_get_list_of_thumbnail_IDs(m_handle, ids.data(), count);
    heif_image_handle *best = nullptr;
    qint64 bestPixels = -1;
    for (int i = 0; i < listed; ++i) {
        heif_image_handle *candidate = nullptr;
        if (heif_image_handle_get_thumbnail(m_handle, ids[size_t(i)], &candidate).code != heif_error_Ok || !candidate)
            continue;
        const qint64 pixels =
            qint64(heif_image_handle_get_width(candidate)) * qint64(heif_image_handle_get_height(candidate));
        if (pixels > bestPixels) {
            heif_image_handle_release(best);
            best = candidate;
            bestPixels = pixels;
        } else {
            heif_image_handle_release(candidate);
        }
    }
    if (!best)
        return KY_WINCODEC_ERR_CODECNOTHUMBNAIL;
    thumbnail->reset(new KyWICBitmapFrameDecode(m_container, best, m_maxPixels));
    return KY_S_OK;
}
