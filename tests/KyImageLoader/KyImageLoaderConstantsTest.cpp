#include "KyImageLoaderConstants.h"

#include "KyRegularExpression.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTransform>

namespace {

QImage markedCornerImage()
{
    // 3 wide, 2 high, a red pixel at the top-left corner.
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    return image;
}

TEST(KyImageLoaderConstantsTest, quarterTurnsAreTheRotationsByNinetyDegrees)
{
    EXPECT_EQ(KyImageLoaderConstants::quarterTurnClockwise(), QTransform().rotate(90));
    EXPECT_EQ(KyImageLoaderConstants::quarterTurnCounterClockwise(), QTransform().rotate(-90));
    EXPECT_TRUE((KyImageLoaderConstants::quarterTurnClockwise() * KyImageLoaderConstants::quarterTurnCounterClockwise())
                    .isIdentity());
}

TEST(KyImageLoaderConstantsTest, turnsImagesAndLeavesNullImagesAlone)
{
    const QImage clockwise = KyImageLoaderConstants::turnedByQuarter(markedCornerImage(), true);
    ASSERT_EQ(clockwise.size(), QSize(2, 3));
    // Turning clockwise moves the top-left corner to the top-right.
    EXPECT_EQ(clockwise.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(clockwise.pixel(0, 0), qRgb(255, 255, 255));

    const QImage counter = KyImageLoaderConstants::turnedByQuarter(markedCornerImage(), false);
    ASSERT_EQ(counter.size(), QSize(2, 3));
    EXPECT_EQ(counter.pixel(0, 2), qRgb(255, 0, 0));

    EXPECT_TRUE(KyImageLoaderConstants::turnedByQuarter(QImage(), true).isNull());
}

TEST(KyImageLoaderConstantsTest, videoDatePatternsFindTheirParts)
{
    const QString entry = QStringLiteral("2021-07-04T18:42:09.000000Z");
    EXPECT_EQ(KyImageLoaderConstants::videoDatePattern().match(entry).captured(1), QStringLiteral("2021-07-04"));
    EXPECT_EQ(KyImageLoaderConstants::videoTimePattern().match(entry).captured(1), QStringLiteral("18:42:09"));
    EXPECT_EQ(KyImageLoaderConstants::videoShortTimePattern().match(QStringLiteral("2021-07-04 18:42")).captured(1),
              QStringLiteral("18:42"));
    EXPECT_FALSE(KyImageLoaderConstants::videoTimePattern().match(QStringLiteral("18:42")).hasMatch());
    EXPECT_EQ(KyImageLoaderConstants::fileExtensionFilterPrefix(), QStringLiteral("*."));
}

} // namespace
