#pragma once

#include "kyimageprocessing_export.h"

#include <QColor>

// Colour and pixel operations of the photo editor.
class KYIMAGEPROCESSING_EXPORT KyEditImageManipulator
{
public:
    // The grey of the colour's 8-bit channels weighted 11:16:5 in 32nds,
    // fraction dropped; the alpha is kept.
    static QColor toGrayscale(const QColor &color);
};
