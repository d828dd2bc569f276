#pragma once

// Options of a drawable request, a bit set.
enum KyImageOption {
    IMAGE_OPTION_NONE = 0,
    // Take the embedded Exif thumbnail whatever size and format were asked
    // for; thumbnail extraction may then crop one of another aspect ratio.
    IMAGE_OPTION_EXIF_THUMBNAIL = 1
};
