#include "KyFotoRetrieverInterface.h"

KyFotoRetrieverInterface::~KyFotoRetrieverInterface() = default;

void KyFotoRetrieverInterface::storeDrawable(const KyDrawable &) const
{
}

void KyFotoRetrieverInterface::storeMetaData(const KyFotoMetaData &) const
{
}
