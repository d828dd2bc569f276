#include "KyAreaPositioningParameters.h"

#include <gtest/gtest.h>

namespace {

TEST(KyAreaPositioningParametersTest, StartsWithoutSizeOrScaleAndCopiesEveryField)
{
    KyAreaPositioningParameters parameters;
    EXPECT_FALSE(parameters.absoluteSize().isValid());
    EXPECT_EQ(parameters.absoluteSize(), QSizeF(-1, -1));
    EXPECT_EQ(parameters.scaleFactor(), 0.0);
    EXPECT_EQ(parameters.rotationMode(), KyRotationModeDefault);
    EXPECT_EQ(parameters.scaleMode(), KyScaleModeDefault);
    EXPECT_EQ(parameters.positionMode(), KyPositionModeDefault);
    EXPECT_TRUE(parameters.rotationDegree().isNull());
    EXPECT_EQ(parameters.translation(), QPointF());
    EXPECT_EQ(parameters.position(), QPointF());

    parameters.setRotationDegree(KyAngle(270));
    parameters.setAbsoluteSize(QSizeF(40, 30));
    parameters.setScaleFactor(1.5);
    parameters.setTranslation(QPointF(2, 3));
    parameters.setPosition(QPointF(-4, 5));
    const KyAreaPositioningParameters copy = parameters;
    parameters.setScaleFactor(9);
    EXPECT_EQ(copy.rotationDegree().degrees(), 270);
    EXPECT_EQ(copy.absoluteSize(), QSizeF(40, 30));
    EXPECT_EQ(copy.scaleFactor(), 1.5);
    EXPECT_EQ(copy.translation(), QPointF(2, 3));
    EXPECT_EQ(copy.position(), QPointF(-4, 5));
}

} // namespace
