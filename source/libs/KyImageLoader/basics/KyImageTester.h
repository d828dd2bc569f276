#pragma once

#include "kyimageloader_export.h"

class QImage;

// Whether a decoded bitmap really uses transparency: formats that can hold
// alpha are mostly decoded from fully opaque photos, and the answer decides
// between saving as PNG and as JPEG.
class KYIMAGELOADER_EXPORT KyImageTester
{
public:
    KyImageTester() = default;
    KyImageTester(const KyImageTester &) = default;
    KyImageTester &operator=(const KyImageTester &) = default;
    virtual ~KyImageTester();

    // True when the image has an alpha channel and at least one pixel is not
    // fully opaque; no sampling, no tolerance.
    bool imageContainsAlphaInformation(const QImage &image) const;
};
