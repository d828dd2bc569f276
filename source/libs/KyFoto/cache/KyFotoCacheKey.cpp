#include "KyFotoCacheKey.h"

#include "KyFotoCacheKeyData.h"
#include "KyFotoCacheKeyDataFotoBased.h"
#include "KyFotoCacheKeyDataIdBased.h"
#include "KyFotoCacheKeyImpl.h"

#include <utility>

KyFotoCacheKey::KyFotoCacheKey(const KyFoto &foto, const KyFotoCacheSizeDescription &size)
    : d(new KyFotoCacheKeyImpl(new KyFotoCacheKeyDataFotoBased(foto, size)))
{
}

KyFotoCacheKey::KyFotoCacheKey(const QString &id)
    : d(new KyFotoCacheKeyImpl(new KyFotoCacheKeyDataIdBased(id)))
{
}

KyFotoCacheKey::KyFotoCacheKey(const KyFotoCacheKey &other) noexcept
    : d(other.d)
{
    if (d)
        d->ref.ref();
}

KyFotoCacheKey::KyFotoCacheKey(KyFotoCacheKey &&other) noexcept
    : d(std::exchange(other.d, nullptr))
{
}

KyFotoCacheKey &KyFotoCacheKey::operator=(const KyFotoCacheKey &other) noexcept
{
    // Taken before release(), which clears d: other may be this key.
    KyFotoCacheKeyImpl *const shared = other.d;
    if (shared)
        shared->ref.ref();
    release();
    d = shared;
    return *this;
}

KyFotoCacheKey &KyFotoCacheKey::operator=(KyFotoCacheKey &&other) noexcept
{
    if (this != &other) {
        release();
        d = std::exchange(other.d, nullptr);
    }
    return *this;
}

KyFotoCacheKey::~KyFotoCacheKey()
{
    release();
}

void KyFotoCacheKey::release()
{
    if (d && !d->ref.deref())
        delete d;
    d = nullptr;
}

bool KyFotoCacheKey::operator==(const KyFotoCacheKey &other) const
{
    if (d == other.d)
        return true;
    return d && other.d && d->equals(*other.d);
}

unsigned int KyFotoCacheKey::hash() const
{
    return d ? d->data().hash() : 0u;
}

uint qHash(const KyFotoCacheKey &key, uint seed) noexcept
{
    return key.hash() ^ seed;
}
