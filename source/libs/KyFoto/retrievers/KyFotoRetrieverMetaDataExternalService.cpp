#include "KyFotoRetrieverMetaDataExternalService.h"

#include "KyExternalRemoteDatabase.h"

KyFotoRetrieverMetaDataExternalService::KyFotoRetrieverMetaDataExternalService(
    const KyExternalId &id, const KyExternalRemoteDatabase *database)
    : m_id(id)
    , m_database(database)
{
}

KyFotoRetrieverMetaDataExternalService::~KyFotoRetrieverMetaDataExternalService() = default;

KyFotoMetaData KyFotoRetrieverMetaDataExternalService::metaData()
{
    if (!m_metaData.isValid() && m_database)
        m_metaData = m_database->externalMetaData(m_id);
    return m_metaData;
}
