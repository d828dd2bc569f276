#include "KyExternalDatabase.h"

#include "KyFoto.h"
#include "KyFotoKeyExternalService.h"

#include <QUrl>

KyExternalDatabase::~KyExternalDatabase() = default;

bool KyExternalDatabase::canHandle(const QUrl &) const
{
    return false;
}

KyFoto KyExternalDatabase::createFoto(const KyExternalId &id) const
{
    return KyFoto(KyFotoKeyExternalService(this, id));
}

KyFoto KyExternalDatabase::createProjectFoto(const KyExternalId &id) const
{
    return KyFoto(KyFotoKeyExternalService(this, id));
}

QList<KyFoto> KyExternalDatabase::fotosInAlbum(const KyExternalId &) const
{
    return {};
}

QString KyExternalDatabase::albumName(const KyExternalId &) const
{
    return {};
}

QString KyExternalDatabase::albumSortName(const KyExternalId &album) const
{
    return albumName(album);
}

KyExternalId KyExternalDatabase::findMostImportantPlaceFor(const KyExternalIdList &, const KyExternalAlbumType &,
                                                           int *count) const
{
    if (count)
        *count = 0;
    return {};
}

KyExternalId KyExternalDatabase::findBiggestRegularAlbumWithFoto(const KyExternalId &) const
{
    return {};
}

bool KyExternalDatabase::existsForDatabase(const KyFoto &) const
{
    return false;
}

KyExternalAlbum KyExternalDatabase::findAlbum(const KyExternalId &) const
{
    return {};
}

KyExternalService KyExternalDatabase::service() const
{
    return {};
}
