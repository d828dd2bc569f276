#include "KyVideoTestClips.h"

#include "KyTestSupport.h"

#include <QImage>

namespace KyVideoTest {

QString clipPath(const QString &fileName)
{
    return KyTest::dataFile(QStringLiteral("videos/") + fileName);
}

namespace {

// Whether the picture is light at a place given in fractions of the clip's
// own (unturned) frame.
bool lightAt(const QImage &image, int clockwiseRotation, double x, double y)
{
    double shownX = x;
    double shownY = y;
    switch (clockwiseRotation) {
    case 90:
        shownX = 1.0 - y;
        shownY = x;
        break;
    case 180:
        shownX = 1.0 - x;
        shownY = 1.0 - y;
        break;
    case 270:
        shownX = y;
        shownY = 1.0 - x;
        break;
    default:
        break;
    }
    const int column = qBound(0, int(shownX * image.width()), image.width() - 1);
    const int row = qBound(0, int(shownY * image.height()), image.height() - 1);
    return qGray(image.pixel(column, row)) > 128;
}

} // namespace

int shownFrameNumber(const QImage &image, int clockwiseRotation)
{
    if (image.isNull())
        return -1;
    const double markerRow = 42.0 / 48.0;
    if (!lightAt(image, clockwiseRotation, 0.25, markerRow) || lightAt(image, clockwiseRotation, 0.75, markerRow))
        return -1;
    int number = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (lightAt(image, clockwiseRotation, (8.0 * bit + 4.0) / 64.0, 18.0 / 48.0))
            number |= 1 << bit;
    }
    return number;
}

} // namespace KyVideoTest
