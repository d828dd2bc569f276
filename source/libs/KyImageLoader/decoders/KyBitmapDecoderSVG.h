#pragma once

#include "KyBitmapDecoder.h"

// SVG documents, kept as vector drawables; rendered into pixels only when a
// bitmap is asked for. Every renderer this backend makes itself is used
// under one process-wide lock.
class KYIMAGELOADER_EXPORT KyBitmapDecoderSVG : public KyBitmapDecoder
{
public:
    KyBitmapDecoderSVG() = default;
    ~KyBitmapDecoderSVG() override;

    KyMediaFormatList readableImageFileFormats() const override;
    KyMediaFormatList writableImageFileFormats() const override;

    // The document rendered at its default size fitted into the request, on
    // transparency; never more than KyDrawable::MaximumPixelCount pixels.
    QImage decode(const QByteArray &bytes, const QByteArray &format, const QSize &requestedSize,
                  const KyMediaDescriptor &descriptor) const override;
    // A vector drawable, scaled to the request when that is valid.
    KyDrawable decodeDrawable(const QByteArray &bytes, const QByteArray &format, const QSize &requestedSize,
                              const KyMediaDescriptor &descriptor) const override;

    using KyBitmapDecoder::save;
    bool save(QIODevice *device, const KyMediaFormat &format, const KyDrawable &drawable) const override;
    bool save(QIODevice *device, const KyMediaFormat &format, const QImage &image) const override;
    bool save(const QFileInfo &file, const KyDrawable &drawable) const override;

    QSize size(const QFileInfo &file, const QByteArray &format) const override;
    QSize size(const QByteArray &bytes, const QByteArray &format) const override;
    QSize size(QIODevice *device, const QByteArray &format) const override;

    QString name() const override;
};
