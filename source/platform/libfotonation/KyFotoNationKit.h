#pragma once

// The face-detection kit's C interface. Records carry their own size in
// their first field, so the kit can refuse a caller built against another
// layout instead of reading past its record.

#include "libfotonation_export.h"

#include <cstdint>

extern "C" {

enum FnResult : int32_t {
    FN_OK = 0,
    FN_ERROR_ARGUMENT = 1,
    FN_ERROR_UNSUPPORTED = 2,
    FN_ERROR_MODEL = 3,
    FN_ERROR_MEMORY = 4,
    FN_ERROR_INTERNAL = 5
};

// The only pixel format: three bytes per pixel in the order R, G, B.
constexpr int32_t FN_PIXEL_FORMAT_RGB24 = 6;
// Option bit asking for frontal faces, the only model the kit has; an option
// word of 0 means the same.
constexpr int32_t FN_OPTION_FRONTAL = 2;
// The kit never reports more faces than this on one image.
constexpr int32_t FN_MAX_FACES = 1000;

struct FnParameters
{
    int32_t size;         // sizeof(FnParameters), 80
    int32_t options;      // FN_OPTION_* bits, 0 for the defaults
    int32_t minFaceSize;  // smallest face side in pixels, 0 for the default 24
    int32_t reserved[17]; // 0
};

struct FnImage
{
    int32_t size;         // sizeof(FnImage), 96
    int32_t width;
    int32_t height;
    int32_t bytesPerLine;
    int32_t format;       // FN_PIXEL_FORMAT_RGB24
    int32_t reserved0;
    const uint8_t *pixels; // first pixel of the first line
    int32_t reserved[16];
};

struct FnFace
{
    int32_t x;      // pixels of the image passed to detect
    int32_t y;
    int32_t width;
    int32_t height;
    int32_t reserved[4];
};

struct FnDetector;

struct FnDetectorOperations
{
    void (*release)(FnDetector *detector);
    // Forgets the faces of the previous call; they stay readable until the
    // next detect or release. The last two arguments are reserved, 0.
    int32_t (*detect)(FnDetector *detector, const FnImage *image, intptr_t reserved1, intptr_t reserved2);
    // The face after previous, the first face for null; null after the last
    // face and for a record that is not one of this detector's.
    const FnFace *(*nextFace)(FnDetector *detector, const FnFace *previous);
};

// One detector serves one thread at a time.
struct FnDetector
{
    const FnDetectorOperations *operations;
};

// allocator must be null (the kit's own heap). On success *detector holds a
// new detector and FN_OK is returned; on failure *detector is null.
LIBFOTONATION_EXPORT int32_t fnCreateDetector(void *allocator, const FnParameters *parameters,
                                              FnDetector **detector);

} // extern "C"

static_assert(sizeof(FnParameters) == 80, "the parameter record is 80 bytes");
static_assert(sizeof(FnImage) == 96, "the image descriptor is 96 bytes");
