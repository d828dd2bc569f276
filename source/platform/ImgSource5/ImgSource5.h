#pragma once

#include "imgsource5_export.h"

#include <QtGlobal>

// Stand-in for the closed imaging library the image loader imports: still
// pictures from memory, the file type guessed from the content, 24-bit RGB
// output and a resampler. The readers are Qt's image plug-ins, but each read
// call names its one format and never lets Qt pick a plug-in from the
// content: the plug-ins installed on a machine include some that start an
// outside interpreter (PostScript through Ghostscript), and none of those may
// ever see a user's file.
//
// Calling convention as the library's: a source is opened over memory the
// caller keeps alive until the source is closed; a read returns a block of
// width * height * 3 bytes (rows top first, each pixel red, green, blue,
// no row padding) that the caller frees with GlobalFree, or null.
//
// Every call may run on any thread at the same time as others, each on its
// own source; the library keeps no state between calls.
namespace ImgSource5 {

struct IS5Source;
using HISSRC = IS5Source *;
using HGLOBAL = void *;

// File types as _is5_GuessFileType reports them. Numbers not listed here
// (PhotoCD among them: no reader exists for it on this platform) are never
// reported; 0 means the content matches none of the readers.
enum : quint32 {
    IS5_TYPE_UNKNOWN = 0,
    IS5_TYPE_BMP = 1,
    IS5_TYPE_JPG = 3,
    IS5_TYPE_PNG = 4,
    IS5_TYPE_PCX = 5,
    IS5_TYPE_TIFF = 6,
    IS5_TYPE_PSD = 10,
    IS5_TYPE_TGA = 14,
};

// Seek origins.
enum : quint32 { IS5_SEEK_SET = 0, IS5_SEEK_CUR = 1, IS5_SEEK_END = 2 };

// Resampler arguments: 3 bytes per pixel, filter 16 (cubic convolution,
// Catmull-Rom), filter radius 20 tenths of a source pixel, widened by the
// reduction factor when shrinking so every source pixel contributes.
enum : quint32 { IS5_RESIZE_FILTER_CUBIC = 16, IS5_RESIZE_RADIUS_CUBIC = 20 };

// A picture with more pixels than this is refused before it is decoded
// unless the source is given another limit.
constexpr quint64 IS5_DEFAULT_MAX_PIXELS = quint64(128) * 1024 * 1024;

// Null when the buffer is null or empty.
IMGSOURCE5_EXPORT HISSRC _is5_OpenMemorySource(const uchar *buffer, quint32 length);
IMGSOURCE5_EXPORT void _is5_CloseSource(HISSRC source);

// The largest picture, in decoded pixels, that the reads of this source
// accept; checked from the file header before any pixel is decoded.
IMGSOURCE5_EXPORT void _is5_SetSourceMaxPixels(HISSRC source, quint64 maxPixels);
// The size the caller will resample to. A reader that can decode at reduced
// size (JPEG scales in the DCT) delivers the picture fitted into it, never
// smaller and never larger than stored; the pixel limit then applies to
// that size. Other readers ignore it. 0 x 0 (the start) means full size.
IMGSOURCE5_EXPORT void _is5_SetSourceScaleHint(HISSRC source, quint32 width, quint32 height);

// Reads from the current position and moves it; see the type numbers above.
IMGSOURCE5_EXPORT quint32 _is5_GuessFileType(HISSRC source);
// False (position unchanged) when the target lies outside the data.
IMGSOURCE5_EXPORT bool _is5_Seek(HISSRC source, qint64 offset, quint32 origin);

// Width and height of the picture at the current position, from its header
// alone; false when the content is none of the readers' formats.
IMGSOURCE5_EXPORT bool _is5_GetImageDims(HISSRC source, quint32 *width, quint32 *height);

// The readers: each takes the picture at the current position in its one
// format and only 24 bits per pixel. The palette, when given, is 256 entries
// of blue, green, red, 0; a 24-bit read leaves it untouched. Flags must be 0.
IMGSOURCE5_EXPORT HGLOBAL _is5_ReadBMP(HISSRC source, quint32 *width, quint32 *height, quint32 bitsPerPixel,
                                       uchar *palette, quint32 flags);
IMGSOURCE5_EXPORT HGLOBAL _is5_ReadJPG(HISSRC source, quint32 *width, quint32 *height, quint32 bitsPerPixel,
                                       quint32 flags);
IMGSOURCE5_EXPORT HGLOBAL _is5_ReadPNG(HISSRC source, quint32 *width, quint32 *height, quint32 bitsPerPixel,
                                       uchar *palette, quint32 flags);
IMGSOURCE5_EXPORT HGLOBAL _is5_ReadPCX(HISSRC source, quint32 *width, quint32 *height, quint32 bitsPerPixel,
                                       uchar *palette, quint32 flags);
// page: the index of the picture in a multi-page file.
IMGSOURCE5_EXPORT HGLOBAL _is5_ReadTIFF(HISSRC source, quint32 *width, quint32 *height, quint32 bitsPerPixel,
                                        uchar *palette, quint32 page, quint32 flags);
IMGSOURCE5_EXPORT HGLOBAL _is5_ReadPSD(HISSRC source, quint32 *width, quint32 *height, quint32 bitsPerPixel,
                                       uchar *palette, quint32 flags);
IMGSOURCE5_EXPORT HGLOBAL _is5_ReadTGA(HISSRC source, quint32 *width, quint32 *height, quint32 bitsPerPixel,
                                       uchar *palette, quint32 flags);

// Resamples a block of bytesPerPixel-byte pixels (3 or 4; every channel
// filtered alike) into the target block. Non-zero on success; zero for
// arguments it does not take (unknown filter, a stride shorter than a row,
// an empty size), with the target untouched.
IMGSOURCE5_EXPORT quint32 _is5_ResizeImage(const uchar *source, quint32 sourceWidth, quint32 sourceHeight,
                                           quint32 sourceRowStride, uchar *target, quint32 targetWidth,
                                           quint32 targetHeight, quint32 targetRowStride, quint32 bytesPerPixel,
                                           quint32 filter, quint32 radiusTenths);

// Frees a block the readers returned, or one the caller allocated with
// GlobalAlloc for the resampler's target; null is ignored.
IMGSOURCE5_EXPORT HGLOBAL GlobalAlloc(size_t bytes);
IMGSOURCE5_EXPORT HGLOBAL GlobalFree(HGLOBAL block);

} // namespace ImgSource5
