#pragma once

#include <QImage>
#include <QRectF>

#include <gtest/gtest.h>

namespace KyMapOverlayTest {

inline QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// The placeholder drawn instead of unreadably small text: inside the box only
// the translucent grey over white and one dark dash-dot line on the given
// row, starting at the given column.
inline ::testing::AssertionResult isPlaceholder(const QImage &image, const QRectF &box, int lineRow, int lineStart)
{
    const QRect area = box.toAlignedRect().intersected(image.rect());
    int linePixels = 0;
    int greyPixels = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int gray = qGray(image.pixel(x, y));
            // Anything darker than the box belongs to the line (antialiased
            // over two rows) or to text that must not be there.
            if (gray < 225) {
                if (qAbs(y - lineRow) > 1 || x < lineStart - 1)
                    return ::testing::AssertionFailure() << "dark pixel off the line at " << x << "," << y;
                ++linePixels;
            } else if (qAbs(gray - 234) <= 3) {
                ++greyPixels;
            }
        }
    }
    if (linePixels == 0 || greyPixels == 0)
        return ::testing::AssertionFailure() << linePixels << " line and " << greyPixels << " box pixels";
    return ::testing::AssertionSuccess();
}

} // namespace KyMapOverlayTest
