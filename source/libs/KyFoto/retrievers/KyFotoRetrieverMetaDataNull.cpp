#include "KyFotoRetrieverMetaDataNull.h"

#include "KyFotoMetaData.h"

KyFotoRetrieverMetaDataNull::~KyFotoRetrieverMetaDataNull() = default;

KyFotoMetaData KyFotoRetrieverMetaDataNull::metaData()
{
    return KyFotoMetaData();
}
