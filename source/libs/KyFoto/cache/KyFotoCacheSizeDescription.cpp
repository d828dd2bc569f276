#include "KyFotoCacheSizeDescription.h"

const KyFotoCacheSizeDescription FOTO_CACHE_SIZE_160(160);
const KyFotoCacheSizeDescription FOTO_CACHE_SIZE_500(500);
const KyFotoCacheSizeDescription FOTO_CACHE_SIZE_1000(1000);
const KyFotoCacheSizeDescription FOTO_CACHE_SIZE_2000(2000);
const KyFotoCacheSizeDescription FOTO_CACHE_SIZE_FULL;

KyFotoCacheSizeDescription::KyFotoCacheSizeDescription() = default;

KyFotoCacheSizeDescription::KyFotoCacheSizeDescription(int n)
    : QSize(n, n)
{
}

KyFotoCacheSizeDescription::KyFotoCacheSizeDescription(const QSize &size)
    : QSize(size)
{
}

KyFotoCacheSizeDescription::KyFotoCacheSizeDescription(const KyFotoCacheSizeDescription &other) = default;

KyFotoCacheSizeDescription &KyFotoCacheSizeDescription::operator=(const KyFotoCacheSizeDescription &other) = default;

KyFotoCacheSizeDescription::~KyFotoCacheSizeDescription() = default;

bool KyFotoCacheSizeDescription::contains(const QSize &size) const
{
    return width() >= size.width() && height() >= size.height();
}

bool KyFotoCacheSizeDescription::contains(const QRect &rect) const
{
    return QRect(QPoint(0, 0), QSize(*this)).contains(rect);
}

QList<KyFotoCacheSizeDescription> KyFotoCacheSizeDescription::limitedCacheSizesSorted()
{
    // Built here rather than from the constants, which other libraries'
    // static initialisers might see before this library sets them.
    return {KyFotoCacheSizeDescription(160), KyFotoCacheSizeDescription(500), KyFotoCacheSizeDescription(1000),
            KyFotoCacheSizeDescription(2000)};
}

KyFotoCacheSizeDescription KyFotoCacheSizeDescription::findSmallestFittingCacheSize(const QSize &wanted,
                                                                                      bool allowFull)
{
    const QList<KyFotoCacheSizeDescription> limited = limitedCacheSizesSorted();
    for (const KyFotoCacheSizeDescription &size : limited) {
        if (size.contains(wanted))
            return size;
    }
    return allowFull ? KyFotoCacheSizeDescription() : limited.last();
}

QList<KyFotoCacheSizeDescription>
KyFotoCacheSizeDescription::findSortedFallbackSizeDescriptions(const KyFotoCacheSizeDescription &asked)
{
    const KyFotoCacheSizeDescription s160(160);
    const KyFotoCacheSizeDescription s500(500);
    const KyFotoCacheSizeDescription s1000(1000);
    const KyFotoCacheSizeDescription s2000(2000);
    const KyFotoCacheSizeDescription full;
    const QSize size(asked);
    if (size == s160)
        return {s500, s1000, s2000, full};
    if (size == s500)
        return {s1000, s160, s2000, full};
    if (size == s1000)
        return {s500, full, s2000, s160};
    if (size == s2000)
        return {s1000, full, s500, s160};
    return {s2000, s1000, s500, s160};
}
