#pragma once

#include "KyFoto.h"
#include "KyFotoCacheKeyData.h"
#include "KyFotoCacheSizeDescription.h"
#include "kyfoto_export.h"

// One photo at one size class.
class KYFOTO_EXPORT KyFotoCacheKeyDataFotoBased : public KyFotoCacheKeyData
{
public:
    KyFotoCacheKeyDataFotoBased(const KyFoto &foto, const KyFotoCacheSizeDescription &size);
    ~KyFotoCacheKeyDataFotoBased() override;

    KyFotoCacheKeyData *clone() const override;
    // Another photo-based key of an equal photo whose class has the same
    // width and height.
    bool equals(const KyFotoCacheKeyData &other) const override;
    // The photo's hash exclusive-or the class's width.
    unsigned int hash() const override;

    KyFoto foto() const { return m_foto; }
    KyFotoCacheSizeDescription size() const { return m_size; }

private:
    KyFoto m_foto;
    KyFotoCacheSizeDescription m_size;
};
