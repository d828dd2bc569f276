#pragma once

#include "KyFotoRetrieverInterface.h"
#include "kyfoto_export.h"

// Base of the kinds whose photos are made, not stored: every store is
// refused with a warning and writes nothing.
class KYFOTO_EXPORT KyFotoRetrieverInterfaceReadOnly : public KyFotoRetrieverInterface
{
public:
    KyFotoRetrieverInterfaceReadOnly() = default;
    ~KyFotoRetrieverInterfaceReadOnly() override;

    void storeDrawable(const KyDrawable &drawable) const override;
    void storeMetaData(const KyFotoMetaData &metaData) const override;
};
