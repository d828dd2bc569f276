#include "KyProductCoordinates.h"

#include <cmath>

namespace {

// Tenths of a millimetre to production units, halves rounded upwards.
int toProductionUnits(double tenthsOfMillimetre)
{
    return int(std::floor(tenthsOfMillimetre / 10.0 * KyProductCoordinates::myProductionUPM + 0.5));
}

int evenExtent(double tenthsOfMillimetre)
{
    int units = toProductionUnits(tenthsOfMillimetre);
    if (units % 2 != 0)
        ++units;
    return units < 2 ? 2 : units;
}

} // namespace

int KyProductCoordinates::posWidth(const QRectF &rect)
{
    return evenExtent(rect.width());
}

int KyProductCoordinates::posHeight(const QRectF &rect)
{
    return evenExtent(rect.height());
}

int KyProductCoordinates::posX(const QRectF &rect)
{
    return toProductionUnits(rect.center().x());
}

int KyProductCoordinates::posY(const QRectF &rect)
{
    return toProductionUnits(rect.center().y());
}

double KyProductCoordinates::posWidthMM(const QRectF &rect)
{
    return posWidth(rect) / double(myProductionUPM);
}

double KyProductCoordinates::posHeightMM(const QRectF &rect)
{
    return posHeight(rect) / double(myProductionUPM);
}

double KyProductCoordinates::posXMM(const QRectF &rect)
{
    return posX(rect) / double(myProductionUPM);
}

double KyProductCoordinates::posYMM(const QRectF &rect)
{
    return posY(rect) / double(myProductionUPM);
}
