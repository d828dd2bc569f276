#include "KyEditImageManipulator.h"

QColor KyEditImageManipulator::toGrayscale(const QColor &color)
{
    const int gray = qGray(color.red(), color.green(), color.blue());
    return QColor(gray, gray, gray, color.alpha());
}
