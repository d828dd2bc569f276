#pragma once

#include "KyFotoRetrieverMetaData.h"
#include "kyfoto_export.h"

// The metadata of the null photo: always the empty value.
class KYFOTO_EXPORT KyFotoRetrieverMetaDataNull : public KyFotoRetrieverMetaData
{
public:
    KyFotoRetrieverMetaDataNull() = default;
    ~KyFotoRetrieverMetaDataNull() override;

    KyFotoMetaData metaData() override;
};
