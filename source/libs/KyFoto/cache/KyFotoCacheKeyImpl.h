#pragma once

#include "kyfoto_export.h"

#include <QAtomicInt>

class KyFotoCacheKeyData;

// The record that copies of a cache key share; it owns its data.
class KYFOTO_EXPORT KyFotoCacheKeyImpl
{
public:
    // Takes ownership; never null.
    explicit KyFotoCacheKeyImpl(KyFotoCacheKeyData *data);
    KyFotoCacheKeyImpl(const KyFotoCacheKeyImpl &) = delete;
    KyFotoCacheKeyImpl &operator=(const KyFotoCacheKeyImpl &) = delete;
    virtual ~KyFotoCacheKeyImpl();

    // The same data object, or equal data.
    virtual bool equals(const KyFotoCacheKeyImpl &other) const;
    const KyFotoCacheKeyData &data() const { return *m_data; }

    QAtomicInt ref;

private:
    KyFotoCacheKeyData *const m_data;
};
