#pragma once

#include <QtGlobal>

// Whether a photo's file exists yet. A copy or a converted video is written
// in the background; until then the photo exists only as a promise.
enum KyFotoManifestationStatus : qint32 {
    // To be produced, production has not started; also the answer for the
    // invalid photo.
    MANIFESTATION_NONE = 0,
    MANIFESTATION_WAITING = 1,
    MANIFESTATION_DONE = 2,
    // The produced file was not found, or production gave up.
    MANIFESTATION_FAILED = 4,
};
