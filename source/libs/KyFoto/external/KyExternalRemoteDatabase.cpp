#include "KyExternalRemoteDatabase.h"

#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"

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

KyFotoRetrieverInterface *KyExternalRemoteDatabase::createRetrieverInterface(const KyExternalId &) const
{
    return nullptr;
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
