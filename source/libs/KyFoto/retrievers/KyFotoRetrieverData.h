#pragma once

#include "KyCachingOption.h"
#include "KyFetchDrawableResult.h"
#include "KyImageOption.h"
#include "kyfoto_export.h"

#include <QByteArray>

class KyFoto;
class KyMediaDescriptor;
class KyMediaFormat;
class KyMediaLoader;
class KyNativeMetaDataExiv2;
class QSize;

// What a retriever read of one photo for one request: its picture at a size,
// its file in a format and the photo re-encoded in a format. The caller owns
// it. The caching option tells how the picture may load (the drawable cache
// passes its request's).
class KYFOTO_EXPORT KyFotoRetrieverData
{
public:
    // The bit of a caching option that lets a request make do with the
    // photo's embedded Exif thumbnail.
    static constexpr int CachingOptionExifThumbnail = 2;

    KyFotoRetrieverData() = default;
    KyFotoRetrieverData(const KyFotoRetrieverData &) = delete;
    KyFotoRetrieverData &operator=(const KyFotoRetrieverData &) = delete;
    virtual ~KyFotoRetrieverData();

    // The picture fitted into the size (an invalid size: the photo's own
    // resolution) with what it says about the photo's health.
    virtual KyFetchDrawableResult drawable(const QSize &size) = 0;
    // The photo's bytes in that format; empty when they cannot be had.
    virtual QByteArray file(const KyMediaFormat &format) = 0;
    // The photo always encoded anew in that format: see
    // convertThisFileToFormat.
    virtual QByteArray recodedFile(const KyMediaFormat &format);
    virtual KyFoto foto() const = 0;

    void setCachingOption(const KyCachingOption &option) { m_cachingOption = option; }
    KyCachingOption cachingOption() const { return m_cachingOption; }

    // The metadata to write beside an upright picture made from a photo:
    // no rotation, no colour profile (the pixels are sRGB or carry their
    // own), and an embedded thumbnail, where there was one, of the new
    // picture rather than the old.
    static void fitToUprightPicture(KyNativeMetaDataExiv2 &metaData, const KyDrawable &picture);

protected:
    // The full picture encoded in the format, with the photo's metadata
    // minus its rotation; empty when there is no picture or it cannot be
    // encoded, never a broken file.
    QByteArray convertThisFileToFormat(const KyMediaFormat &format);
    // The photo's metadata as the photo model knows it, as file data; the
    // caller owns it.
    KyNativeMetaDataExiv2 *createNativeMetaData() const;
    // The Exif thumbnail when the caching option allows it.
    KyImageOption imageOption() const;
    bool isSupportedFotoFormat(const KyMediaFormat &format) const;
    KyFetchDrawableResult loadDrawable(const KyMediaDescriptor &descriptor, const QSize &size) const;
    static KyMediaLoader *mediaLoader();

private:
    KyCachingOption m_cachingOption = CACHING_OPTION_COMMON;
};
