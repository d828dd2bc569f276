#pragma once

#include "KyExternalDatabase.h"
#include "KyFotoDatabaseType.h"
#include "kyfoto_export.h"

// The store of one online photo service. The online-service library derives
// each service's store from it and fills in the reading of accounts and
// albums; until then a store of a type accepts the URLs of its scheme (the
// type's keyword), knows its service's name and holds no albums.
class KYFOTO_EXPORT KyExternalRemoteDatabase : public KyExternalDatabase
{
public:
    explicit KyExternalRemoteDatabase(const KyFotoDatabaseType &type = KyFotoDatabaseType());
    ~KyExternalRemoteDatabase() override;

    KyFotoDatabaseType type() const { return m_type; }

    KyExternalFoto findExternalFoto(const KyExternalId &id) const override;
    QString filenameHint(const KyExternalId &id, const QSize &size) const override;
    KyMediaFormatList convertableFileFormats(const KyExternalId &id) const override;
    KyMediaFormat mediaFormat(const KyExternalId &id) const override;
    // None: the photos' keys fall back to a retriever that reads nothing.
    KyFotoRetrieverInterface *createRetrieverInterface(const KyExternalId &id) const override;

    bool canHandle(const QUrl &url) const override;
    // Named after the type.
    KyExternalService service() const override;
    // Reads the logged-in user's account data; called before gatherFotos.
    virtual void getUserAccountData();
    // Fills in the photos of the store's albums.
    virtual void gatherFotos();

private:
    KyFotoDatabaseType m_type;
};
