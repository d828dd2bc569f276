#pragma once

#include "KyFotoBuilderAbstract.h"

// Named photo lists: "fotoset" URLs whose path is the list's name.
class KYFOTO_EXPORT KyFotoBuilderFileSet : public KyFotoBuilderAbstract
{
    Q_OBJECT

public:
    using KyFotoBuilderAbstract::KyFotoBuilderAbstract;
    ~KyFotoBuilderFileSet() override;

    // A name that is a path rather than a plain name gives nothing.
    KyFotoList buildFotos(const QUrl &url) const override;
    bool canHandle(const QUrl &url) const override;
    QString createAlbumName(const QUrl &url) const override;
    KyFotoSourceNode findBestMatchingSource(const KyFotoList &fotos) const override;
    KyFotoSourceNode findBiggestMatchingSource(const KyFoto &foto) const override;
    bool isAvailable(const KyFoto &foto) const override;
};
