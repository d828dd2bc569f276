#include "KyJigFeature.h"
#include "KyJigFeatureBoxList.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Lets the test see whether a value reached the shared cache.
class CacheProbe : public KyJigFeature
{
public:
    static bool isCached(KyJigFeatureEnum value)
    {
        QMutexLocker locker(&mySymbolCacheMutex);
        return mySymbolCache.contains(int(value));
    }
};

TEST(KyJigFeatureTest, DescribesMostTellingFeatureFirst)
{
    const struct
    {
        int bits;
        const char *text;
    } cases[] = {
        {0, ""},
        {2, "Premium Design"},
        {1 | 8, "Optional mit Veredelung, Optional mit Landkarten"},
        {15, "Farbe einstellbar, Optional mit Veredelung, Premium Design, Optional mit Landkarten"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bits);
        EXPECT_EQ(KyJigFeature(KyJigFeatureEnum(c.bits)).describe(), QString::fromLatin1(c.text));
    }
    EXPECT_EQ(int(KyJigFeature(QStringLiteral("premium,mapready")).value()), 10);
}

TEST(KyJigFeatureTest, CombinedValueHasNoSymbolAndIsCachedAsNull)
{
    const KyJigFeatureEnum combined = KyJigFeatureEnum(KyJigFeatureSpotColor | KyJigFeaturePremium);
    EXPECT_FALSE(CacheProbe::isCached(combined));
    EXPECT_TRUE(KyJigFeature(combined).symbol().isNull());
    EXPECT_TRUE(CacheProbe::isCached(combined));
}

TEST(KyJigFeatureBoxListTest, BuildsOneBoxPerBitLeftToRight)
{
    const QRect thumbnail(10, 20, 200, 150);
    const KyJigFeatureBoxList boxes = KyJigFeatureBoxList::build(thumbnail, KyJigFeature(KyJigFeatureEnum(10)));
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0], KyJigFeatureBox(QRect(10, 20, 24, 24), KyJigFeature(KyJigFeaturePremium)));
    EXPECT_EQ(boxes[1], KyJigFeatureBox(QRect(38, 20, 24, 24), KyJigFeature(KyJigFeatureMapReady)));
    EXPECT_EQ(boxes.rect(), QRect(QPoint(10, 20), QPoint(61, 43)));

    EXPECT_TRUE(KyJigFeatureBoxList::build(thumbnail, KyJigFeature()).isEmpty());
    EXPECT_TRUE(KyJigFeatureBoxList().rect().isNull());
}

TEST(KyJigFeatureBoxListTest, FindsTheFeatureUnderAPoint)
{
    const KyJigFeatureBoxList boxes = KyJigFeatureBoxList::build(QRect(0, 0, 100, 100), KyJigFeature(KyJigFeatureEnum(3)));
    const struct
    {
        QPoint point;
        int feature;
    } cases[] = {
        {QPoint(0, 0), 1},
        {QPoint(23, 23), 1}, // right and bottom border belong to the box
        {QPoint(25, 10), 0}, // in the gap
        {QPoint(28, 10), 2},
        {QPoint(52, 0), 0},
        {QPoint(10, 24), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x() << "," << c.point.y());
        EXPECT_EQ(int(boxes.findFeatureHere(c.point).value()), c.feature);
    }
}

TEST(KyJigFeatureBoxListTest, PaintsTextRightOfTheIcons)
{
    const KyJigFeatureBoxList boxes = KyJigFeatureBoxList::build(QRect(0, 10, 100, 100), KyJigFeature(KyJigFeatureEnum(3)));
    QImage image(300, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    QFont font;
    font.setPixelSize(14);
    boxes.paintTextLeftOfTheIcons(painter, QStringLiteral("XXXX"), font);
    painter.end();

    // The icons' last column is 51; the text box starts 4 further right, at
    // 55, and spans rows 8 to 31.
    int firstInkX = image.width();
    int lowestInkY = 0;
    int highestInkY = image.height();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                firstInkX = std::min(firstInkX, x);
                lowestInkY = std::max(lowestInkY, y);
                highestInkY = std::min(highestInkY, y);
            }
        }
    }
    EXPECT_GE(firstInkX, 55);
    EXPECT_LT(firstInkX, 70);
    EXPECT_GE(highestInkY, 8);
    EXPECT_LE(lowestInkY, 31);
}

} // namespace
