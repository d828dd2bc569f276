#pragma once

#include "kyproductproperties_export.h"

#include <QRectF>

// Page geometry in the production raster. The arguments are in tenths of a
// millimetre, the editor's unit; the results in production units.
class KYPRODUCTPROPERTIES_EXPORT KyProductCoordinates
{
public:
    static constexpr int myProductionUPM = 100;

    // Even and at least 2, as production expects of extents.
    static int posWidth(const QRectF &rect);
    static int posHeight(const QRectF &rect);
    // Of the rectangle's centre.
    static int posX(const QRectF &rect);
    static int posY(const QRectF &rect);

    static double posWidthMM(const QRectF &rect);
    static double posHeightMM(const QRectF &rect);
    static double posXMM(const QRectF &rect);
    static double posYMM(const QRectF &rect);

    static int productionUPM() { return myProductionUPM; }

private:
    KyProductCoordinates() = delete;
    ~KyProductCoordinates() = delete;
};
