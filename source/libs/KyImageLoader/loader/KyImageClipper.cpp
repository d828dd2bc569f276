#include "KyImageClipper.h"

#include "KyDrawable.h"
#include "KyImageLoaderConfig.h"
#include "KyMediaLoader.h"
#include "KyScalingOption.h"

#include <QPainter>

namespace {

// Tenths of a millimetre per inch.
constexpr double UnitsPerInch = 254.0;
// A print side below 100 mm gets at least the pixels of a 100 mm print: small
// prints are often enlarged again later, and the photo has the pixels.
constexpr double SmallPrintSide = 1000.0;

} // namespace

KyImageClipper::~KyImageClipper() = default;

double KyImageClipper::ratioWidthByHeight(const QSizeF &size)
{
    if (!size.isValid() || qFuzzyIsNull(size.height()))
        return 1.0;
    return size.width() / size.height();
}

QSize KyImageClipper::safeValidSize(const QSizeF &size)
{
    const QSize rounded = size.toSize();
    return QSize(qMax(1, rounded.width()), qMax(1, rounded.height()));
}

double KyImageClipper::scalingMinFactor() const
{
    return KyImageLoaderConfig::instance()->scalingMinFactor();
}

QSizeF KyImageClipper::calcResultImageSize(const QSizeF &physicalSize, int dpi, const QSizeF &clipSize,
                                           bool isBitmap, bool allowEnlargement) const
{
    const double perUnit = dpi / UnitsPerInch;
    QSizeF result(physicalSize.width() * perUnit, physicalSize.height() * perUnit);

    const QSizeF clipPhysical(clipSize.width() / perUnit, clipSize.height() / perUnit);
    if (clipPhysical.width() > SmallPrintSide && clipPhysical.height() > SmallPrintSide
        && (physicalSize.width() < SmallPrintSide || physicalSize.height() < SmallPrintSide)) {
        const double ratio = ratioWidthByHeight(result);
        result = ratio > 1.0 ? QSizeF(ratio * SmallPrintSide, SmallPrintSide) * perUnit
                             : QSizeF(SmallPrintSide, SmallPrintSide / ratio) * perUnit;
    }

    if (!allowEnlargement && isBitmap
        && (clipSize.width() < result.width() || clipSize.height() < result.height()))
        result = clipSize;

    if (result.height() < 1.0 || result.width() < 1.0)
        result = clipSize;

    const double minFactor = scalingMinFactor();
    if (clipSize.height() * minFactor > result.height())
        result = clipSize * minFactor;

    if (result.width() > MaximumSide || result.height() > MaximumSide)
        result.scale(MaximumSide, MaximumSide, Qt::KeepAspectRatio);
    return result;
}

QImage KyImageClipper::clipForProduction(const KyDrawable &drawable, const QSizeF &sourceSize,
                                         const QRectF &clipRect, const QSizeF &physicalSize, int dpi,
                                         bool allowEnlargement) const
{
    QRectF area = clipRect.intersected(QRectF(QPointF(0, 0), sourceSize));
    // A clip that misses the photo keeps its own position, so that it draws
    // nothing rather than the photo's corner.
    if (area.isEmpty())
        area.moveTopLeft(clipRect.topLeft());
    area.setSize(safeValidSize(area.size()));

    const QSize resultSize = calcResultImageSize(physicalSize, dpi, area.size(), drawable.isBitmap(),
                                                 allowEnlargement)
                                 .toSize();
    QImage image(resultSize, drawable.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(0);

    bool drawn = false;
    if (!image.isNull()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.setRenderHint(QPainter::Antialiasing, true);
        drawn = drawable.draw(&painter, area, QRectF(image.rect()), KyImageLoaderConfig::instance()->scalingOption());
        painter.end();
    }
    return drawn ? image : QImage();
}

QImage KyImageClipper::clipForProduction(const KyMediaDescriptor &descriptor, const QRectF &clipRect,
                                         const QSizeF &physicalSize, int dpi, bool allowEnlargement) const
{
    const KyMediaLoader *loader = KyMediaLoader::instance();
    const QSize displayed = loader->size(descriptor);
    const QSize size = safeValidSize(displayed);
    return clipForProduction(loader->drawable(descriptor, size, IMAGE_OPTION_NONE), size, clipRect, physicalSize, dpi,
                             allowEnlargement);
}
