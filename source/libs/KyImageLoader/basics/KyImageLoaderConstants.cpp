#include "KyImageLoaderConstants.h"

#include "KyRegularExpression.h"

#include <QImage>
#include <QTransform>

const QTransform &KyImageLoaderConstants::quarterTurnClockwise()
{
    static const QTransform turn(0, 1, -1, 0, 0, 0);
    return turn;
}

const QTransform &KyImageLoaderConstants::quarterTurnCounterClockwise()
{
    static const QTransform turn(0, -1, 1, 0, 0, 0);
    return turn;
}

QImage KyImageLoaderConstants::turnedByQuarter(const QImage &image, bool clockwise)
{
    if (image.isNull())
        return image;
    return image.transformed(clockwise ? quarterTurnClockwise() : quarterTurnCounterClockwise());
}

QString KyImageLoaderConstants::fileExtensionFilterPrefix()
{
    return QStringLiteral("*.");
}

const KyRegularExpression &KyImageLoaderConstants::videoDatePattern()
{
    static const KyRegularExpression pattern(QStringLiteral("(\\d\\d\\d\\d-\\d\\d-\\d\\d)"));
    return pattern;
}

const KyRegularExpression &KyImageLoaderConstants::videoTimePattern()
{
    static const KyRegularExpression pattern(QStringLiteral("(\\d\\d:\\d\\d:\\d\\d)"));
    return pattern;
}

const KyRegularExpression &KyImageLoaderConstants::videoShortTimePattern()
{
    static const KyRegularExpression pattern(QStringLiteral("(\\d\\d:\\d\\d)"));
    return pattern;
}
