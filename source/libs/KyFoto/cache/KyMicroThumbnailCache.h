#pragma once

#include "KyFoto.h"
#include "KySingleton.h"
#include "kyfoto_export.h"

#include <QCache>
#include <QImage>
#include <QMutex>

// Tiny square images of photos for colour and similarity computations (a
// photo's predominant colour from 3 x 3 pixels, similarity on a grid), made
// once per photo from its thumbnail. One image per photo: asking for another
// size replaces it. The images are bounded by their bytes, the least
// recently used dropped first.
//
// The mutex is held only to look up and to store: two threads may make the
// image of one photo at once, and the later one is kept.
class KYFOTO_EXPORT KyMicroThumbnailCache : public KySingleton<KyMicroThumbnailCache>
{
    friend class KySingleton<KyMicroThumbnailCache>;

public:
    // Bytes of pixels and bookkeeping after construction.
    static constexpr int defaultMaximumCacheSize = 16 << 20;

    virtual ~KyMicroThumbnailCache();

    // size x size pixels of the whole thumbnail, squeezed, not cropped; a
    // null image when the photo has no thumbnail, which is asked for again
    // next time.
    QImage microThumb(const KyFoto &foto, int size);

    int maximumCacheSize() const;
    // Drops the least recently used down to the new maximum.
    void setMaximumCacheSize(int bytes);
    int currentCacheSize() const;

protected:
    KyMicroThumbnailCache();

    // The photo's thumbnail class picture, loaded in this thread; null when
    // there is only a placeholder.
    virtual QImage thumbnail(const KyFoto &foto) const;

private:
    static int cost(const QImage &image);

    mutable QMutex m_lock;
    QCache<KyFoto, QImage> m_images;
};
