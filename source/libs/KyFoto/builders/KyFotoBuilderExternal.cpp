#include "KyFotoBuilderExternal.h"

#include "KyExternalAlbumType.h"
#include "KyExternalDatabase.h"

KyFotoBuilderExternal::KyFotoBuilderExternal(KyExternalDatabase *database)
    : m_database(database)
{
}

KyFotoBuilderExternal::~KyFotoBuilderExternal() = default;

KyFotoList KyFotoBuilderExternal::buildFotos(const QUrl &url) const
{
    if (!canHandle(url))
        return {};
    const KyExternalId target(url);
    if (target.isFoto())
        return {m_database->createFoto(target)};
    if (target.isProjectFoto())
        return {m_database->createProjectFoto(target)};
    return m_database->fotosInAlbum(target);
}

bool KyFotoBuilderExternal::canHandle(const QUrl &url) const
{
    return m_database && m_database->canHandle(url);
}

QString KyFotoBuilderExternal::createAlbumName(const QUrl &url) const
{
    return canHandle(url) ? m_database->albumName(KyExternalId(url)) : QString();
}

QString KyFotoBuilderExternal::createAlbumSortName(const QUrl &url) const
{
    return canHandle(url) ? m_database->albumSortName(KyExternalId(url)) : QString();
}

KyFotoSourceNode KyFotoBuilderExternal::findBestMatchingSource(const KyFotoList &fotos) const
{
    if (!m_database)
        return {};
    const KyExternalIdList ids = convertFotoListToIdList(fotos);
    KyExternalAlbumType collections(EXTERNAL_ALBUM_TYPE_ALBUM);
    collections |= EXTERNAL_ALBUM_TYPE_FACE;
    collections |= EXTERNAL_ALBUM_TYPE_EVENT;
    KyExternalAlbumType periods(EXTERNAL_ALBUM_TYPE_MONTH);
    periods |= EXTERNAL_ALBUM_TYPE_YEAR;
    periods |= EXTERNAL_ALBUM_TYPE_LOCATIONS;
    const KyExternalAlbumType rankings[] = {collections, periods};
    for (const KyExternalAlbumType &types : rankings) {
        int count = 0;
        const KyExternalId place = m_database->findMostImportantPlaceFor(ids, types, &count);
        if (count > 0)
            return KyFotoSourceNode(place);
    }
    return {};
}

KyFotoSourceNode KyFotoBuilderExternal::findBiggestMatchingSource(const KyFoto &foto) const
{
    if (!canHandleFoto(foto))
        return {};
    return KyFotoSourceNode(m_database->findBiggestRegularAlbumWithFoto(id(foto)));
}

bool KyFotoBuilderExternal::isAvailable(const KyFoto &foto) const
{
    return m_database && m_database->existsForDatabase(foto);
}

KyExternalId KyFotoBuilderExternal::id(const KyFoto &foto) const
{
    return KyExternalId(foto.url());
}

KyExternalIdList KyFotoBuilderExternal::convertFotoListToIdList(const KyFotoList &fotos) const
{
    KyExternalIdList ids;
    for (const KyFoto &foto : reduceListToHandleable(fotos))
        ids << id(foto);
    return ids;
}
