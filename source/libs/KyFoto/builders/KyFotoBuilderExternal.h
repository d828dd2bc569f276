#pragma once

#include "KyExternalId.h"
#include "KyFotoBuilderAbstract.h"

class KyExternalDatabase;

// The photos and albums of one outside store.
class KYFOTO_EXPORT KyFotoBuilderExternal : public KyFotoBuilderAbstract
{
    Q_OBJECT

public:
    // The store is not owned; it outlives the builder.
    explicit KyFotoBuilderExternal(KyExternalDatabase *database);
    ~KyFotoBuilderExternal() override;

    // A photo id gives its photo, a project photo id that photo, any other
    // id the album's photos in the store's order.
    KyFotoList buildFotos(const QUrl &url) const override;
    bool canHandle(const QUrl &url) const override;
    QString createAlbumName(const QUrl &url) const override;
    QString createAlbumSortName(const QUrl &url) const override;
    // The album, face or event holding most of the photos; failing that the
    // month, year or place.
    KyFotoSourceNode findBestMatchingSource(const KyFotoList &fotos) const override;
    KyFotoSourceNode findBiggestMatchingSource(const KyFoto &foto) const override;
    bool isAvailable(const KyFoto &foto) const override;

protected:
    KyExternalDatabase *database() const { return m_database; }
    KyExternalId id(const KyFoto &foto) const;
    // Of the photos this builder accepts, in list order.
    KyExternalIdList convertFotoListToIdList(const KyFotoList &fotos) const;

private:
    KyExternalDatabase *m_database;
};
