#include "KyWindowsPortableDeviceDatabase.h"

#include "KyFotoDatabaseType.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"

#include <QUrl>

KyWindowsPortableDeviceDatabase::~KyWindowsPortableDeviceDatabase() = default;

KyExternalFoto KyWindowsPortableDeviceDatabase::findExternalFoto(const KyExternalId &) const
{
    return {};
}

QString KyWindowsPortableDeviceDatabase::filenameHint(const KyExternalId &id, const QSize &) const
{
    return id.remoteId();
}

KyMediaFormatList KyWindowsPortableDeviceDatabase::convertableFileFormats(const KyExternalId &) const
{
    return {};
}

KyMediaFormat KyWindowsPortableDeviceDatabase::mediaFormat(const KyExternalId &) const
{
    return KyMediaFormat(MEDIA_FORMAT_UNKNOWN);
}

KyFotoRetrieverInterface *KyWindowsPortableDeviceDatabase::createRetrieverInterface(const KyExternalId &) const
{
    return nullptr;
}

bool KyWindowsPortableDeviceDatabase::canHandle(const QUrl &url) const
{
    return url.scheme() == KyFotoDatabaseType(FOTO_DATABASE_WPD).encode();
}

KyExternalService KyWindowsPortableDeviceDatabase::service() const
{
    return KyExternalService(KyFotoDatabaseType(FOTO_DATABASE_WPD).displayName());
}
