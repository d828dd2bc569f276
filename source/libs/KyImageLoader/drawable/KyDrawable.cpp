#include "KyDrawable.h"

#include "KyDrawableInterfaceQImage.h"
#include "KyDrawableInterfaceQSvgRenderer.h"
#include "KyMediaFormat.h"
#include "KyScalingOption.h"

#include <QPixmap>

#include <cmath>

namespace {

const char *const imageHistoryKey = "VEMO-ImagePipeline";

} // namespace

KyDrawable::KyDrawable() = default;

KyDrawable::KyDrawable(const QImage &image)
    : d(new KyDrawableImpl(new KyDrawableInterfaceQImage(image)))
{
}

KyDrawable::KyDrawable(const QByteArray &svgData)
    : d(new KyDrawableImpl(new KyDrawableInterfaceQSvgRenderer(svgData)))
{
}

KyDrawable::KyDrawable(KyDrawable *other)
{
    if (other) {
        other->d.detach();
        d = other->d;
    }
}

KyDrawable::KyDrawable(KyDrawableImpl *record)
    : d(record)
{
}

KyDrawable::KyDrawable(const KyDrawable &other) = default;
KyDrawable::KyDrawable(KyDrawable &&other) noexcept = default;
KyDrawable &KyDrawable::operator=(const KyDrawable &other) = default;
KyDrawable &KyDrawable::operator=(KyDrawable &&other) noexcept = default;
KyDrawable::~KyDrawable() = default;

const KyDrawableInterface &KyDrawable::picture() const
{
    return *d->interface();
}

bool KyDrawable::operator==(const KyDrawable &other) const
{
    return d == other.d || d->equals(*other.d) || (isNull() && other.isNull());
}

bool KyDrawable::isNull() const
{
    return picture().isNull();
}

bool KyDrawable::isVector() const
{
    return picture().isVector();
}

bool KyDrawable::isBitmap() const
{
    return !picture().isVector();
}

bool KyDrawable::isPlaceholder() const
{
    return d->isPlaceholder();
}

void KyDrawable::setIsPlaceholder(bool placeholder)
{
    d.detach();
    d->setIsPlaceholder(placeholder);
}

QRectF KyDrawable::rectF() const
{
    return picture().rectF();
}

QSize KyDrawable::size() const
{
    return rectF().size().toSize();
}

int KyDrawable::width() const
{
    return size().width();
}

int KyDrawable::height() const
{
    return size().height();
}

QSizeF KyDrawable::sizeF() const
{
    return rectF().size();
}

double KyDrawable::widthF() const
{
    return rectF().width();
}

double KyDrawable::heightF() const
{
    return rectF().height();
}

bool KyDrawable::hasAlphaChannel() const
{
    return picture().hasAlphaChannel();
}

bool KyDrawable::hasAlpha() const
{
    return picture().hasAlpha();
}

int KyDrawable::numBytes() const
{
    return picture().numBytes();
}

QImage KyDrawable::image() const
{
    return picture().image();
}

QImage KyDrawable::imageScaledToHeight(int height) const
{
    return picture().imageScaledToHeight(height);
}

QPixmap KyDrawable::pixmap() const
{
    // The rvalue overload converts in place, as fromImageInPlace does.
    return QPixmap::fromImage(image());
}

QByteArray KyDrawable::svg() const
{
    return picture().svg();
}

KyDrawable KyDrawable::scaled(const QSize &size) const
{
    return KyDrawable(new KyDrawableImpl(picture().scaled(size), d->isPlaceholder()));
}

bool KyDrawable::draw(QPainter *painter, const QRectF &source, const QRectF &target,
                      const KyScalingOption &option) const
{
    return picture().draw(painter, source, target, option);
}

void KyDrawable::optimizeForDrawing()
{
    d.detach();
    d->interface()->optimizeForDrawing();
}

KyMediaFormat KyDrawable::bestImageFileFormat() const
{
    if (isVector())
        return KyMediaFormat(MEDIA_FORMAT_SVG);
    return KyMediaFormat(hasAlpha() ? MEDIA_FORMAT_PNG : MEDIA_FORMAT_JPEG);
}

bool KyDrawable::isAcceptableSize(const QSize &size)
{
    const int shorter = qMin(size.width(), size.height());
    const int longer = qMax(size.width(), size.height());
    return shorter > 7 && double(longer) / double(shorter) < 64.0;
}

bool KyDrawable::isWithinPixelLimit(const QSize &size)
{
    return size.isValid() && qint64(size.width()) * qint64(size.height()) <= MaximumPixelCount;
}

QSize KyDrawable::cappedToPixelLimit(const QSize &size)
{
    if (!size.isValid() || isWithinPixelLimit(size))
        return size;
    const double factor = std::sqrt(double(MaximumPixelCount) / (double(size.width()) * double(size.height())));
    qint64 width = qMax<qint64>(1, qint64(std::floor(size.width() * factor)));
    qint64 height = qMax<qint64>(1, qint64(std::floor(size.height() * factor)));
    // A side that rounding lifted to one pixel leaves the other side too long.
    if (width * height > MaximumPixelCount) {
        if (width >= height)
            width = MaximumPixelCount / height;
        else
            height = MaximumPixelCount / width;
    }
    return QSize(int(width), int(height));
}

void KyDrawable::trackImageChange(const QImage &before, QImage &after, const QString &operation)
{
    QString prefix = before.text(QLatin1String(imageHistoryKey));
    if (!before.isNull())
        prefix = prefix.isEmpty() ? QStringLiteral("ExNihilo") : prefix + QStringLiteral("; ");
    QString sizes;
    if (before.size() != after.size()) {
        if (!before.size().isEmpty())
            sizes = QStringLiteral(" (%1, %2) -> ").arg(before.width()).arg(before.height());
        sizes += QStringLiteral("(%1, %2)").arg(after.width()).arg(after.height());
    }
    after.setText(QLatin1String(imageHistoryKey), prefix + operation + sizes);
}

void KyDrawable::imageChange(const QImage &image)
{
    qDebug().noquote() << QStringLiteral("Image History: ") + image.text(QLatin1String(imageHistoryKey));
}
