#include "KyFuzzEntries.h"

#include "KyFotoBuilder.h"
#include "KyFotoBuilderVideoStrip.h"

#include <QMimeData>
#include <QUrl>

// Dropped photos arrive as a URI list, one URL a line; every URL goes
// through the photo builders as a drop hands it on.
int kyFuzzFotoBuilderUrls(const uint8_t *data, size_t size)
{
    QMimeData dropped;
    dropped.setData(QStringLiteral("text/uri-list"),
                    QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    KyFotoBuilder *registry = KyFotoBuilder::instance();
    const QList<QUrl> urls = dropped.urls();
    for (const QUrl &url : urls.mid(0, 16)) {
        QString configuration;
        QUrl video;
        KyFotoBuilderVideoStrip::splitUrl(url, &configuration, &video);
        if (!registry->canHandle(url))
            continue;
        const KyFotoList fotos = registry->buildFotos(url);
        registry->createAlbumName(url);
        registry->createAlbumSortName(url);
        registry->findBestMatchingSource(fotos);
        for (const KyFoto &foto : fotos.mid(0, 4))
            registry->isAvailable(foto);
    }
    return 0;
}
