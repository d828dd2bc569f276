#pragma once

#include "KyBitmapDecoder.h"

// Every raster format Qt's image plug-ins read and write. Each call works
// with readers and writers of its own, so the backend has no state.
class KYIMAGELOADER_EXPORT KyBitmapDecoderQt : public KyBitmapDecoder
{
public:
    KyBitmapDecoderQt() = default;
    ~KyBitmapDecoderQt() override;

    KyMediaFormatList readableImageFileFormats() const override;
    KyMediaFormatList writableImageFileFormats() const override;

    QImage decode(const QByteArray &bytes, const QByteArray &format, const QSize &requestedSize,
                  const KyMediaDescriptor &descriptor) const override;

    using KyBitmapDecoder::save;
    bool save(QIODevice *device, const KyMediaFormat &format, const KyDrawable &drawable) const override;
    bool save(QIODevice *device, const KyMediaFormat &format, const QImage &image) const override;
    bool save(const QFileInfo &file, const KyDrawable &drawable) const override;

    QSize size(const QFileInfo &file, const QByteArray &format) const override;
    QSize size(const QByteArray &bytes, const QByteArray &format) const override;
    QSize size(QIODevice *device, const QByteArray &format) const override;

    QString name() const override;

    // The size libjpeg decodes a JPEG of the stored size at when Qt's reader
    // is asked for the scaled size: the DCT scales by M/8 with M from 1 to
    // 8, to no less than the scaled size.
    static QSize jpegDecodedSize(const QSize &stored, const QSize &scaled);
};
