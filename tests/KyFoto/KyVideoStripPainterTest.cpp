#include "KyVideoStripPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

QImage paintedFrame(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

KyVideoStripPainterConfig stripPainterConfig(bool horizontal, bool decoration, QColor colour = QColor(0, 0, 255))
{
    return KyVideoStripPainterConfig({0}, KyAngle(0), horizontal, decoration, colour);
}

TEST(KyVideoStripPainter, DecoratedRowPlacesTheFrameAndPunchesHoles)
{
    const KyVideoStripPainter painter(paintedFrame(1000, 500, Qt::green), stripPainterConfig(true, true));
    EXPECT_EQ(painter.totalSize(), QSize(1050, 600));
    const QImage image = painter.paint();
    ASSERT_EQ(image.size(), QSize(1050, 600));
    // The frame at (25, 50); the bands and gaps in the strip colour.
    EXPECT_EQ(image.pixelColor(26, 51), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(1023, 548), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(12, 300), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(525, 30), QColor(0, 0, 255));
    // Holes of side 25 at y 12.5 and 562.5; the first starts at x = -12.5,
    // the pitch is 1050 / 21 = 50.
    EXPECT_EQ(image.pixelColor(5, 25).alpha(), 0);
    EXPECT_EQ(image.pixelColor(55, 25).alpha(), 0);
    EXPECT_EQ(image.pixelColor(55, 575).alpha(), 0);
    EXPECT_EQ(image.pixelColor(30, 25), QColor(0, 0, 255)) << "between two holes";
    // The white border line.
    EXPECT_EQ(image.pixelColor(500, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(1049, 300), QColor(Qt::white));
}

TEST(KyVideoStripPainter, PlainStripIsTheFramesAlone)
{
    const KyVideoStripPainter painter(QList<QImage>{paintedFrame(100, 50, Qt::green), paintedFrame(100, 50, Qt::red)},
                                      stripPainterConfig(true, false));
    EXPECT_EQ(painter.totalSize(), QSize(200, 50));
    const QImage image = painter.paint();
    EXPECT_EQ(image.pixelColor(50, 25), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(150, 25), QColor(Qt::red));
    for (int x = 1; x < 199; x += 7)
        ASSERT_EQ(image.pixelColor(x, 10).alpha(), 255) << "no hole at " << x;
}

TEST(KyVideoStripPainter, DecoratedColumnStacksTheFrames)
{
    const KyVideoStripPainter painter(QList<QImage>{paintedFrame(500, 1000, Qt::green), paintedFrame(500, 1000, Qt::red)},
                                      stripPainterConfig(false, true));
    EXPECT_EQ(painter.totalSize(), QSize(600, 2100));
    const QImage image = painter.paint();
    // Frame 1 at y = 1000 + 0.05 * 1000 * 1.5 = 1075.
    EXPECT_EQ(image.pixelColor(300, 1000), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(300, 1060), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(300, 1080), QColor(Qt::red));
    // Holes in the left band.
    EXPECT_EQ(image.pixelColor(25, 5).alpha(), 0);
}

TEST(KyVideoStripPainter, InvalidStripColourPaintsBlackBands)
{
    const KyVideoStripPainter painter(paintedFrame(100, 50, Qt::green), stripPainterConfig(true, true, QColor()));
    const QImage image = painter.paint();
    ASSERT_EQ(image.size(), QSize(105, 60));
    EXPECT_EQ(image.pixelColor(50, 0), QColor(Qt::white)) << "border";
    EXPECT_EQ(image.pixelColor(1, 30), QColor(Qt::black)) << "gap before the frame";
    EXPECT_EQ(image.pixelColor(50, 30), QColor(Qt::green));
}

TEST(KyVideoStripPainter, SelectionRingNeedsTwoFramesAndAValidIndex)
{
    const QColor highlight = QGuiApplication::palette().color(QPalette::Highlight);
    ASSERT_NE(highlight, QColor(Qt::green));
    const QList<QImage> two{paintedFrame(1500, 300, Qt::green), paintedFrame(1500, 300, Qt::green)};

    struct RingCase
    {
        QList<QImage> images;
        int index;
        bool ring;
    };
    const RingCase cases[] = {{two, 1, true}, {two, 0, true}, {{two.first()}, 0, false}, {two, 2, false}, {two, -1, false}};
    for (const RingCase &row : cases) {
        KyVideoStripPainter painter(row.images, stripPainterConfig(true, false));
        painter.setSelectionFrameIndex(row.index);
        EXPECT_EQ(painter.slectionFrameIndex(), row.index);
        const QImage image = painter.paint();
        // The ring is 50 pixels thick for frames 1500 wide, inside the frame.
        const int left = row.index > 0 && row.index < row.images.size() ? 1500 * row.index : 0;
        EXPECT_EQ(image.pixelColor(left + 750, 20) == highlight, row.ring)
            << "index " << row.index << " of " << row.images.size();
        EXPECT_EQ(image.pixelColor(left + 750, 150), QColor(Qt::green)) << "the ring leaves the middle";
    }
}

TEST(KyVideoStripPainter, NothingToPaint)
{
    const KyVideoStripPainter empty(QList<QImage>{}, stripPainterConfig(true, true));
    EXPECT_EQ(empty.totalSize(), QSize(0, 0));
    EXPECT_TRUE(empty.paint().isNull());
}

} // namespace
