#pragma once

#include "KyWICResult.h"
#include "windowsimagingcomponent_export.h"

#include <memory>

class KyWICBitmapFrameDecode;
struct KyWICContainer;

// One HEIF container: its frames are the top-level pictures, the primary one
// first. Made by KyWICImagingFactory.
class WINDOWSIMAGINGCOMPONENT_EXPORT KyWICBitmapDecoder
{
public:
    KyWICBitmapDecoder(std::shared_ptr<KyWICContainer> container, quint64 maxPixels);
    ~KyWICBitmapDecoder();
    KyWICBitmapDecoder(const KyWICBitmapDecoder &) = delete;
    KyWICBitmapDecoder &operator=(const KyWICBitmapDecoder &) = delete;

    KyHRESULT getFrameCount(quint32 *count) const;
    KyHRESULT getFrame(quint32 index, std::unique_ptr<KyWICBitmapFrameDecode> *frame) const;

private:
    std::shared_ptr<KyWICContainer> m_container;
    quint64 m_maxPixels;
};
