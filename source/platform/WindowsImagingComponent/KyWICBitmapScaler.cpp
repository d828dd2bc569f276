#include "KyWICBitmapScaler.h"

#include <cstring>

namespace {

// A scaler's target is allocated whole; nothing the loader asks for comes
// near this.
constexpr quint64 wicMaximumScaledPixels = quint64(1) << 28;

} // namespace

KyHRESULT KyWICBitmapScaler::initialize(KyWICBitmapSource *source, quint32 width, quint32 height,
                                        KyWICBitmapInterpolationMode mode)
{
    if (!source || width == 0 || height == 0 || width > 65535 || height > 65535
        || quint64(width) * quint64(height) > wicMaximumScaledPixels)
        return KY_E_INVALIDARG;
    if (m_source)
        return KY_E_UNEXPECTED;
    m_source = source;
    m_width = width;
    m_height = height;
    m_mode = mode;
    return KY_S_OK;
}

KyHRESULT KyWICBitmapScaler::getSize(quint32 *width, quint32 *height)
{
    if (!width || !height)
        return KY_E_INVALIDARG;
    if (!m_source)
        return KY_WINCODEC_ERR_NOTINITIALIZED;
    *width = m_width;
    *height = m_height;
    return KY_S_OK;
}

KyHRESULT KyWICBitmapScaler::copyPixels(const QRect &rect, quint32 stride, quint32 bufferSize, uchar *buffer)
{
    if (!m_source)
        return KY_WINCODEC_ERR_NOTINITIALIZED;
    KyHRESULT result = checkCopyArguments(rect, m_width, m_height, stride, bufferSize, buffer);
    if (kyFailed(result))
        return result;
    if (m_scaled.isNull()) {
        quint32 sourceWidth = 0;
        quint32 sourceHeight = 0;
        result = m_source->getSize(&sourceWidth, &sourceHeight);
        if (kyFailed(result))
            return result;
        if (sourceWidth > 65535 || sourceHeight > 65535)
            return KY_WINCODEC_ERR_IMAGESIZEOUTOFRANGE;
        // One pixel first: the source decodes (or refuses, over its pixel
        // limit) before a buffer of its whole size is allocated here.
        uchar probe[4];
        result = m_source->copyPixels(QRect(0, 0, 1, 1), 4, 4, probe);
        if (kyFailed(result))
            return result;
        QImage whole(int(sourceWidth), int(sourceHeight), QImage::Format_ARGB32);
        if (whole.isNull())
            return KY_E_OUTOFMEMORY;
        result = m_source->copyPixels(QRect(0, 0, whole.width(), whole.height()), quint32(whole.bytesPerLine()),
                                      quint32(whole.sizeInBytes()), whole.bits());
        if (kyFailed(result))
            return result;
        // Qt's smooth filter stands in for every filtering mode; only
        // nearest neighbour samples.
        const Qt::TransformationMode transformation = m_mode == KyWICBitmapInterpolationMode::NearestNeighbor
            ? Qt::FastTransformation
            : Qt::SmoothTransformation;
        m_scaled = whole.scaled(int(m_width), int(m_height), Qt::IgnoreAspectRatio, transformation)
                       .convertToFormat(QImage::Format_ARGB32);
        if (m_scaled.isNull())
            return KY_E_OUTOFMEMORY;
    }
    const size_t rowBytes = size_t(rect.width()) * 4;
    for (int y = 0; y < rect.height(); ++y)
        std::memcpy(buffer + size_t(stride) * size_t(y), m_scaled.constScanLine(rect.y() + y) + size_t(rect.x()) * 4,
                    rowBytes);
    return KY_S_OK;
}
