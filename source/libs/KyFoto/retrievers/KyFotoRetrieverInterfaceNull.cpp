#include "KyFotoRetrieverInterfaceNull.h"

KyFotoRetrieverInterfaceNull::~KyFotoRetrieverInterfaceNull() = default;

KyFotoRetrieverInterface *KyFotoRetrieverInterfaceNull::clone() const
{
    return new KyFotoRetrieverInterfaceNull;
}

bool KyFotoRetrieverInterfaceNull::operator==(const KyFotoRetrieverInterface &other) const
{
    return dynamic_cast<const KyFotoRetrieverInterfaceNull *>(&other) != nullptr;
}
