#include "KyColorProfileConverter.h"

#include "KyColorProfileConverterImpl.h"
#include "KyColorTransform.h"
#include "KyMayRunConcurrently.h"
#include "KyMetaData.h"

#include <QColorSpace>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include <utility>
#include <vector>

namespace {

// Below this many pixels handing rows to other threads costs more than it
// saves.
constexpr qint64 colourParallelPixels = 256 * 256;

} // namespace

KyColorProfileConverter::KyColorProfileConverter()
    : d(new KyColorProfileConverterImpl)
{
}

KyColorProfileConverter::~KyColorProfileConverter() = default;

QImage KyColorProfileConverter::convert(const QImage &image, const QByteArray &iccData, bool adobeRGB, bool *converted)
{
    if (converted)
        *converted = false;
    if (image.isNull())
        return image;
    QByteArray profile = iccData;
    if (profile.isEmpty()) {
        if (!adobeRGB)
            return image;
        profile = d->adobeRGBProfile();
    }
    const std::shared_ptr<const KyColorTransform> transform = d->transformFor(profile);
    if (!transform)
        return image;

    QImage source = image;
    if (source.format() != QImage::Format_RGB32 && source.format() != QImage::Format_ARGB32)
        source = source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QImage result(source.size(), source.format());
    if (source.isNull() || result.isNull())
        return image;

    const int height = source.height();
    const int bands = qint64(source.width()) * height >= colourParallelPixels && kyMayRunConcurrently()
        ? qMin(height, QThread::idealThreadCount() * 2)
        : 1;
    if (bands <= 1) {
        transform->apply(source, result, 0, height);
    } else {
        std::vector<std::pair<int, int>> rows;
        for (int band = 0; band < bands; ++band)
            rows.emplace_back(height * band / bands, height * (band + 1) / bands);
        const KyColorTransform *shared = transform.get();
        QtConcurrent::blockingMap(rows, [shared, &source, &result](const std::pair<int, int> &range) {
            shared->apply(source, result, range.first, range.second);
        });
    }
    result.setDotsPerMeterX(source.dotsPerMeterX());
    result.setDotsPerMeterY(source.dotsPerMeterY());
    for (const QString &key : source.textKeys())
        result.setText(key, source.text(key));
    // The pixels are sRGB now; the old profile must not travel on through
    // scaling and be written into a saved copy.
    result.setColorSpace(QColorSpace(QColorSpace::SRgb));
    if (converted)
        *converted = true;
    return result;
}

QImage KyColorProfileConverter::convert(const QImage &image, const KyMetaData &metaData, bool *converted)
{
    return convert(image, metaData.iccData(), metaData.isAdobeRGB(), converted);
}

int KyColorProfileConverter::cachedTransformCount() const
{
    return d->cachedTransformCount();
}
