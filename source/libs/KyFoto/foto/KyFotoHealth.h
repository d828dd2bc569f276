#pragma once

// How a photo's bitmap fared; stored per photo and tested as bits.
enum KyFotoHealth : int {
    FOTO_HEALTH_HEALTHY = 1,
    // The photo's builder reports the photo as not available.
    FOTO_HEALTH_MISSING = 2,
    // Decoding produced a null drawable.
    FOTO_HEALTH_BROKEN = 4,
    // Cannot be produced now but may be later, e.g. not downloaded yet.
    FOTO_HEALTH_TEMPORARILY_UNAVAILABLE = 8,
};
