#pragma once

#include "KyExternalDatabase.h"
#include "KyExternalService.h"
#include "kyfoto_export.h"

#include <QFileInfo>

class KyDrawable;
class KyFoto;
class KyFotoMetaData;
class KyNetworkingError;

// An outside store that lives on a server: what the photo model calls of
// it. The online-service library derives the stores of each service from it
// and fills in the reading of accounts, albums and renditions; a store that
// does not override them downloads nothing, has no metadata of its own and
// takes no writes.
class KYFOTO_EXPORT KyExternalRemoteDatabase : public KyExternalDatabase
{
public:
    ~KyExternalRemoteDatabase() override;

    virtual KyExternalService service() const = 0;
    // Reads the logged-in user's account data; called before gatherFotos.
    virtual void getUserAccountData() = 0;
    // Fills in the photos of the store's albums.
    virtual void gatherFotos() = 0;

    // A retriever interface of the id on this store.
    KyFotoRetrieverInterface *createRetrieverInterface(const KyExternalId &id) const override;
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
};
