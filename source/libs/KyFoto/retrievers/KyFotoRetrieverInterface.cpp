#include "KyFotoRetrieverInterface.h"

#include "KyFotoMetaData.h"
#include "KyNativeMetaDataExiv2.h"

KyFotoRetrieverInterface::~KyFotoRetrieverInterface() = default;

void KyFotoRetrieverInterface::storeDrawable(const KyDrawable &) const
{
}

void KyFotoRetrieverInterface::storeMetaData(const KyFotoMetaData &) const
{
}

KyNativeMetaDataExiv2 KyFotoRetrieverInterface::toNativeExiv2MetaData(const KyFotoMetaData &metaData)
{
    return KyNativeMetaDataExiv2(metaData);
}
