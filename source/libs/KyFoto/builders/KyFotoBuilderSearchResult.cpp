#include "KyFotoBuilderSearchResult.h"

#include <QMutexLocker>

KyFotoBuilderSearchResult::~KyFotoBuilderSearchResult() = default;

KyFotoList KyFotoBuilderSearchResult::buildFotos(const QUrl &url) const
{
    if (!canHandle(url) || url.path(QUrl::FullyDecoded) != QLatin1String("findSimilar"))
        return {};
    QMutexLocker locker(&m_mutex);
    return m_searchResult;
}

bool KyFotoBuilderSearchResult::canHandle(const QUrl &url) const
{
    return url.scheme() == QLatin1String("search");
}

QString KyFotoBuilderSearchResult::createAlbumName(const QUrl &) const
{
    return {};
}

KyFotoSourceNode KyFotoBuilderSearchResult::findBestMatchingSource(const KyFotoList &) const
{
    return {};
}

KyFotoSourceNode KyFotoBuilderSearchResult::findBiggestMatchingSource(const KyFoto &) const
{
    return {};
}

bool KyFotoBuilderSearchResult::isAvailable(const KyFoto &) const
{
    return true;
}

void KyFotoBuilderSearchResult::setSearchResult(const KyFotoList &theFotos)
{
    QMutexLocker locker(&m_mutex);
    m_searchResult = theFotos;
}
