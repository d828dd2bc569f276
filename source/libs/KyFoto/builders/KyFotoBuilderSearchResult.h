#pragma once

#include "KyFotoBuilderAbstract.h"

#include <QMutex>

// The last search result, under the URL "search:findSimilar".
class KYFOTO_EXPORT KyFotoBuilderSearchResult : public KyFotoBuilderAbstract
{
    Q_OBJECT

public:
    using KyFotoBuilderAbstract::KyFotoBuilderAbstract;
    ~KyFotoBuilderSearchResult() override;

    KyFotoList buildFotos(const QUrl &url) const override;
    bool canHandle(const QUrl &url) const override;
    QString createAlbumName(const QUrl &url) const override;
    KyFotoSourceNode findBestMatchingSource(const KyFotoList &fotos) const override;
    KyFotoSourceNode findBiggestMatchingSource(const KyFoto &foto) const override;
    bool isAvailable(const KyFoto &foto) const override;

public slots:
    void setSearchResult(const KyFotoList &theFotos);

private:
    // Builds run on the thread pool while the GUI sets a new result.
    mutable QMutex m_mutex;
    KyFotoList m_searchResult;
};
