#pragma once

#include "KyWICBitmapSource.h"

#include <QImage>

enum class KyWICBitmapInterpolationMode { NearestNeighbor, Linear, Cubic, Fant, HighQualityCubic };

// A source resampled to another size. The source must outlive the scaler;
// its pixels are fetched and scaled on the first copy.
class WINDOWSIMAGINGCOMPONENT_EXPORT KyWICBitmapScaler : public KyWICBitmapSource
{
public:
    KyWICBitmapScaler() = default;

    KyHRESULT initialize(KyWICBitmapSource *source, quint32 width, quint32 height, KyWICBitmapInterpolationMode mode);
    KyHRESULT getSize(quint32 *width, quint32 *height) override;
    KyHRESULT copyPixels(const QRect &rect, quint32 stride, quint32 bufferSize, uchar *buffer) override;

private:
    KyWICBitmapSource *m_source = nullptr;
    quint32 m_width = 0;
    quint32 m_height = 0;
    KyWICBitmapInterpolationMode m_mode = KyWICBitmapInterpolationMode::Cubic;
    QImage m_scaled;
};
