#include "KyExternalRemoteDatabase.h"

#include "KyFoto.h"
#include "KyFotoKeyExternalService.h"
#include "KyFotoMetaData.h"
#include "KyFotoRetrieverInterfaceExternalService.h"
#include "KyNetworkingError.h"

KyExternalRemoteDatabase::~KyExternalRemoteDatabase() = default;

KyFotoRetrieverInterface *KyExternalRemoteDatabase::createRetrieverInterface(const KyExternalId &id) const
{
    return new KyFotoRetrieverInterfaceExternalService(id, this);
}

KyFoto KyExternalRemoteDatabase::findFoto(const KyExternalId &id) const
{
    return KyFoto(KyFotoKeyExternalService(this, id));
}

QFileInfo KyExternalRemoteDatabase::download(const KyExternalId &, const QSize &, KyNetworkingError *error) const
{
    // Nothing can be downloaded from a store that names no way to.
    if (error)
        error->setCode(-1);
    return QFileInfo();
}

KyFotoMetaData KyExternalRemoteDatabase::externalMetaData(const KyExternalId &) const
{
    return KyFotoMetaData();
}

void KyExternalRemoteDatabase::storeDrawable(const KyExternalId &, const KyDrawable &) const
{
}

void KyExternalRemoteDatabase::storeMetaData(const KyExternalId &, const KyFotoMetaData &) const
{
}
