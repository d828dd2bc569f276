#include "KyMicroThumbnailCache.h"

#include "KyCachingOption.h"
#include "KyDrawable.h"
#include "KyFotoCacheManager.h"

#include <QMutexLocker>

#include <algorithm>
#include <limits>

namespace {

// What QCache and QImage keep beside the pixels of one small image.
constexpr int kyMicroThumbnailOverhead = 160;

} // namespace

KyMicroThumbnailCache::KyMicroThumbnailCache()
    : m_images(defaultMaximumCacheSize)
{
}

KyMicroThumbnailCache::~KyMicroThumbnailCache() = default;

QImage KyMicroThumbnailCache::microThumb(const KyFoto &foto, int size)
{
    if (size < 1)
        return QImage();
    {
        QMutexLocker locker(&m_lock);
        if (const QImage *stored = m_images.object(foto)) {
            if (!stored->isNull() && stored->width() == size)
                return *stored;
        }
    }
    const QImage source = thumbnail(foto);
    if (source.isNull())
        return QImage();
    const QImage made = source.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QMutexLocker locker(&m_lock);
    m_images.insert(foto, new QImage(made), cost(made));
    return made;
}

int KyMicroThumbnailCache::maximumCacheSize() const
{
    QMutexLocker locker(&m_lock);
    return m_images.maxCost();
}

void KyMicroThumbnailCache::setMaximumCacheSize(int bytes)
{
    QMutexLocker locker(&m_lock);
    m_images.setMaxCost(std::max(0, bytes));
}

int KyMicroThumbnailCache::currentCacheSize() const
{
    QMutexLocker locker(&m_lock);
    return m_images.totalCost();
}

QImage KyMicroThumbnailCache::thumbnail(const KyFoto &foto) const
{
    const KyDrawable drawable = KyFotoCacheManager::instance()->drawable(
        foto, QSize(160, 160), BACKGROUND_JOB_PRIORITY_IMMEDIATE,
        KyCachingOption(CACHING_OPTION_USE_CACHE | CACHING_OPTION_FOLLOW_COPIES | CACHING_OPTION_ALLOW_ALTERNATIVE));
    // A sand glass or a broken photo's card says nothing of the photo's
    // colours.
    if (drawable.isNull() || drawable.isPlaceholder())
        return QImage();
    return drawable.image();
}

int KyMicroThumbnailCache::cost(const QImage &image)
{
    const qsizetype bytes = image.sizeInBytes() + kyMicroThumbnailOverhead;
    return int(std::min<qsizetype>(bytes, std::numeric_limits<int>::max()));
}
