#include "KyFotoRetrieverInterface.h"

KyFotoRetrieverInterface::~KyFotoRetrieverInterface() = default;

KyFotoRetrieverData *KyFotoRetrieverInterface::retrieve(const QSize &) const
{
    return nullptr;
}
