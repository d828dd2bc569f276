#pragma once

#include "KyFotoList.h"
#include "KyFotoSourceNode.h"
#include "kyfoto_export.h"

#include <QList>
#include <QObject>

// One kind of photo URL: turns such URLs into photos and answers the
// questions that depend on the kind of URL.
class KYFOTO_EXPORT KyFotoBuilderAbstract : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~KyFotoBuilderAbstract() override;

    virtual KyFotoList buildFotos(const QUrl &url) const = 0;
    virtual KyFotoList buildFotosRecursively(const KyFotoSourceNode &node) const;
    // A builder without sub-sources warns and gives none.
    virtual QList<KyFotoSourceNode> buildSourceNodes(const KyFotoSourceNode &node, bool recursive) const;
    virtual bool canHandle(const QUrl &url) const = 0;
    virtual QString createAlbumName(const QUrl &url) const = 0;
    virtual QString createAlbumSortName(const QUrl &url) const;
    virtual QString createConcatenatedAlbumName(const QUrl &first, const QUrl &second) const;
    virtual KyFotoSourceNode findBestMatchingSource(const KyFotoList &fotos) const = 0;
    virtual KyFotoSourceNode findBiggestMatchingSource(const KyFoto &foto) const = 0;
    virtual int countHandleableFotos(const KyFotoList &fotos) const;
    virtual bool isAvailable(const KyFoto &foto) const;

    bool canHandleFoto(const KyFoto &foto) const;

protected:
    // In their order.
    KyFotoList reduceListToHandleable(const KyFotoList &fotos) const;
};
