#pragma once

#include "kyfoto_export.h"

// What a cache key is made of; subclasses compare only with their own kind.
class KYFOTO_EXPORT KyFotoCacheKeyData
{
public:
    KyFotoCacheKeyData() = default;
    KyFotoCacheKeyData(const KyFotoCacheKeyData &) = default;
    KyFotoCacheKeyData &operator=(const KyFotoCacheKeyData &) = delete;
    virtual ~KyFotoCacheKeyData();

    // The caller owns the copy.
    virtual KyFotoCacheKeyData *clone() const = 0;
    virtual bool equals(const KyFotoCacheKeyData &other) const = 0;
    virtual unsigned int hash() const = 0;
};
