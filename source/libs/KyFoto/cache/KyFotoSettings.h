#pragma once

#include "kyfoto_export.h"

#include <QtGlobal>

// The photo library's settings. So far only the drawable cache's ceiling.
class KYFOTO_EXPORT KyFotoSettings
{
public:
    KyFotoSettings() = delete;

    // The drawable cache's maximum in MiB, worked out once per process from
    // the memory this process may use (maxCacheSizeForMemory).
    static int maxCacheSize();
    // The memory less 1 GiB, but never below a quarter of the memory nor
    // below 64 MiB, so small machines and tight control groups still cache;
    // and never above what the cache's KiB count (an int) can hold.
    static int maxCacheSizeForMemory(quint64 installedKiB);

    static constexpr int MinimumCacheSizeMiB = 64;
};
