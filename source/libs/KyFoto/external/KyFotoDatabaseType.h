#pragma once

#include "KyEnumWrapper.h"
#include "KyOnlineServiceType.h"
#include "kyfoto_export.h"

// The photo stores outside the local file system. The keywords are also the
// URL schemes of the stores' photos and albums.
enum KyFotoDatabaseTypeEnum : qint32 {
    FOTO_DATABASE_NONE = 0,
    FOTO_DATABASE_VEMOPIXFOTO = 1,
    FOTO_DATABASE_GOOGLEPLUS = 8,
    FOTO_DATABASE_INSTAGRAM = 64,
    FOTO_DATABASE_WPD = 4096,
};

extern template class KYFOTO_EXPORT KyEnumWrapper<KyFotoDatabaseTypeEnum>;

class KYFOTO_EXPORT KyFotoDatabaseType : public KyEnumWrapper<KyFotoDatabaseTypeEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyFotoDatabaseType, KyFotoDatabaseTypeEnum)

    // Translated; empty for a value that names no single store.
    QString displayName() const;
    static QString displayName(const QString &keywords);
    // Only the online stores have a service: asking it of another type is a
    // programming error and ends the program.
    KyOnlineServiceType serviceType() const;
    // The maker's own cloud shows its empty albums, the other stores do not.
    bool ignoreEmptyAlbums() const;

protected:
    void fillTable(Table *table) const override;
};

inline uint qHash(const KyFotoDatabaseType &type, uint seed = 0) noexcept
{
    return uint(type.value()) ^ seed;
}
