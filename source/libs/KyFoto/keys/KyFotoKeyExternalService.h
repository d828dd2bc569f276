#pragma once

#include "KyExternalId.h"
#include "KyFotoKey.h"
#include "kyfoto_export.h"

class KyExternalDatabase;

// The key of a photo held by an outside store. The store outlives its keys;
// two keys of one id on different store objects are equal.
class KYFOTO_EXPORT KyFotoKeyExternalService : public KyFotoKey
{
public:
    // The database is not owned.
    KyFotoKeyExternalService(const KyExternalDatabase *database, const KyExternalId &id);
    ~KyFotoKeyExternalService() override;

    QUrl url() const override { return m_id.url(); }
    // The store's file name; empty for an invalid key.
    QString description() const override;
    QString descriptionFast() const override;
    KyResourceIDSet resources() const override;
    QString filenameHint() const override;
    KyMediaFormatList convertableFileFormats() const override;
    KyMediaFormat mediaFormat() const override;
    bool isLocalFile() const override { return false; }
    KyFotoKey *clone() const override;
    unsigned int hash() const override;
    // A valid URL that names a remote photo id.
    bool isValid() const override;
    KyExternalId externalId() const override { return m_id; }

protected:
    KyFotoRetrieverInterface *createRetrieverInterface() const override;

private:
    const KyExternalDatabase *m_database;
    KyExternalId m_id;
};
