#include "KyFuzzEntries.h"

#include "KyWICBitmapDecoder.h"
#include "KyWICBitmapFrameDecode.h"
#include "KyWICBitmapScaler.h"
#include "KyWICImagingFactory.h"

#include <QImage>

#include <memory>

namespace {

// Pictures of a few megapixels decode fast enough for the fuzzer to move
// on; the limit itself is what a bigger claim must meet.
constexpr quint64 fuzzHeifMaxPixels = 4 * 1024 * 1024;

void fuzzCopyWic(KyWICBitmapSource &source)
{
    quint32 width = 0;
    quint32 height = 0;
    if (kyFailed(source.getSize(&width, &height)) || quint64(width) * height > fuzzHeifMaxPixels)
        return;
    QImage image(int(width), int(height), QImage::Format_ARGB32);
    if (!image.isNull())
        source.copyPixels(QRect(0, 0, image.width(), image.height()), quint32(image.bytesPerLine()),
                          quint32(image.sizeInBytes()), image.bits());
}

} // namespace

int kyFuzzHeifContainer(const uint8_t *data, size_t size)
{
    static KyWICImagingFactory factory;
    factory.setMaximumPixels(fuzzHeifMaxPixels);
    std::unique_ptr<KyWICBitmapDecoder> decoder;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(qMin<size_t>(size, 0x7fffffff)));
    if (kyFailed(factory.createDecoderFromStream(bytes, &decoder)))
        return 0;
    quint32 count = 0;
    decoder->getFrameCount(&count);
    for (quint32 index = 0; index < count && index < 3; ++index) {
        std::unique_ptr<KyWICBitmapFrameDecode> frame;
        if (kyFailed(decoder->getFrame(index, &frame)))
            continue;
        std::unique_ptr<KyWICBitmapFrameDecode> thumbnail;
        if (kySucceeded(frame->getThumbnail(&thumbnail)))
            fuzzCopyWic(*thumbnail);
        KyWICBitmapScaler scaler;
        if (kySucceeded(scaler.initialize(frame.get(), 17, 13, KyWICBitmapInterpolationMode::Cubic)))
            fuzzCopyWic(scaler);
    }
    return 0;
}
