#pragma once

#include "KyWICBitmapSource.h"

#include <QImage>

#include <memory>

struct KyWICContainer;
struct heif_image_handle;

// One picture of a container, sized as it is shown (rotation and mirroring
// of the container applied). Its pixels are decoded on the first copy, after
// the pixel limit has been checked, and kept for the next rows.
class WINDOWSIMAGINGCOMPONENT_EXPORT KyWICBitmapFrameDecode : public KyWICBitmapSource
{
public:
    // Takes over the handle.
    KyWICBitmapFrameDecode(std::shared_ptr<KyWICContainer> container, heif_image_handle *handle, quint64 maxPixels);
    ~KyWICBitmapFrameDecode() override;
    KyWICBitmapFrameDecode(const KyWICBitmapFrameDecode &) = delete;
    KyWICBitmapFrameDecode &operator=(const KyWICBitmapFrameDecode &) = delete;

    KyHRESULT getSize(quint32 *width, quint32 *height) override;
    KyHRESULT copyPixels(const QRect &rect, quint32 stride, quint32 bufferSize, uchar *buffer) override;
    // The largest thumbnail the container holds for this picture;
    // KY_WINCODEC_ERR_CODECNOTHUMBNAIL when it holds none.
    KyHRESULT getThumbnail(std::unique_ptr<KyWICBitmapFrameDecode> *thumbnail);

private:
    KyHRESULT decode();

    std::shared_ptr<KyWICContainer> m_container;
    heif_image_handle *m_handle;
    quint64 m_maxPixels;
    QImage m_pixels;
    KyHRESULT m_decodeResult = KY_S_OK;
    bool m_decoded = false;
};
