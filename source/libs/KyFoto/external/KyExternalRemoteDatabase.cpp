#include "KyExternalRemoteDatabase.h"

#include "KyFoto.h"
#include "KyFotoKeyExternalService.h"
#include "KyFotoMetaData.h"
#include "KyFotoRetrieverInterfaceExternalService.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"
#include "KyNetworkingError.h"

#include <QUrl>

KyExternalRemoteDatabase::KyExternalRemoteDatabase(const KyFotoDatabaseType &type)
    : m_type(type)
{
}

KyExternalRemoteDatabase::~KyExternalRemoteDatabase() = default;

KyExternalFoto KyExternalRemoteDatabase::findExternalFoto(const KyExternalId &) const
{
    return {};
}

QString KyExternalRemoteDatabase::filenameHint(const KyExternalId &id, const QSize &) const
{
    return id.remoteId();
}

KyMediaFormatList KyExternalRemoteDatabase::convertableFileFormats(const KyExternalId &) const
{
    return {};
}

KyMediaFormat KyExternalRemoteDatabase::mediaFormat(const KyExternalId &) const
{
    return KyMediaFormat(MEDIA_FORMAT_UNKNOWN);
}

bool KyExternalRemoteDatabase::canHandle(const QUrl &url) const
{
    return m_type.isValid() && url.scheme() == m_type.encode();
}

KyExternalService KyExternalRemoteDatabase::service() const
{
    return KyExternalService(m_type.displayName());
}

void KyExternalRemoteDatabase::getUserAccountData()
{
}

void KyExternalRemoteDatabase::gatherFotos()
{
}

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
