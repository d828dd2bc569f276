#pragma once

// The orientation code of the Exif standard in which an image is stored. The
// codes from 5 on swap width and height.
enum KyImageOrientation {
    IMAGE_ORIENTATION_NONE = 0, // the image carries none: treated as upright
    IMAGE_ORIENTATION_UPRIGHT = 1,
    IMAGE_ORIENTATION_MIRRORED_HORIZONTALLY = 2,
    IMAGE_ORIENTATION_TURNED_180 = 3,
    IMAGE_ORIENTATION_MIRRORED_VERTICALLY = 4,
    IMAGE_ORIENTATION_MIRRORED_HORIZONTALLY_TURNED_270 = 5,
    IMAGE_ORIENTATION_TURNED_90 = 6,
    IMAGE_ORIENTATION_MIRRORED_HORIZONTALLY_TURNED_90 = 7,
    IMAGE_ORIENTATION_TURNED_270 = 8
};
