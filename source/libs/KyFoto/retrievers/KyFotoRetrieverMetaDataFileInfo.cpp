#include "KyFotoRetrieverMetaDataFileInfo.h"

KyFotoRetrieverMetaDataFileInfo::KyFotoRetrieverMetaDataFileInfo(const KyMediaDescriptor &medium)
    : m_medium(medium)
{
}

KyFotoRetrieverMetaDataFileInfo::~KyFotoRetrieverMetaDataFileInfo() = default;

KyFotoMetaData KyFotoRetrieverMetaDataFileInfo::metaData()
{
    if (!m_metaData.isValid())
        m_metaData = buildFotoMetaData(m_medium);
    return m_metaData;
}
