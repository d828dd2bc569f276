#pragma once

#include "KyExternalId.h"
#include "KyFotoMetaData.h"
#include "KyFotoRetrieverMetaData.h"
#include "kyfoto_export.h"

class KyExternalRemoteDatabase;

// The metadata of a photo of an online store: the service's own metadata
// with its gaps filled from the store's record of the photo.
class KYFOTO_EXPORT KyFotoRetrieverMetaDataExternalService : public KyFotoRetrieverMetaData
{
public:
    // The database is not owned and outlives the object.
    KyFotoRetrieverMetaDataExternalService(const KyExternalId &id, const KyExternalRemoteDatabase *database);
    ~KyFotoRetrieverMetaDataExternalService() override;

    KyFotoMetaData metaData() override;

private:
    KyExternalId m_id;
    const KyExternalRemoteDatabase *m_database;
    KyFotoMetaData m_metaData;
};
