#pragma once

#include "KyBitmapDecoder.h"
#include "KyWICResult.h"

#include <memory>

class KyWICBitmapSource;
class KyWICImagingFactory;
class KyWindowsImagingComponentAPI;

// Reads HEIC and HEIF photos through the platform's imaging component,
// from memory, scaled with its scaler; a request that the container's
// embedded thumbnail covers is served from the thumbnail. Every failure goes
// to the image-loading reporter. Keeps no state: any thread may call it.
class KYIMAGELOADER_EXPORT KyBitmapDecoderWindowsImagingComponentAPI : public KyBitmapDecoder
{
public:
    KyBitmapDecoderWindowsImagingComponentAPI();
    ~KyBitmapDecoderWindowsImagingComponentAPI() override;

    KyMediaFormatList readableImageFileFormats() const override;
    KyMediaFormatList writableImageFileFormats() const override;

    // The format name is not used.
    QImage decode(const QByteArray &bytes, const QByteArray &format, const QSize &requestedSize,
                  const KyMediaDescriptor &descriptor) const override;

    // Nothing is ever written.
    bool save(QIODevice *device, const KyMediaFormat &format, const KyDrawable &drawable) const override;
    bool save(QIODevice *device, const KyMediaFormat &format, const QImage &image) const override;
    bool save(const QFileInfo &file, const KyDrawable &drawable) const override;
    using KyBitmapDecoder::save;

    // The size of the primary picture as it is shown; invalid without the
    // component, 0 x 0 when the picture cannot be read.
    QSize size(const QFileInfo &file, const QByteArray &format) const override;
    QSize size(const QByteArray &bytes, const QByteArray &format) const override;
    QSize size(QIODevice *device, const QByteArray &format) const override;

    QString name() const override;

protected:
    KyWICImagingFactory *wicFactory() const;
    KyWindowsImagingComponentAPI *windowsImagingComponent() const;
    // The source fitted into the requested size by a scaler (cubic), or the
    // source itself when no scaling is wanted or the scaler fails; a made
    // scaler is handed out through scaler and must outlive the result's use.
    KyWICBitmapSource *resizeWICBitmap(KyWICBitmapSource *source, const QSize &requestedSize,
                                       std::unique_ptr<KyWICBitmapSource> *scaler) const;
    // The source's pixels as an ARGB32 picture; null (reported) on failure.
    QImage convertWICBitmap(KyWICBitmapSource *source) const;
    static void reportHeicError(KyHRESULT result, const QString &name);
};
