#include "KyGraphicsItemCache.h"

#include <QMutexLocker>

namespace {
// Enough for a few hundred screen-sized area images.
constexpr int DefaultItemCacheKb = 256 * 1024;
}

KyGraphicsItemCache::KyGraphicsItemCache()
    : m_images(DefaultItemCacheKb)
{
}

QImage KyGraphicsItemCache::image(const KyAreaAbstract *area, const QSize &size, bool spotColorAware) const
{
    QMutexLocker locker(&m_mutex);
    const QImage *found = m_images.object(Key{area, size, spotColorAware});
    return found ? *found : QImage();
}

void KyGraphicsItemCache::insert(const KyAreaAbstract *area, const QSize &size, bool spotColorAware,
                                 const QImage &image)
{
    if (!area || image.isNull())
        return;
    // At least one so that many tiny images still count.
    const int costKb = int(qMax<qint64>(1, image.sizeInBytes() / 1024));
    QMutexLocker locker(&m_mutex);
    m_images.insert(Key{area, size, spotColorAware}, new QImage(image), costKb);
}

void KyGraphicsItemCache::remove(const KyAreaAbstract *area)
{
    QMutexLocker locker(&m_mutex);
    const QList<Key> keys = m_images.keys();
    for (const Key &key : keys) {
        if (key.area == area)
            m_images.remove(key);
    }
}

void KyGraphicsItemCache::clearCache()
{
    QMutexLocker locker(&m_mutex);
    m_images.clear();
}

int KyGraphicsItemCache::count() const
{
    QMutexLocker locker(&m_mutex);
    return m_images.count();
}

int KyGraphicsItemCache::maxCostKb() const
{
    QMutexLocker locker(&m_mutex);
    return m_images.maxCost();
}

void KyGraphicsItemCache::setMaxCostKb(int kilobytes)
{
    QMutexLocker locker(&m_mutex);
    m_images.setMaxCost(qMax(0, kilobytes));
}
