#pragma once

#include "KyExternalAlbum.h"
#include "KyExternalAlbumType.h"
#include "KyExternalFoto.h"
#include "KyExternalId.h"
#include "KyExternalService.h"
#include "kyfoto_export.h"

#include <QList>
#include <QSize>

class KyFoto;
class KyFotoRetrieverInterface;
class KyMediaFormat;
class KyMediaFormatList;
class QUrl;

// An outside photo store. The stores themselves (online services, photo
// clouds, portable devices) derive from it in their own libraries; what a
// store does not override answers as a store that holds nothing.
class KYFOTO_EXPORT KyExternalDatabase
{
public:
    KyExternalDatabase() = default;
    KyExternalDatabase(const KyExternalDatabase &) = delete;
    KyExternalDatabase &operator=(const KyExternalDatabase &) = delete;
    virtual ~KyExternalDatabase();

    // A record with empty names for an id the store does not know.
    virtual KyExternalFoto findExternalFoto(const KyExternalId &id) const = 0;
    virtual QString filenameHint(const KyExternalId &id, const QSize &size) const = 0;
    virtual KyMediaFormatList convertableFileFormats(const KyExternalId &id) const = 0;
    virtual KyMediaFormat mediaFormat(const KyExternalId &id) const = 0;
    // The caller owns the result.
    virtual KyFotoRetrieverInterface *createRetrieverInterface(const KyExternalId &id) const = 0;

    // Whether the URL names a photo or album of this store.
    virtual bool canHandle(const QUrl &url) const;
    // The photo of the id, keyed on this store.
    virtual KyFoto createFoto(const KyExternalId &id) const;
    virtual KyFoto createProjectFoto(const KyExternalId &id) const;
    // In the store's order.
    virtual QList<KyFoto> fotosInAlbum(const KyExternalId &album) const;
    virtual QString albumName(const KyExternalId &album) const;
    virtual QString albumSortName(const KyExternalId &album) const;
    // The place among albums of the given types that holds most of the
    // photos; *count (when given) tells how many, 0 when no place was found.
    virtual KyExternalId findMostImportantPlaceFor(const KyExternalIdList &fotos, const KyExternalAlbumType &types,
                                                   int *count) const;
    virtual KyExternalId findBiggestRegularAlbumWithFoto(const KyExternalId &foto) const;
    // Whether the photo is still held by the store.
    virtual bool existsForDatabase(const KyFoto &foto) const;
    // A record with an empty name for an album the store does not know.
    virtual KyExternalAlbum findAlbum(const KyExternalId &album) const;
    virtual KyExternalService service() const;
};
