#include "KyFuzzEntries.h"

#include "ImgSource5.h"

#include <vector>

namespace {

// Pictures of a few megapixels decode fast enough for the fuzzer to move
// on; the limit itself is what a bigger claim must meet.
constexpr quint64 fuzzImgSourceMaxPixels = 4 * 1024 * 1024;

void fuzzReadImgSource(ImgSource5::HISSRC source, quint32 type)
{
    using namespace ImgSource5;
    quint32 width = 0;
    quint32 height = 0;
    uchar palette[1024];
    HGLOBAL block = nullptr;
    switch (type) {
    case IS5_TYPE_BMP: block = _is5_ReadBMP(source, &width, &height, 24, palette, 0); break;
    case IS5_TYPE_JPG: block = _is5_ReadJPG(source, &width, &height, 24, 0); break;
    case IS5_TYPE_PNG: block = _is5_ReadPNG(source, &width, &height, 24, palette, 0); break;
    case IS5_TYPE_PCX: block = _is5_ReadPCX(source, &width, &height, 24, palette, 0); break;
    case IS5_TYPE_TIFF: block = _is5_ReadTIFF(source, &width, &height, 24, palette, 0, 0); break;
    case IS5_TYPE_PSD: block = _is5_ReadPSD(source, &width, &height, 24, palette, 0); break;
    case IS5_TYPE_TGA: block = _is5_ReadTGA(source, &width, &height, 24, palette, 0); break;
    default: break;
    }
    if (!block)
        return;
    // The resampler runs over what the reader returned, as the decoder does.
    const quint32 targetWidth = width > 1 ? width / 2 : 3;
    const quint32 targetHeight = height > 1 ? height / 2 : 3;
    std::vector<uchar> target(size_t(targetWidth) * targetHeight * 3);
    _is5_ResizeImage(static_cast<const uchar *>(block), width, height, width * 3, target.data(), targetWidth,
                     targetHeight, targetWidth * 3, 3, IS5_RESIZE_FILTER_CUBIC, IS5_RESIZE_RADIUS_CUBIC);
    GlobalFree(block);
}

} // namespace

int kyFuzzImgSource(const uint8_t *data, size_t size)
{
    using namespace ImgSource5;
    HISSRC source = _is5_OpenMemorySource(data, quint32(qMin<size_t>(size, 0x7fffffff)));
    if (!source)
        return 0;
    _is5_SetSourceMaxPixels(source, fuzzImgSourceMaxPixels);
    quint32 width = 0;
    quint32 height = 0;
    _is5_GetImageDims(source, &width, &height);
    const quint32 type = _is5_GuessFileType(source);
    _is5_Seek(source, 0, IS5_SEEK_SET);
    fuzzReadImgSource(source, type);
    // Reduced JPEG decoding takes another path through the reader.
    if (type == IS5_TYPE_JPG) {
        _is5_SetSourceScaleHint(source, 40, 40);
        fuzzReadImgSource(source, type);
    }
    _is5_CloseSource(source);
    return 0;
}
