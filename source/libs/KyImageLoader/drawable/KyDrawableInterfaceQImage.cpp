#include "KyDrawableInterfaceQImage.h"

#include "KyDrawable.h"
#include "KyImageTester.h"
#include "KyScalingOption.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>
#include <limits>

namespace {

// Channels are worked on the stored values; halves round away from zero.
inline int toChannel(double value)
{
    const long rounded = std::lround(value);
    return rounded < 0 ? 0 : (rounded > 255 ? 255 : int(rounded));
}

inline int channelOf(QRgb pixel, int shift)
{
    return int((pixel >> shift) & 0xffu);
}

// Catmull-Rom: the weights of the samples at -1, 0, +1, +2 sum to one for
// every fraction, and at fraction 0 the sample at 0 has all the weight.
inline void cubicWeights(double t, double weights[4])
{
    const double t2 = t * t;
    const double t3 = t2 * t;
    weights[0] = 0.5 * (-t3 + 2.0 * t2 - t);
    weights[1] = 0.5 * (3.0 * t3 - 5.0 * t2 + 2.0);
    weights[2] = 0.5 * (-3.0 * t3 + 4.0 * t2 + t);
    weights[3] = 0.5 * (t3 - t2);
}

inline int clampedIndex(int index, int count)
{
    return index < 0 ? 0 : (index >= count ? count - 1 : index);
}

// The size a keep-aspect-ratio scale gives, never below one pixel a side.
QSize fittedBitmapSize(const QSize &source, const QSize &bounds)
{
    QSize fitted = source.scaled(bounds, Qt::KeepAspectRatio);
    fitted.setWidth(qMax(fitted.width(), 1));
    fitted.setHeight(qMax(fitted.height(), 1));
    return fitted;
}

} // namespace

KyDrawableInterfaceQImage::KyDrawableInterfaceQImage(const QImage &image)
    : m_image(image)
{
}

KyDrawableInterfaceQImage::~KyDrawableInterfaceQImage() = default;

KyDrawableInterface *KyDrawableInterfaceQImage::clone() const
{
    return new KyDrawableInterfaceQImage(m_image);
}

KyDrawableInterface *KyDrawableInterfaceQImage::scaled(const QSize &size) const
{
    if (!size.isValid() || m_image.isNull())
        return new KyDrawableInterfaceQImage(m_image);
    // Enlarging is allowed, but never past what a decoder would accept.
    const QSize fitted = KyDrawable::cappedToPixelLimit(fittedBitmapSize(m_image.size(), size));
    if (fitted == m_image.size())
        return new KyDrawableInterfaceQImage(m_image);
    return new KyDrawableInterfaceQImage(m_image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QImage KyDrawableInterfaceQImage::imageScaledToHeight(int height) const
{
    if (m_image.isNull() || height <= 0)
        return QImage();
    const double width = double(m_image.width()) * height / m_image.height();
    const QSize wanted(qMax(1, int(std::lround(qMin(width, double(std::numeric_limits<int>::max()))))), height);
    const QSize capped = KyDrawable::cappedToPixelLimit(wanted);
    if (capped == m_image.size())
        return m_image;
    return m_image.scaled(capped, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage KyDrawableInterfaceQImage::image() const
{
    return m_image;
}

QByteArray KyDrawableInterfaceQImage::svg() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(m_image.size());
    generator.setViewBox(m_image.rect());
    generator.setTitle(QStringLiteral("converted QImage of KyDrawableInterfaceQImage"));
    QPainter painter(&generator);
    painter.drawImage(QRect(QPoint(0, 0), m_image.size()), m_image);
    painter.end();
    buffer.close();
    return bytes;
}

bool KyDrawableInterfaceQImage::draw(QPainter *painter, const QRectF &source, const QRectF &target,
                                     const KyScalingOption &option) const
{
    if (m_image.isNull() || !painter)
        return false;
    // Only the requested region is resampled, so a detail of a large photo
    // costs what the detail costs.
    const QImage region = m_image.copy(source.toRect());
    QImage result;
    if (!region.isNull()) {
        const QSize size = target.size().toSize();
        switch (option.value()) {
        case SCALING_OPTION_SMOOTH:
            result = region.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            break;
        case SCALING_OPTION_FAST:
            result = region.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);
            break;
        case SCALING_OPTION_BILINEAR:
            result = scaledBilinear(region.convertToFormat(QImage::Format_ARGB32), size);
            break;
        case SCALING_OPTION_BICUBIC:
            result = scaledBicubic(region, size);
            break;
        default:
            break;
        }
    }
    if (!result.isNull() && result.format() == QImage::Format_ARGB32)
        result = result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (result.isNull()) {
        qWarning().noquote() << QStringLiteral(" out of memory on any operation");
        return false;
    }
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawImage(target, result);
    painter->restore();
    return true;
}

QRectF KyDrawableInterfaceQImage::rectF() const
{
    return QRectF(m_image.rect());
}

bool KyDrawableInterfaceQImage::isNull() const
{
    return m_image.isNull();
}

bool KyDrawableInterfaceQImage::hasAlphaChannel() const
{
    return m_image.hasAlphaChannel();
}

bool KyDrawableInterfaceQImage::hasAlpha() const
{
    return KyImageTester().imageContainsAlphaInformation(m_image);
}

int KyDrawableInterfaceQImage::numBytes() const
{
    return int(qMin<qsizetype>(m_image.sizeInBytes(), std::numeric_limits<int>::max()));
}

void KyDrawableInterfaceQImage::optimizeForDrawing()
{
    if (!m_image.isNull() && m_image.format() != QImage::Format_ARGB32_Premultiplied)
        m_image = m_image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage KyDrawableInterfaceQImage::scaledBilinear(const QImage &argb32, const QSize &size)
{
    if (argb32.isNull() || size.isEmpty())
        return QImage();
    const QImage source = argb32.format() == QImage::Format_ARGB32
        ? argb32 : argb32.convertToFormat(QImage::Format_ARGB32);
    QImage result(size, QImage::Format_ARGB32);
    if (result.isNull())
        return result;
    const int sourceWidth = source.width();
    const int sourceHeight = source.height();
    const double stepX = double(sourceWidth) / size.width();
    const double stepY = double(sourceHeight) / size.height();
    for (int i = 0; i < size.height(); ++i) {
        const double y = i * stepY;
        const int y0 = qMin(int(y), sourceHeight - 1);
        const int y1 = qMin(y0 + 1, sourceHeight - 1);
        const double fy = y - y0;
        const auto *row0 = reinterpret_cast<const QRgb *>(source.constScanLine(y0));
        const auto *row1 = reinterpret_cast<const QRgb *>(source.constScanLine(y1));
        auto *out = reinterpret_cast<QRgb *>(result.scanLine(i));
        for (int j = 0; j < size.width(); ++j) {
            const double x = j * stepX;
            const int x0 = qMin(int(x), sourceWidth - 1);
            const int x1 = qMin(x0 + 1, sourceWidth - 1);
            const double fx = x - x0;
            const double w00 = (1 - fy) * (1 - fx);
            const double w10 = (1 - fy) * fx;
            const double w01 = fy * (1 - fx);
            const double w11 = fy * fx;
            QRgb pixel = 0;
            for (int shift = 24; shift >= 0; shift -= 8) {
                const double value = w00 * channelOf(row0[x0], shift) + w10 * channelOf(row0[x1], shift)
                    + w01 * channelOf(row1[x0], shift) + w11 * channelOf(row1[x1], shift);
                pixel |= QRgb(toChannel(value)) << shift;
            }
            out[j] = pixel;
        }
    }
    return result;
}

QImage KyDrawableInterfaceQImage::scaledBicubic(const QImage &image, const QSize &size)
{
    if (image.isNull() || size.isEmpty())
        return QImage();
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage result(size, QImage::Format_ARGB32);
    if (source.isNull() || result.isNull())
        return QImage();
    const int sourceWidth = source.width();
    const int sourceHeight = source.height();
    const double stepX = double(sourceWidth) / size.width();
    const double stepY = double(sourceHeight) / size.height();
    // Every tap is clamped to the picture on its own: the four samples keep
    // their places around the position at the edges, and sources narrower
    // than four pixels need no rule of their own.
    std::vector<int> columns(std::size_t(size.width()) * 4);
    std::vector<double> columnWeights(std::size_t(size.width()) * 4);
    for (int c = 0; c < size.width(); ++c) {
        const double x = c * stepX;
        const int ix = int(std::floor(x));
        cubicWeights(x - ix, &columnWeights[std::size_t(c) * 4]);
        for (int k = 0; k < 4; ++k)
            columns[std::size_t(c) * 4 + k] = clampedIndex(ix - 1 + k, sourceWidth);
    }
    for (int r = 0; r < size.height(); ++r) {
        const double y = r * stepY;
        const int iy = int(std::floor(y));
        double rowWeights[4];
        cubicWeights(y - iy, rowWeights);
        const QRgb *rows[4];
        for (int k = 0; k < 4; ++k)
            rows[k] = reinterpret_cast<const QRgb *>(source.constScanLine(clampedIndex(iy - 1 + k, sourceHeight)));
        auto *out = reinterpret_cast<QRgb *>(result.scanLine(r));
        for (int c = 0; c < size.width(); ++c) {
            const int *taps = &columns[std::size_t(c) * 4];
            const double *weights = &columnWeights[std::size_t(c) * 4];
            QRgb pixel = 0;
            for (int shift = 24; shift >= 0; shift -= 8) {
                double value = 0;
                for (int k = 0; k < 4; ++k) {
                    const QRgb *row = rows[k];
                    const double across = weights[0] * channelOf(row[taps[0]], shift)
                        + weights[1] * channelOf(row[taps[1]], shift)
                        + weights[2] * channelOf(row[taps[2]], shift)
                        + weights[3] * channelOf(row[taps[3]], shift);
                    value += rowWeights[k] * across;
                }
                pixel |= QRgb(toChannel(value)) << shift;
            }
            out[c] = pixel;
        }
    }
    return result;
}
