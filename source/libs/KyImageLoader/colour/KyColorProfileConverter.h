#pragma once

#include "KySingleton.h"
#include "kyimageloader_export.h"

#include <QByteArray>
#include <QImage>

#include <memory>

class KyColorProfileConverterImpl;
class KyMetaData;

// Brings decoded photos into sRGB, the colour space everything else in the
// suite assumes, from their embedded ICC profile or, for photos that Exif
// marks as Adobe RGB without a profile, from the built-in Adobe RGB
// (1998)-compatible profile. Any thread may convert at the same time: the
// colour transforms are made once per profile and shared, and the rows of a
// picture are converted in parallel.
class KYIMAGELOADER_EXPORT KyColorProfileConverter : public KySingleton<KyColorProfileConverter>
{
    friend class KySingleton<KyColorProfileConverter>;

public:
    virtual ~KyColorProfileConverter();

    // iccData: the picture's embedded profile, empty when it has none;
    // adobeRGB: its Exif data names Adobe RGB. Returns the converted
    // picture (RGB32, or ARGB32 with the alpha values unchanged, tagged as
    // sRGB), or the unchanged picture with converted set to false when
    // there is nothing to convert or the profile cannot be used.
    QImage convert(const QImage &image, const QByteArray &iccData, bool adobeRGB, bool *converted = nullptr);
    // The same with the profile and the Adobe RGB mark of the picture's
    // metadata.
    QImage convert(const QImage &image, const KyMetaData &metaData, bool *converted = nullptr);

    // Profiles for which a transform is kept; for the tests and the log.
    int cachedTransformCount() const;

protected:
    KyColorProfileConverter();

private:
    std::unique_ptr<KyColorProfileConverterImpl> d;
};
