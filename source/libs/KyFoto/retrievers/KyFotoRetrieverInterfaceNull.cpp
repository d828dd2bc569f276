#include "KyFotoRetrieverInterfaceNull.h"

#include "KyFotoRetrieverDataNull.h"
#include "KyFotoRetrieverMetaDataNull.h"

KyFotoRetrieverInterfaceNull::~KyFotoRetrieverInterfaceNull() = default;

KyFotoRetrieverInterface *KyFotoRetrieverInterfaceNull::clone() const
{
    return new KyFotoRetrieverInterfaceNull;
}

KyFotoRetrieverData *KyFotoRetrieverInterfaceNull::retrieve(const QSize &) const
{
    return new KyFotoRetrieverDataNull;
}

KyFotoRetrieverMetaData *KyFotoRetrieverInterfaceNull::retrieveMetaData() const
{
    return new KyFotoRetrieverMetaDataNull;
}

bool KyFotoRetrieverInterfaceNull::operator==(const KyFotoRetrieverInterface &other) const
{
    return dynamic_cast<const KyFotoRetrieverInterfaceNull *>(&other) != nullptr;
}
