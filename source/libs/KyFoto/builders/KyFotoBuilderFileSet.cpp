#include "KyFotoBuilderFileSet.h"

#include "KyFotoListRegistry.h"

KyFotoBuilderFileSet::~KyFotoBuilderFileSet() = default;

KyFotoList KyFotoBuilderFileSet::buildFotos(const QUrl &url) const
{
    if (!canHandle(url))
        return {};
    return KyFotoListRegistry::instance()->fotoList(url.path(QUrl::FullyDecoded));
}

bool KyFotoBuilderFileSet::canHandle(const QUrl &url) const
{
    return url.scheme() == QLatin1String("fotoset");
}

QString KyFotoBuilderFileSet::createAlbumName(const QUrl &) const
{
    return {};
}

KyFotoSourceNode KyFotoBuilderFileSet::findBestMatchingSource(const KyFotoList &) const
{
    return {};
}

KyFotoSourceNode KyFotoBuilderFileSet::findBiggestMatchingSource(const KyFoto &) const
{
    return {};
}

bool KyFotoBuilderFileSet::isAvailable(const KyFoto &) const
{
    return true;
}
