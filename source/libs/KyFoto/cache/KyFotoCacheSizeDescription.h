#pragma once

#include "kyfoto_export.h"

#include <QList>
#include <QRect>
#include <QSize>

// A size class of cached drawables: the square a cached bitmap fits into
// with its aspect ratio kept, or the photo's own resolution (the invalid
// size -1 x -1). Being a QSize, it compares as one; a description built from
// an arbitrary QSize keeps that size and names no class.
class KYFOTO_EXPORT KyFotoCacheSizeDescription : public QSize
{
public:
    // The full-resolution class.
    KyFotoCacheSizeDescription();
    // n x n.
    explicit KyFotoCacheSizeDescription(int n);
    // Exactly that size, not snapped to a class.
    KyFotoCacheSizeDescription(const QSize &size);
    KyFotoCacheSizeDescription(const KyFotoCacheSizeDescription &other);
    KyFotoCacheSizeDescription &operator=(const KyFotoCacheSizeDescription &other);
    virtual ~KyFotoCacheSizeDescription();

    // Whether the size fits: both sides at most this class's sides.
    bool contains(const QSize &size) const;
    // Whether the rectangle lies within (0, 0) and this class's size, edges
    // included.
    bool contains(const QRect &rect) const;

    // 160, 500, 1000, 2000.
    static QList<KyFotoCacheSizeDescription> limitedCacheSizesSorted();
    // The smallest limited class that holds the wanted size on both sides;
    // when none does, the full class if allowFull, else the 2000 class.
    static KyFotoCacheSizeDescription findSmallestFittingCacheSize(const QSize &wanted, bool allowFull);
    // The other four classes in the order a cache tries them when the asked
    // class is missing: nearest useful first. A size that is no class (or the
    // full class) falls back from the largest limited class down.
    static QList<KyFotoCacheSizeDescription> findSortedFallbackSizeDescriptions(const KyFotoCacheSizeDescription &asked);
};

// The size classes; each library sees the one definition.
extern KYFOTO_EXPORT const KyFotoCacheSizeDescription FOTO_CACHE_SIZE_160;
extern KYFOTO_EXPORT const KyFotoCacheSizeDescription FOTO_CACHE_SIZE_500;
extern KYFOTO_EXPORT const KyFotoCacheSizeDescription FOTO_CACHE_SIZE_1000;
extern KYFOTO_EXPORT const KyFotoCacheSizeDescription FOTO_CACHE_SIZE_2000;
extern KYFOTO_EXPORT const KyFotoCacheSizeDescription FOTO_CACHE_SIZE_FULL;
