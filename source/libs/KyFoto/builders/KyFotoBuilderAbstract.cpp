#include "KyFotoBuilderAbstract.h"

#include <QtDebug>

KyFotoBuilderAbstract::~KyFotoBuilderAbstract() = default;

KyFotoList KyFotoBuilderAbstract::buildFotosRecursively(const KyFotoSourceNode &node) const
{
    return buildFotos(node.url());
}

QList<KyFotoSourceNode> KyFotoBuilderAbstract::buildSourceNodes(const KyFotoSourceNode &, bool) const
{
    qWarning() << "This method was not implemented in the derived class, defaulting to empty abstract implementation";
    return {};
}

QString KyFotoBuilderAbstract::createAlbumSortName(const QUrl &url) const
{
    return createAlbumName(url);
}

QString KyFotoBuilderAbstract::createConcatenatedAlbumName(const QUrl &, const QUrl &second) const
{
    return createAlbumName(second);
}

int KyFotoBuilderAbstract::countHandleableFotos(const KyFotoList &fotos) const
{
    int count = 0;
    for (const KyFoto &foto : fotos) {
        if (canHandle(foto.url()))
            ++count;
    }
    return count;
}

bool KyFotoBuilderAbstract::isAvailable(const KyFoto &) const
{
    return true;
}

bool KyFotoBuilderAbstract::canHandleFoto(const KyFoto &foto) const
{
    return canHandle(foto.url());
}

KyFotoList KyFotoBuilderAbstract::reduceListToHandleable(const KyFotoList &fotos) const
{
    KyFotoList handleable;
    for (const KyFoto &foto : fotos) {
        if (canHandle(foto.url()))
            handleable << foto;
    }
    return handleable;
}
