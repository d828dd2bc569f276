#include "KyFuzzEntries.h"

#include "KyBitmapDecoderQt.h"
#include "KyBitmapDecoderSVG.h"
#include "KyDrawable.h"
#include "KyMediaDescriptor.h"
#include "KyScalingOption.h"

#include <QByteArray>
#include <QPainter>

namespace {

// The format name a file of this content would most likely carry; contents
// without a known signature go to the remaining readers in turn, so each
// handler sees inputs.
QByteArray qtImageFormatFor(const QByteArray &bytes)
{
    if (bytes.startsWith("\xff\xd8"))
        return "jpg";
    if (bytes.startsWith("\x89PNG"))
        return "png";
    if (bytes.startsWith("GIF8"))
        return "gif";
    if (bytes.startsWith("BM"))
        return "bmp";
    if (bytes.startsWith("II*") || bytes.startsWith("MM\0*"))
        return "tif";
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return "webp";
    if (bytes.startsWith(QByteArray("\0\0\1\0", 4)))
        return "ico";
    if (bytes.startsWith("8BPS"))
        return "psd";
    if (bytes.startsWith("\x8aMNG"))
        return "mng";
    static const char *const others[] = {"xpm", "xbm", "pgm", "jpeg", "png", "tiff"};
    return others[std::size_t(bytes.size()) % (sizeof(others) / sizeof(others[0]))];
}

void drawSmall(const KyDrawable &drawable)
{
    QImage canvas(48, 48, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(0);
    QPainter painter(&canvas);
    drawable.draw(&painter, drawable.rectF(), QRectF(0, 0, 48, 48), KyScalingOption(SCALING_OPTION_BICUBIC));
}

} // namespace

int kyFuzzQtImage(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QByteArray format = qtImageFormatFor(bytes);
    const KyBitmapDecoderQt decoder;
    decoder.size(bytes, format);
    // A thumbnail request (scaled decoding where the plug-in can) and the
    // stored size.
    // The full decode costs what the pixel limit allows; drawing is tried on
    // the thumbnail, whose cost does not grow with the claimed size.
    const QImage thumbnail = decoder.decode(bytes, format, QSize(64, 64), KyMediaDescriptor());
    decoder.decode(bytes, format, QSize(), KyMediaDescriptor());
    if (!thumbnail.isNull())
        drawSmall(KyDrawable(thumbnail));
    return 0;
}

int kyFuzzSvgImage(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const KyBitmapDecoderSVG decoder;
    const QSize stored = decoder.size(bytes, "svg");
    decoder.decode(bytes, "svg", QSize(64, 64), KyMediaDescriptor());
    // Rasterising at the document's own size costs what the pixel limit
    // allows; the fuzzer keeps to documents of a screen's size there.
    if (stored.isValid() && qint64(stored.width()) * stored.height() <= 1024 * 1024)
        decoder.decode(bytes, "svg", QSize(), KyMediaDescriptor());
    const KyDrawable drawable = decoder.decodeDrawable(bytes, "svg", QSize(64, 64), KyMediaDescriptor());
    drawable.image();
    drawable.imageScaledToHeight(32);
    drawSmall(drawable);
    return 0;
}
