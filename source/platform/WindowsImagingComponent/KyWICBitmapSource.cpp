#include "KyWICBitmapSource.h"

KyWICBitmapSource::~KyWICBitmapSource() = default;

KyHRESULT KyWICBitmapSource::checkCopyArguments(const QRect &rect, quint32 width, quint32 height, quint32 stride,
                                                quint32 bufferSize, const uchar *buffer)
{
    if (!buffer || rect.isEmpty() || rect.x() < 0 || rect.y() < 0 || quint64(rect.right()) >= width
        || quint64(rect.bottom()) >= height)
        return KY_E_INVALIDARG;
    const quint64 rowBytes = quint64(rect.width()) * 4;
    if (stride < rowBytes || quint64(stride) * quint64(rect.height() - 1) + rowBytes > bufferSize)
        return KY_E_INVALIDARG;
    return KY_S_OK;
}
