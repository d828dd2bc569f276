#pragma once

#include "KyFotoMetaData.h"
#include "KyFotoRetrieverMetaData.h"
#include "KyMediaDescriptor.h"
#include "kyfoto_export.h"

// The metadata of a local file, read once per object.
class KYFOTO_EXPORT KyFotoRetrieverMetaDataFileInfo : public KyFotoRetrieverMetaData
{
public:
    explicit KyFotoRetrieverMetaDataFileInfo(const KyMediaDescriptor &medium);
    ~KyFotoRetrieverMetaDataFileInfo() override;

    KyFotoMetaData metaData() override;

private:
    KyMediaDescriptor m_medium;
    KyFotoMetaData m_metaData;
};
