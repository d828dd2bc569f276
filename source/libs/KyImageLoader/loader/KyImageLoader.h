#pragma once

#include "KyMediaLoaderAbstract.h"
#include "KyMetaData.h"
#include "KySingleton.h"
#include "kyimageloader_export.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QStringList>

#include <atomic>

class KyBitmapDecoder;
class KyBitmapDecoderRegistry;
class KyColorProfileConverter;
class KyMetaDataCache;

// The loader of still images: decodes a file at about the size asked for
// with the backends of the decoder registry, brings it into sRGB and turns it
// upright as its metadata says, and writes pictures and metadata back.
// Callable from any thread; the only state of its own is the flag set.
class KYIMAGELOADER_EXPORT KyImageLoader : public KyMediaLoaderAbstract, public KySingleton<KyImageLoader>
{
    friend class KySingleton<KyImageLoader>;

public:
    enum ImageLoaderFlag {
        // Small JPEG requests take the thumbnail embedded in the Exif data.
        PREFER_EXIF_THUMBNAIL = 1
    };
    using ImageLoaderFlags = int;

    ~KyImageLoader() override;

    KyMediaFormatList writableMediaFormats() const override;
    KyMediaFormatList supportedMediaFormats() const override;
    bool supportsMediaFormat(const KyMediaFormat &format) const override;
    KyDrawable drawable(const KyMediaDescriptor &descriptor, const QSize &requestedSize,
                        const KyImageOption &option) const override;
    KyImageOrientation imageOrientation(const KyMediaDescriptor &descriptor) const override;
    QSize size(const KyMediaDescriptor &descriptor) const override;
    QSize unrotatedSize(const KyMediaDescriptor &descriptor) const override;
    QDateTime recordingDate(const KyMediaDescriptor &descriptor) const override;
    bool save(const KyMediaDescriptor &descriptor, const KyDrawable &drawable,
              const KyMetaData &metaData) const override;
    bool save(const KyMediaDescriptor &descriptor, const KyMetaData &metaData) const override;
    bool save(const KyMediaDescriptor &descriptor, const KyDrawable &drawable) const override;
    bool save(QBuffer *buffer, const KyMediaFormat &format, const KyDrawable &drawable) const override;
    bool save(QBuffer *buffer, const KyMediaFormat &format, const KyDrawable &drawable,
              const KyMetaData &metaData) const override;
    void invalidateMetaData(const KyMediaDescriptor &descriptor) const override;
    // The writable formats that keep what a picture of this format holds:
    // transparency at least as good, and the same kind (vector or bitmap).
    virtual KyMediaFormatList compatibleWritableMediaFormats(const KyMediaFormat &format) const;

    // As stored, not turned: the request is taken as it is.
    KyDrawable unrotatedDrawable(const KyMediaDescriptor &descriptor, const QSize &requestedSize,
                                 const KyImageOption &option) const;
    // The stored size from the file's bytes already in memory.
    QSize unrotatedSize(const KyMediaDescriptor &descriptor, const QByteArray &bytes) const;

    // Turns the photo by a quarter through its metadata alone; the pixels
    // stay as they are.
    bool softRotate(const KyMediaDescriptor &descriptor, bool clockwise) const;
    KyMetaData copyMetaData(const KyMediaDescriptor &descriptor) const;
    void clearMetaDataCache() const;

    // Orientations 5 to 8 show the picture with width and height swapped.
    static bool isTransposingOrientation(KyImageOrientation orientation);

    // The paths whose suffix, exactly as written, is an extension of a
    // supported format in lower or in upper case.
    QList<QFileInfo> extractSupportedImageFiles(const QStringList &paths) const;
    // Every "." + extension of a writable format removed, anywhere in the
    // path, letter case ignored.
    QString removeImageSuffixFromPath(const QString &path) const;

    ImageLoaderFlags flags() const;
    void setFlags(ImageLoaderFlags flags);
    void setFlag(ImageLoaderFlag flag, bool on);

protected:
    KyImageLoader();

    KyBitmapDecoderRegistry *bitmapDecoders() const;
    KyColorProfileConverter *colorProfileConverter() const;
    KyMetaDataCache *metaDataCache() const;
    // The cached metadata of the file; the second reads it from the bytes
    // when the file is not cached yet.
    KyMetaData metaData(const KyMediaDescriptor &descriptor) const;
    KyMetaData metaData(const KyMediaDescriptor &descriptor, const QByteArray &bytes) const;
    QList<KyBitmapDecoder *> decoders(const KyMediaFormat &format) const;
    KyBitmapDecoder *primaryDecoder(const KyMediaFormat &format) const;
    KyBitmapDecoder *primaryEncoder(const KyMediaFormat &format) const;
    QByteArray graphicsFormat(const KyMediaDescriptor &descriptor) const;
    QByteArray readBinaryFile(const KyMediaDescriptor &descriptor) const;

    KyDrawable readDrawable(const QSize &requestedSize, const KyMediaDescriptor &descriptor,
                            const KyImageOption &option) const;
    bool shouldIUseTheExifThumbnail(const QSize &requestedSize, const KyMediaDescriptor &descriptor) const;
    KyDrawable decodeExifThumbnail(const KyMediaDescriptor &descriptor, const QSize &requestedSize,
                                   const KyImageOption &option) const;
    KyDrawable decodeBigDrawable(const KyMediaDescriptor &descriptor, const QSize &requestedSize) const;
    KyDrawable tryAllDecoders(const QByteArray &bytes, const QByteArray &format, const QSize &requestedSize,
                              const KyMediaDescriptor &descriptor) const;
    KyDrawable convertColorProfile(const KyMediaDescriptor &descriptor, const KyDrawable &drawable) const;
    KyDrawable autoRotate(const KyMediaDescriptor &descriptor, const KyDrawable &drawable) const;
    bool swapSizeRatio(const KyMediaDescriptor &descriptor, const QSize &requestedSize) const;
    bool imageIsTiltedByMetadata(const KyMediaDescriptor &descriptor) const;
    void dumpSupportedFormats() const;

private:
    std::atomic<int> m_flags{PREFER_EXIF_THUMBNAIL};
};
