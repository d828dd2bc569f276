#pragma once

#include "kyfoto_export.h"

#include <QString>

class KyFoto;
class KyFotoCacheKeyImpl;
class KyFotoCacheSizeDescription;

// The key of a cached picture: a photo at a size class, or an id. Copies
// share one record.
class KYFOTO_EXPORT KyFotoCacheKey
{
public:
    KyFotoCacheKey(const KyFoto &foto, const KyFotoCacheSizeDescription &size);
    explicit KyFotoCacheKey(const QString &id);
    KyFotoCacheKey(const KyFotoCacheKey &other) noexcept;
    // The moved-from key shares the other's former record no more; it may
    // only be assigned to or destroyed.
    KyFotoCacheKey(KyFotoCacheKey &&other) noexcept;
    KyFotoCacheKey &operator=(const KyFotoCacheKey &other) noexcept;
    KyFotoCacheKey &operator=(KyFotoCacheKey &&other) noexcept;
    virtual ~KyFotoCacheKey();

    bool operator==(const KyFotoCacheKey &other) const;
    bool operator!=(const KyFotoCacheKey &other) const { return !operator==(other); }
    unsigned int hash() const;

private:
    void release();
    KyFotoCacheKeyImpl *d;
};

KYFOTO_EXPORT uint qHash(const KyFotoCacheKey &key, uint seed = 0) noexcept;
