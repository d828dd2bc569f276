#include "KyBitmapDecoderSVG.h"

#include "KyDrawable.h"
#include "KyFileReplacer.h"
#include "KyMediaDescriptor.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"
#include "KySvgData.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>

namespace {

QMutex &svgRendererMutex()
{
    static QMutex mutex;
    return mutex;
}

// Animated documents would start a timer in the decoding thread.
void prepareStillRenderer(QSvgRenderer &renderer)
{
    renderer.setFramesPerSecond(0);
}

} // namespace

KyBitmapDecoderSVG::~KyBitmapDecoderSVG() = default;

QString KyBitmapDecoderSVG::name() const
{
    return QStringLiteral("SVG");
}

KyMediaFormatList KyBitmapDecoderSVG::readableImageFileFormats() const
{
    return KyMediaFormatList{KyMediaFormat(MEDIA_FORMAT_SVG)};
}

KyMediaFormatList KyBitmapDecoderSVG::writableImageFileFormats() const
{
    return readableImageFileFormats();
}

KyDrawable KyBitmapDecoderSVG::decodeDrawable(const QByteArray &bytes, const QByteArray &, const QSize &requestedSize,
                                              const KyMediaDescriptor &) const
{
    const KyDrawable drawable(bytes);
    if (requestedSize.isValid())
        return drawable.scaled(requestedSize);
    return drawable;
}

QImage KyBitmapDecoderSVG::decode(const QByteArray &bytes, const QByteArray &, const QSize &requestedSize,
                                  const KyMediaDescriptor &) const
{
    const QByteArray document = KySvgData::rendererInput(bytes);
    QMutexLocker locker(&svgRendererMutex());
    QSvgRenderer renderer;
    prepareStillRenderer(renderer);
    if (!renderer.load(document) || !renderer.isValid())
        return QImage();
    // A document may name any size; what is rasterised stays within the
    // limit of decoded pictures.
    const QSize size = KyDrawable::cappedToPixelLimit(fittedSize(renderer.defaultSize(), requestedSize));
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(image.rect()));
    painter.end();
    return image;
}

bool KyBitmapDecoderSVG::save(const QFileInfo &file, const KyDrawable &drawable) const
{
    const QByteArray bytes = drawable.svg();
    // Replaced in one rename once the new document is complete.
    return KyFileReplacer::replace(file.absoluteFilePath(), bytes);
}

bool KyBitmapDecoderSVG::save(QIODevice *device, const KyMediaFormat &format, const KyDrawable &drawable) const
{
    if (!device || !format.matches(MEDIA_FORMAT_SVG))
        return false;
    const QByteArray bytes = drawable.svg();
    return device->write(bytes) == bytes.size();
}

bool KyBitmapDecoderSVG::save(QIODevice *device, const KyMediaFormat &, const QImage &image) const
{
    if (!device)
        return false;
    QSvgGenerator generator;
    generator.setOutputDevice(device);
    generator.setSize(image.size());
    generator.setViewBox(QRect(QPoint(0, 0), image.size()));
    generator.setTitle(QStringLiteral("converted QImage of KyBitmapDecoderSVG"));
    QPainter painter;
    // The generator opens the device or refuses one it cannot write to.
    if (!painter.begin(&generator))
        return false;
    painter.drawImage(QRect(QPoint(0, 0), image.size()), image);
    return painter.end();
}

QSize KyBitmapDecoderSVG::size(const QByteArray &bytes, const QByteArray &) const
{
    const QByteArray document = KySvgData::rendererInput(bytes);
    QMutexLocker locker(&svgRendererMutex());
    QSvgRenderer renderer;
    prepareStillRenderer(renderer);
    renderer.load(document);
    return renderer.defaultSize();
}

QSize KyBitmapDecoderSVG::size(const QFileInfo &file, const QByteArray &format) const
{
    // Read here rather than by the renderer, which would inflate an svgz
    // file without a bound.
    QFile device(file.absoluteFilePath());
    if (!device.open(QIODevice::ReadOnly))
        return QSize();
    return size(device.readAll(), format);
}

QSize KyBitmapDecoderSVG::size(QIODevice *device, const QByteArray &format) const
{
    if (!device || !device->open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("could not open theIODevice ") + (device ? device->errorString() : QString());
        return QSize();
    }
    return size(device->readAll(), format);
}
