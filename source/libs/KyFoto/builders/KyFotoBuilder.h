#pragma once

#include "KyFotoBuilderAbstract.h"
#include "KySingleton.h"

#include <QFuture>
#include <QList>

class KyExternalDatabase;
class QMutex;

// Turns any photo URL into photos by asking its handlers in order; the first
// that takes a URL answers for it. Other libraries add their handlers during
// start-up, before any build runs in parallel.
class KYFOTO_EXPORT KyFotoBuilder : public KyFotoBuilderAbstract, public KySingleton<KyFotoBuilder>
{
    Q_OBJECT
    friend class KySingleton<KyFotoBuilder>;

public:
    ~KyFotoBuilder() override;

    // The registry owns the handler from then on.
    void addBuilder(KyFotoBuilderAbstract *builder);
    // A builder over the store, which stays owned by whoever added it.
    void addBuilder(KyExternalDatabase *database);

    KyFotoList buildFotos(const QUrl &url) const override;
    // Built on Qt's global pool, one such build at a time.
    QFuture<KyFotoList> buildFotosFuture(const QUrl &url) const;
    KyFotoList buildFotosRecursively(const KyFotoSourceNode &node) const override;
    QList<KyFotoSourceNode> buildSourceNodes(const KyFotoSourceNode &node, bool recursive) const override;
    bool canHandle(const QUrl &url) const override;
    QString createAlbumName(const QUrl &url) const override;
    QString createAlbumSortName(const QUrl &url) const override;
    QString createConcatenatedAlbumName(const QUrl &first, const QUrl &second) const override;
    KyFotoSourceNode findBestMatchingSource(const KyFotoList &fotos) const override;
    KyFotoSourceNode findBiggestMatchingSource(const KyFoto &foto) const override;
    bool isAvailable(const KyFoto &foto) const override;
    // The node itself when it holds the photo, else the best source of the photo.
    virtual KyFotoSourceNode findBestMatchingSource(const KyFotoSourceNode &node, const KyFoto &foto) const;

    // The photos of the biggest source that holds the photo.
    KyFotoList buildListOfComparableFotos(const KyFoto &foto) const;
    KyFotoList buildListOfComparableFotos(const QString &path) const;

    // The best source's name without dates, or with them when nothing else is left.
    QString createAutoTitle(const KyFotoList &fotos) const;
    QString createAutoTitle(const KyFotoSourceNode &first, const KyFotoSourceNode &second) const;
    QString createAutoTitle(const KyFotoSourceNode &node, const KyFoto &foto) const;

    void setSearchResult(const KyFotoList &theFotos);

signals:
    void changeSearchResult(const KyFotoList &theFotos);

protected:
    KyFotoBuilder();

    // Most photos accepted wins, the earlier handler on a tie; none when no
    // handler accepts any photo.
    KyFotoBuilderAbstract *bestMatchingHandler(const KyFotoList &fotos) const;
    KyFotoBuilderAbstract *findMatchingHandler(const KyFoto &foto) const;
    KyFotoBuilderAbstract *createFotoBuilderSearchResult();

private:
    KyFotoBuilderAbstract *findHandler(const QUrl &url) const;

    QList<KyFotoBuilderAbstract *> m_builders;
    KyFotoBuilderAbstract *m_searchResultBuilder = nullptr;
    QMutex *m_mutex = nullptr;
};
