#include "KyProductCoordinates.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Case {
    const char *name;
    std::function<int(const QRectF &)> conversion;
    QRectF rect;
    int units;
};

TEST(KyProductCoordinatesTest, ConvertsTenthsOfMillimetresToProductionUnits)
{
    using C = KyProductCoordinates;
    const Case cases[] = {
        {"width rounds down, then made even", &C::posWidth, QRectF(0, 0, 12.34, 1), 124},
        {"width rounds half up, then made even", &C::posWidth, QRectF(0, 0, 0.25, 1), 4},
        {"even width stays", &C::posWidth, QRectF(0, 0, 12.2, 1), 122},
        {"width 0 is at least 2", &C::posWidth, QRectF(0, 0, 0, 1), 2},
        {"height 0 is at least 2", &C::posHeight, QRectF(0, 0, 1, 0), 2},
        {"height 0.1 becomes 1, then 2", &C::posHeight, QRectF(0, 0, 1, 0.1), 2},
        {"height 0.3 becomes 3, then 4", &C::posHeight, QRectF(0, 0, 1, 0.3), 4},
        {"height unaffected by width", &C::posHeight, QRectF(0, 0, 500, 25), 250},
        {"x of the centre", &C::posX, QRectF(0, 0, 10.05, 1), 50},
        {"x neither even nor at least 2", &C::posX, QRectF(0, 0, 0.2, 1), 1},
        {"x halves upwards", &C::posX, QRectF(0, 0, 0.5, 1), 3},
        {"x halves upwards when negative", &C::posX, QRectF(-0.5, 0, 0.5, 1), -2},
        {"y of the centre", &C::posY, QRectF(0, 20, 1, 10), 250},
        {"y may be odd", &C::posY, QRectF(0, 0.07, 1, 0.1), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.conversion(c.rect), c.units);
    }
}

TEST(KyProductCoordinatesTest, MillimetreFormsDivideByTheRaster)
{
    const QRectF rect(10, 20, 12.34, 0.1);
    EXPECT_DOUBLE_EQ(KyProductCoordinates::posWidthMM(rect), 1.24);
    EXPECT_DOUBLE_EQ(KyProductCoordinates::posHeightMM(rect), 0.02);
    EXPECT_DOUBLE_EQ(KyProductCoordinates::posXMM(rect), 1.62);
    EXPECT_DOUBLE_EQ(KyProductCoordinates::posYMM(rect), 2.01);
    EXPECT_EQ(KyProductCoordinates::productionUPM(), 100);
}

} // namespace
