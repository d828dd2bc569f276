#include "KyMetaData.h"

#include "KyDrawable.h"
#include "KyFacePositions.h"
#include "KyGeoPosition.h"
#include "KyMediaFormat.h"
#include "KyMetaDataField.h"
#include "KyMetaDataImpl.h"

#include <QBuffer>
#include <QDebug>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

QMutex &metaDataSaveMutex()
{
    static QMutex mutex;
    return mutex;
}

const KyMetaDataImpl &metaDataEmptyRecord()
{
    static const KyMetaDataImpl empty;
    return empty;
}

// Rounds halves upward, also for negative values.
long long metaDataRoundHalfUp(double value)
{
    return static_cast<long long>(std::floor(value + 0.5));
}

// The area inside the black bars with which cameras fill a thumbnail up to
// the thumbnail's shape. Cubing the brightness makes the dark bars count for
// almost nothing against any real picture content.
QRect metaDataContentRect(const QImage &thumbnail)
{
    const QImage pixels = thumbnail.format() == QImage::Format_RGB32
                                  || thumbnail.format() == QImage::Format_ARGB32_Premultiplied
                              ? thumbnail
                              : thumbnail.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = pixels.width();
    const int height = pixels.height();
    if (width <= 0 || height <= 0)
        return QRect();
    std::vector<quint64> rowSums(size_t(height), 0);
    std::vector<quint64> columnSums(size_t(width), 0);
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            const quint64 v = quint64((qRed(pixel) >> 1) + (qGreen(pixel) >> 1) + (qBlue(pixel) >> 1));
            const quint64 c = v * v * v;
            rowSums[size_t(y)] += c;
            columnSums[size_t(x)] += c;
        }
    }
    const quint64 rowThreshold = 804ull * quint64(width);
    const quint64 columnThreshold = 1770ull * quint64(height);
    int top = -1, bottom = -1, left = -1, right = -1;
    for (int y = 0; y < height; ++y) {
        if (rowSums[size_t(y)] >= rowThreshold) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    for (int x = 0; x < width; ++x) {
        if (columnSums[size_t(x)] >= columnThreshold) {
            if (left < 0)
                left = x;
            right = x;
        }
    }
    if (top < 0 || left < 0)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The bytes come from the photo: a thumbnail whose header asks for more
// pixels than any decoder would accept is not decoded.
QImage metaDataDecodeThumbnail(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!KyDrawable::isAcceptableSize(size) || !KyDrawable::isWithinPixelLimit(size))
        return QImage();
    QImage image;
    return reader.read(&image) ? image : QImage();
}

} // namespace

KyMetaData::KyMetaData() : d(new KyMetaDataImpl)
{
}

KyMetaData::KyMetaData(const QFileInfo &file) : d(new KyMetaDataImpl)
{
    readFile(file, nullptr);
}

KyMetaData::KyMetaData(const QFileInfo &file, const QByteArray &bytes) : d(new KyMetaDataImpl)
{
    readFile(file, &bytes);
}

KyMetaData::KyMetaData(const QVariantMap &values) : d(new KyMetaDataImpl)
{
    bool coordinatesGiven = false;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString text = it.value().toString();
        if (text.isEmpty())
            continue;
        const KyMetaDataField field(it.key());
        if (field.isStringValueField())
            d->wrapper.write(field, text);
        else if (field.isGeoPositionArcField())
            coordinatesGiven = true;
    }
    if (coordinatesGiven) {
        const double latitude = values.value(QStringLiteral("gpsLatitudeInDegreesNorth")).toDouble();
        const double longitude = values.value(QStringLiteral("gpsLongitudeInDegreesEast")).toDouble();
        const KyGeoPosition position(latitude, longitude);
        if (position.isValid())
            d->wrapper.setGeoPosition(position);
    }
}

KyMetaData::KyMetaData(const KyMetaData &other) = default;
KyMetaData::KyMetaData(KyMetaData &&other) noexcept = default;
KyMetaData &KyMetaData::operator=(const KyMetaData &other) = default;
KyMetaData &KyMetaData::operator=(KyMetaData &&other) noexcept = default;
KyMetaData::~KyMetaData() = default;

const KyMetaDataImpl &KyMetaData::record() const
{
    // A moved-from value has no record and reads as an empty one.
    return d ? *d : metaDataEmptyRecord();
}

KyMetaDataImpl &KyMetaData::writableRecord()
{
    if (!d)
        d = new KyMetaDataImpl;
    return *d; // the non-const access copies a shared record first
}

void KyMetaData::readFile(const QFileInfo &file, const QByteArray *bytes)
{
    KyMetaDataImpl &impl = *d;
    if (KyMediaFormat(file).exiv2Supported()) {
        if (bytes) {
            try {
                impl.wrapper = KyExiv2Wrapper(*bytes);
            } catch (...) {
                impl.wrapper = KyExiv2Wrapper();
            }
        } else {
            impl.wrapper = KyExiv2Wrapper(file);
        }
    }
    impl.size = impl.wrapper.unrotatedSize();
    impl.wrapper.extractThumbnailData(impl.thumbnailBytes);
}

QSize KyMetaData::unrotatedSize() const
{
    return record().size;
}

void KyMetaData::forceSetSize(const QSize &size)
{
    writableRecord().size = size;
}

QDateTime KyMetaData::pictureTaken() const
{
    const KyMetaDataImpl &impl = record();
    QDateTime taken = impl.cachedPictureTaken();
    if (taken.isValid())
        return taken;
    taken = impl.wrapper.pictureTaken();
    if (taken.isValid() && d)
        impl.setCachedPictureTaken(taken);
    return taken;
}

void KyMetaData::setPictureTaken(const QDateTime &taken)
{
    KyMetaDataImpl &impl = writableRecord();
    impl.wrapper.setPictureTaken(taken);
    impl.setCachedPictureTaken(taken);
}

QImage KyMetaData::thumbnail(KyImageOption option) const
{
    const KyMetaDataImpl &impl = record();
    if (impl.thumbnailBytes.isEmpty())
        return QImage();
    const QImage thumb = metaDataDecodeThumbnail(impl.thumbnailBytes);
    if (thumb.isNull())
        return QImage();
    const QSize target = impl.size;
    // Without the picture's shape nothing tells whether the thumbnail shows
    // the whole picture.
    if (target.width() <= 0 || target.height() <= 0)
        return QImage();

    const double t = double(thumb.width()) / double(thumb.height());
    const double r = double(target.width()) / double(target.height());
    if (std::fabs(r - t) * 1e12 <= std::min(std::fabs(r), std::fabs(t)))
        return thumb;

    const QRect content = metaDataContentRect(thumb);
    if (content.isEmpty())
        return QImage();
    if (metaDataRoundHalfUp(10.0 * r) == metaDataRoundHalfUp(10.0 * double(content.width()) / double(content.height())))
        return thumb.copy(content);

    if (!(option & IMAGE_OPTION_EXIF_THUMBNAIL))
        return QImage();
    const double s = 1.1
                     * std::max(double(target.height()) / double(thumb.height()),
                                double(target.width()) / double(thumb.width()));
    const QSize crop(int(metaDataRoundHalfUp(double(target.width()) / s)),
                     int(metaDataRoundHalfUp(double(target.height()) / s)));
    QRect area(QPoint(0, 0), crop);
    area.moveCenter(thumb.rect().center());
    return thumb.copy(area);
}

void KyMetaData::setThumbnail(const QImage &image)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPEG")) {
        qWarning().noquote() << QStringLiteral("could not set thumbnail of source size %1x%2 pixels")
                                    .arg(image.width())
                                    .arg(image.height());
        jpeg.clear();
    }
    KyMetaDataImpl &impl = writableRecord();
    impl.thumbnailBytes = jpeg;
    impl.wrapper.writeThumbnail(jpeg);
}

void KyMetaData::writeThumbnail(const QByteArray &jpeg)
{
    writableRecord().wrapper.writeThumbnail(jpeg);
}

void KyMetaData::eraseThumbnail()
{
    KyMetaDataImpl &impl = writableRecord();
    impl.thumbnailBytes.clear();
    impl.wrapper.eraseThumbnail();
}

bool KyMetaData::save(const QFileInfo &file) const
{
    QMutexLocker locker(&metaDataSaveMutex());
    return record().wrapper.save(file);
}

bool KyMetaData::save(QBuffer *buffer) const
{
    QMutexLocker locker(&metaDataSaveMutex());
    return record().wrapper.save(buffer);
}

QString KyMetaData::read(const KyMetaDataField &field) const
{
    return record().wrapper.read(field);
}

void KyMetaData::write(const KyMetaDataField &field, const QString &value)
{
    writableRecord().wrapper.write(field, value);
}

#define KY_META_DATA_GETTER(type, name)                                                                             \
    type KyMetaData::name() const { return record().wrapper.name(); }
#define KY_META_DATA_SETTER(type, name)                                                                             \
    void KyMetaData::name(type value) { writableRecord().wrapper.name(value); }

KY_META_DATA_GETTER(bool, aboProhibited)
KY_META_DATA_SETTER(bool, setABOProhibited)
KY_META_DATA_GETTER(int, adobeRating)
KY_META_DATA_SETTER(int, setAdobeRating)
KY_META_DATA_GETTER(int, vemoRating)
KY_META_DATA_SETTER(int, setVemoRating)
KY_META_DATA_GETTER(int, vemoStaticScore)
KY_META_DATA_SETTER(int, setVemoStaticScore)
KY_META_DATA_GETTER(int, vemoDynamicScore)
KY_META_DATA_SETTER(int, setVemoDynamicScore)
KY_META_DATA_GETTER(double, digitalZoomRatio)
KY_META_DATA_SETTER(double, setDigitalZoomRatio)
KY_META_DATA_GETTER(bool, flashUsed)
KY_META_DATA_SETTER(bool, setFlashUsed)
KY_META_DATA_GETTER(bool, redEyeCorrectionUsed)
KY_META_DATA_SETTER(bool, setRedEyeCorrectionUsed)
KY_META_DATA_GETTER(bool, isFilmStrip)
KY_META_DATA_SETTER(bool, setIsFilmStrip)
KY_META_DATA_GETTER(bool, ratingForResolutionOnly)
KY_META_DATA_SETTER(bool, setRatingForResolutionOnly)
KY_META_DATA_GETTER(KyGeoPosition, geoPosition)
KY_META_DATA_SETTER(const KyGeoPosition &, setGeoPosition)
KY_META_DATA_GETTER(KyImageOrientation, imageOrientation)
KY_META_DATA_SETTER(KyImageOrientation, setImageOrientation)
KY_META_DATA_GETTER(bool, imageIsTiltedByMetadata)
KY_META_DATA_SETTER(bool, rotate)
KY_META_DATA_GETTER(QByteArray, iccData)
KY_META_DATA_SETTER(const QByteArray &, setIccData)
KY_META_DATA_GETTER(bool, hasIccData)
KY_META_DATA_GETTER(bool, isAdobeRGB)
KY_META_DATA_GETTER(KyFacePositions, facePositions)
KY_META_DATA_GETTER(KyFacePositions, regionFacePositions)
KY_META_DATA_GETTER(QSize, regionImageSize)
KY_META_DATA_GETTER(int, numberOfRegions)

int KyMetaData::removeFaceRegions()
{
    return writableRecord().wrapper.removeFaceRegions();
}

bool KyMetaData::updateFaces(const QSize &imageSize, const KyFacePositions &faces)
{
    return writableRecord().wrapper.updateFaces(imageSize, faces);
}

KY_META_DATA_GETTER(QString, pixHoldPhotoId)
KY_META_DATA_GETTER(QDateTime, pixHoldExportDate)

QHash<QString, QString> KyMetaData::allData() const
{
    return record().wrapper.allData();
}
