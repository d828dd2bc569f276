#pragma once

// Whether a photo's data exists yet: a copy that a job still makes waits,
// and ends manifested or failed.
enum KyFotoManifestationStatus : int {
    FOTO_MANIFESTATION_NONE = 0,
    FOTO_MANIFESTATION_WAITING = 1,
    FOTO_MANIFESTATION_MANIFESTED = 2,
    FOTO_MANIFESTATION_FAILED = 4,
};
