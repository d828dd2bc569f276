#pragma once

#include "kyimageloader_export.h"

#include <QByteArray>
#include <QHash>
#include <QReadWriteLock>
#include <QString>

#include <memory>

class KyColorTransform;

// The converter's state: the built-in profiles and the transforms made so
// far, one per source profile, found by the digest of the profile's bytes.
class KYIMAGELOADER_EXPORT KyColorProfileConverterImpl
{
public:
    KyColorProfileConverterImpl();
    ~KyColorProfileConverterImpl();
    KyColorProfileConverterImpl(const KyColorProfileConverterImpl &) = delete;
    KyColorProfileConverterImpl &operator=(const KyColorProfileConverterImpl &) = delete;

    // The bytes of a profile file, or an empty array with a warning.
    static QByteArray readProfileFromFile(const QString &path);
    // Read once; empty (and tried again next time) when the resource is
    // missing.
    QByteArray adobeRGBProfile();

    // The transform from the profile into sRGB; null when the bytes are no
    // profile lcms can use or its colour space is neither RGB nor CMYK.
    // Failures are remembered as well, so a broken profile costs once.
    std::shared_ptr<const KyColorTransform> transformFor(const QByteArray &profile);
    int cachedTransformCount() const;

private:
    mutable QReadWriteLock m_lock;
    QHash<QByteArray, std::shared_ptr<const KyColorTransform>> m_transforms;
    QByteArray m_adobeRGB;
};
