#include "KyFuzzEntries.h"

#include "KyFotoList.h"
#include "KyFotoMimeData.h"

#include <QMimeData>

// A drop from another program in the photo app's format: the bytes are its
// payload. The URLs become photos without asking the builders, which would
// read whatever folders the URLs name.
int kyFuzzFotoDragData(const uint8_t *data, size_t size)
{
    QMimeData drop;
    drop.setData(KyFotoMimeData::MIME_TYPE_KY_APPLE_PHOTOS,
                 QByteArray(reinterpret_cast<const char *>(data), int(size)));
    const QList<QUrl> urls = KyFotoMimeData::carefulUrls(&drop);
    const KyFotoList fotos = KyFotoList::urlsDoNotHaveToExist(urls);
    fotos.toUrlStringList();
    KyFotoList::couldDecode(&drop);
    return 0;
}
