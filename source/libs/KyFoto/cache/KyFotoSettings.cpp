#include "KyFotoSettings.h"

#include "KyPlatformIndependent.h"

#include <algorithm>
#include <limits>

int KyFotoSettings::maxCacheSize()
{
    static const int ceiling = maxCacheSizeForMemory(KyPlatformIndependent::instance()->installedMemoryKiB());
    return ceiling;
}

int KyFotoSettings::maxCacheSizeForMemory(quint64 installedKiB)
{
    const quint64 memoryMiB = installedKiB / 1024;
    const quint64 lessOneGiB = memoryMiB > 1024 ? memoryMiB - 1024 : 0;
    const quint64 wanted = std::max(lessOneGiB, memoryMiB / 4);
    const quint64 highest = quint64(std::numeric_limits<int>::max()) >> 10;
    return int(std::min(std::max(wanted, quint64(MinimumCacheSizeMiB)), highest));
}
