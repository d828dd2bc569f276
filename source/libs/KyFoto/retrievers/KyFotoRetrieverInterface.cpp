#include "KyFotoRetrieverInterface.h"

KyFotoRetrieverInterface::~KyFotoRetrieverInterface() = default;

KyFotoRetrieverData *KyFotoRetrieverInterface::retrieve(const QSize &) const
{
    return nullptr;
}

void KyFotoRetrieverInterface::storeDrawable(const KyDrawable &) const
{
}

void KyFotoRetrieverInterface::storeMetaData(const KyFotoMetaData &) const
{
}
