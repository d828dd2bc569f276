#pragma once

#include "kyimageloader_export.h"

#include <QByteArray>

// What an SVG renderer is given of a document's bytes. Qt's renderer
// inflates gzip-compressed documents (svgz) without any bound, so a file of
// a few hundred kilobytes could ask for gigabytes: compressed documents are
// inflated here, up to a bound.
class KYIMAGELOADER_EXPORT KySvgData
{
public:
    // Many times the largest clip art and masks; a bomb stops here.
    static constexpr int MaximumInflatedSize = 16 * 1024 * 1024;

    // Plain documents unchanged; compressed ones inflated; empty (with a
    // warning) for a compressed document that is broken or inflates beyond
    // the bound.
    static QByteArray rendererInput(const QByteArray &bytes);
    static bool isCompressed(const QByteArray &bytes);
};
