#pragma once

#include "KySingleton.h"
#include "kymodel_export.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QSize>

class KyAreaAbstract;

// Finished images of areas, so that the editor view does not render an area
// anew on every repaint. Keyed by area, pixel size and whether the image
// shows the spot-colour layer; bounded by the pixel memory it holds, the
// least recently used images going first. Any thread may ask.
class KYMODEL_EXPORT KyGraphicsItemCache : public KySingleton<KyGraphicsItemCache>
{
    friend class KySingleton<KyGraphicsItemCache>;

public:
    // A null image when nothing is cached under the key.
    QImage image(const KyAreaAbstract *area, const QSize &size, bool spotColorAware) const;
    void insert(const KyAreaAbstract *area, const QSize &size, bool spotColorAware, const QImage &image);
    // Every image of the area.
    void remove(const KyAreaAbstract *area);
    void clearCache();
    int count() const;

    // In kilobytes of pixel data.
    int maxCostKb() const;
    void setMaxCostKb(int kilobytes);

protected:
    KyGraphicsItemCache();

private:
    struct Key
    {
        const KyAreaAbstract *area;
        QSize size;
        bool spotColorAware;
        bool operator==(const Key &other) const
        {
            return area == other.area && size == other.size && spotColorAware == other.spotColorAware;
        }
    };
    friend uint qHash(const Key &key, uint seed = 0) noexcept
    {
        return ::qHash(quintptr(key.area), seed) ^ ::qHash(key.size.width() * 31 + key.size.height())
            ^ uint(key.spotColorAware);
    }

    mutable QMutex m_mutex;
    QCache<Key, QImage> m_images;
};
