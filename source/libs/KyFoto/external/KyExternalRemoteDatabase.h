#pragma once

#include "KyExternalDatabase.h"
#include "KyExternalService.h"
#include "KyFotoDatabaseType.h"
#include "kyfoto_export.h"

#include <QFileInfo>

class KyDrawable;
class KyFoto;
class KyFotoMetaData;
class KyNetworkingError;

// The store of one online photo service: what the photo model calls of it.
// The online-service library derives each service's store from it and
// fills in the reading of accounts, albums and renditions. Until then a
// store of a type accepts the URLs of its scheme (the type's keyword),
// knows its service's name, holds no albums, downloads nothing, has no
// metadata of its own and takes no writes.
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
    // A retriever interface of the id on this store.
    KyFotoRetrieverInterface *createRetrieverInterface(const KyExternalId &id) const override;

    bool canHandle(const QUrl &url) const override;
    // Named after the type.
    KyExternalService service() const override;
    // Reads the logged-in user's account data; called before gatherFotos.
    virtual void getUserAccountData();
    // Fills in the photos of the store's albums.
    virtual void gatherFotos();

    // The photo of the id on this store.
    virtual KyFoto findFoto(const KyExternalId &id) const;
    // A local copy of the rendition of that size (an invalid size: the full
    // one). On failure the error is set and the answer is not to be used.
    virtual QFileInfo download(const KyExternalId &id, const QSize &size, KyNetworkingError *error) const;
    // The metadata the service keeps of the photo; empty when none.
    virtual KyFotoMetaData externalMetaData(const KyExternalId &id) const;
    // Write back to the service.
    virtual void storeDrawable(const KyExternalId &id, const KyDrawable &drawable) const;
    virtual void storeMetaData(const KyExternalId &id, const KyFotoMetaData &metaData) const;

private:
    KyFotoDatabaseType m_type;
};
