#pragma once

#include <QString>

class QImage;

namespace KyVideoTest {

// A clip of tests/data/videos.
QString clipPath(const QString &fileName);

// The frame number a picture of the test clips shows (see the clips'
// README), read through the clockwise turn the picture was given for
// display; -1 when the picture is not one of them or is turned otherwise.
int shownFrameNumber(const QImage &image, int clockwiseRotation);

} // namespace KyVideoTest
