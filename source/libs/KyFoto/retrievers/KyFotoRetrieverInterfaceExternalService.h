#pragma once

#include "KyExternalId.h"
#include "KyFotoRetrieverInterface.h"
#include "kyfoto_export.h"

class KyExternalRemoteDatabase;

// The retriever interface of a photo held by an online store; reading and
// writing go to the store.
class KYFOTO_EXPORT KyFotoRetrieverInterfaceExternalService : public KyFotoRetrieverInterface
{
public:
    // The database is not owned and outlives the interface.
    KyFotoRetrieverInterfaceExternalService(const KyExternalId &id, const KyExternalRemoteDatabase *database);
    ~KyFotoRetrieverInterfaceExternalService() override;

    KyFotoRetrieverInterface *clone() const override;
    KyFotoRetrieverData *retrieve(const QSize &size) const override;
    KyFotoRetrieverMetaData *retrieveMetaData() const override;
    // By id alone: one photo reached through two store objects is one photo.
    bool operator==(const KyFotoRetrieverInterface &other) const override;
    unsigned int hash() const override { return m_id.hash(); }
    void storeDrawable(const KyDrawable &drawable) const override;
    void storeMetaData(const KyFotoMetaData &metaData) const override;

    KyExternalId externalId() const { return m_id; }
    const KyExternalRemoteDatabase *database() const { return m_database; }

private:
    KyExternalId m_id;
    const KyExternalRemoteDatabase *m_database;
};
