#pragma once

#include "KyBitmapDecoder.h"

// Reads TIFF, BMP and pictures whose file name tells no format through the
// platform's closed imaging library, which guesses the type from the content
// and resamples while decoding. It serves after Qt's readers and never
// writes. Stateless: any thread may call it at any time.
class KYIMAGELOADER_EXPORT KyBitmapDecoderISource5 : public KyBitmapDecoder
{
public:
    KyBitmapDecoderISource5();
    ~KyBitmapDecoderISource5() override;

    KyMediaFormatList readableImageFileFormats() const override;
    KyMediaFormatList writableImageFileFormats() const override;

    // The format name is not used: the content decides.
    QImage decode(const QByteArray &bytes, const QByteArray &format, const QSize &requestedSize,
                  const KyMediaDescriptor &descriptor) const override;

    // Nothing is ever written.
    bool save(QIODevice *device, const KyMediaFormat &format, const KyDrawable &drawable) const override;
    bool save(QIODevice *device, const KyMediaFormat &format, const QImage &image) const override;
    bool save(const QFileInfo &file, const KyDrawable &drawable) const override;
    using KyBitmapDecoder::save;

    // From the picture's header; 0 x 0 for content the library cannot read.
    QSize size(const QFileInfo &file, const QByteArray &format) const override;
    QSize size(const QByteArray &bytes, const QByteArray &format) const override;
    QSize size(QIODevice *device, const QByteArray &format) const override;

    QString name() const override;

private:
    // The 24-bit pixels and the size the library reported; a null image
    // for content it cannot read or a picture over the pixel limit.
    static QImage readImage(const QByteArray &bytes, const QSize &requestedSize);
};
