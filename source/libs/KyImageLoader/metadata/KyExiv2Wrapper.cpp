#include "KyExiv2Wrapper.h"

#include "KyExiv2WrapperImpl.h"
#include "KyGeoPosition.h"
#include "KyRational.h"
#include "KyXmpRegions.h"

#include <exiv2/version.hpp>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

int wrapperClampedStars(int stars)
{
    return qBound(0, stars, 5);
}

int wrapperMicrosoftPercent(int stars)
{
    static const int percent[] = {0, 1, 25, 50, 75, 99};
    return percent[wrapperClampedStars(stars)];
}

} // namespace

KyExiv2Wrapper::KyExiv2Wrapper() : d(new KyExiv2WrapperImpl)
{
    initializeLibrary();
}

KyExiv2Wrapper::KyExiv2Wrapper(const QString &path) : d(new KyExiv2WrapperImpl)
{
    initializeLibrary();
    d->openFile(path);
}

KyExiv2Wrapper::KyExiv2Wrapper(const QFileInfo &file)
    : KyExiv2Wrapper(QDir::toNativeSeparators(file.absoluteFilePath()))
{
}

KyExiv2Wrapper::KyExiv2Wrapper(const QByteArray &data) : d(new KyExiv2WrapperImpl)
{
    initializeLibrary();
    d->openData(data);
}

KyExiv2Wrapper::KyExiv2Wrapper(const KyExiv2Wrapper &other) = default;
KyExiv2Wrapper::KyExiv2Wrapper(KyExiv2Wrapper &&other) noexcept = default;
KyExiv2Wrapper &KyExiv2Wrapper::operator=(const KyExiv2Wrapper &other) = default;
KyExiv2Wrapper &KyExiv2Wrapper::operator=(KyExiv2Wrapper &&other) noexcept = default;
KyExiv2Wrapper::~KyExiv2Wrapper() = default;

void KyExiv2Wrapper::initializeLibrary()
{
    KyExiv2WrapperImpl::initializeExiv2();
}

void KyExiv2Wrapper::detach()
{
    // A moved-from wrapper has no record; it gets a fresh empty one.
    if (!d)
        d = new KyExiv2WrapperImpl;
    d.detach();
}

QString KyExiv2Wrapper::read(const KyMetaDataField &field) const
{
    return d ? d->read(field) : QString();
}

void KyExiv2Wrapper::write(const KyMetaDataField &field, const QString &value)
{
    detach();
    d->write(field, value);
}

QHash<QString, QString> KyExiv2Wrapper::allData() const
{
    if (!d)
        return {};
    QReadLocker locker(&d->lock);
    QHash<QString, QString> all = d->exif.allData();
    const QHash<QString, QString> xmp = d->xmp.allData();
    for (auto it = xmp.cbegin(); it != xmp.cend(); ++it)
        all.insert(it.key(), it.value());
    const QHash<QString, QString> iptc = d->iptc.allData();
    for (auto it = iptc.cbegin(); it != iptc.cend(); ++it)
        all.insert(it.key(), it.value());
    return all;
}

QStringList KyExiv2Wrapper::debugOutput() const
{
    if (!d)
        return {};
    QReadLocker locker(&d->lock);
    return d->exif.debugOutput() + d->xmp.debugOutput();
}

QDateTime KyExiv2Wrapper::pictureTaken() const
{
    if (!d)
        return QDateTime();
    QReadLocker locker(&d->lock);
    QDateTime taken = d->exif.dateTime("Exif.Photo.DateTimeOriginal");
    if (taken.isValid())
        return taken;
    taken = d->xmp.dateTime("Xmp.exif.DateTimeOriginal");
    if (taken.isValid())
        return taken.toLocalTime();
    return d->iptc.dateTime("Iptc.Application2.DateCreated", "Iptc.Application2.TimeCreated");
}

void KyExiv2Wrapper::setPictureTaken(const QDateTime &taken)
{
    detach();
    QWriteLocker locker(&d->lock);
    d->exif.setDateTime("Exif.Photo.DateTimeOriginal", taken);
    d->iptc.setDateTime(taken);
}

int KyExiv2Wrapper::adobeRating() const
{
    if (!d)
        return 0;
    QReadLocker locker(&d->lock);
    int rating = d->xmp.adobeRating();
    if (rating < 0)
        rating = d->exif.readInt("Exif.Image.Rating");
    return wrapperClampedStars(rating);
}

void KyExiv2Wrapper::setAdobeRating(int stars)
{
    detach();
    QWriteLocker locker(&d->lock);
    const int clamped = wrapperClampedStars(stars);
    d->xmp.setInt("Xmp.xmp.Rating", clamped);
    d->exif.setInt("Exif.Image.Rating", clamped);
    d->exif.setInt("Exif.Image.RatingPercent", wrapperMicrosoftPercent(clamped));
    d->xmp.setInt("Xmp.MicrosoftPhoto.Rating", wrapperMicrosoftPercent(clamped));
}

#define KY_WRAPPER_XMP_INT_READER(name, key, expression)                                                         \
    int KyExiv2Wrapper::name() const                                                                           \
    {                                                                                                          \
        if (!d)                                                                                                \
            return 0;                                                                                          \
        QReadLocker locker(&d->lock);                                                                          \
        const int value = d->xmp.readInt(key);                                                                 \
        return expression;                                                                                     \
    }

KY_WRAPPER_XMP_INT_READER(vemoRating, "Xmp.VEMO.Rating", wrapperClampedStars(value))
KY_WRAPPER_XMP_INT_READER(vemoStaticScore, "Xmp.VEMO.StaticScore", value)
KY_WRAPPER_XMP_INT_READER(vemoDynamicScore, "Xmp.VEMO.DynamicScore", value)

bool KyExiv2Wrapper::aboProhibited() const
{
    if (!d)
        return false;
    QReadLocker locker(&d->lock);
    return d->xmp.readInt("Xmp.VEMO.ABOProhibited") != 0;
}

bool KyExiv2Wrapper::ratingForResolutionOnly() const
{
    if (!d)
        return false;
    QReadLocker locker(&d->lock);
    return d->xmp.readInt("Xmp.VEMO.RatingForResolutionOnly") != 0;
}

bool KyExiv2Wrapper::redEyeCorrectionUsed() const
{
    if (!d)
        return false;
    QReadLocker locker(&d->lock);
    return d->xmp.readInt("Xmp.VEMO.RedEyeCorrectionUsed") != 0;
}

bool KyExiv2Wrapper::isFilmStrip() const
{
    if (!d)
        return false;
    QReadLocker locker(&d->lock);
    return d->xmp.readString("Xmp.VEMO.IsFilmStrip") == QLatin1String("1");
}

void KyExiv2Wrapper::setVemoRating(int stars)
{
    detach();
    QWriteLocker locker(&d->lock);
    d->xmp.setInt("Xmp.VEMO.Rating", wrapperClampedStars(stars));
}

void KyExiv2Wrapper::setVemoStaticScore(int score)
{
    detach();
    QWriteLocker locker(&d->lock);
    d->xmp.setInt("Xmp.VEMO.StaticScore", score);
}

void KyExiv2Wrapper::setVemoDynamicScore(int score)
{
    detach();
    QWriteLocker locker(&d->lock);
    d->xmp.setInt("Xmp.VEMO.DynamicScore", score);
}

void KyExiv2Wrapper::setABOProhibited(bool prohibited)
{
    detach();
    QWriteLocker locker(&d->lock);
    d->xmp.setInt("Xmp.VEMO.ABOProhibited", prohibited ? 1 : 0);
}

void KyExiv2Wrapper::setRatingForResolutionOnly(bool only)
{
    detach();
    QWriteLocker locker(&d->lock);
    d->xmp.setInt("Xmp.VEMO.RatingForResolutionOnly", only ? 1 : 0);
}

void KyExiv2Wrapper::setRedEyeCorrectionUsed(bool used)
{
    detach();
    QWriteLocker locker(&d->lock);
    d->xmp.setInt("Xmp.VEMO.RedEyeCorrectionUsed", used ? 1 : 0);
}

void KyExiv2Wrapper::setIsFilmStrip(bool filmStrip)
{
    detach();
    QWriteLocker locker(&d->lock);
    d->xmp.setString("Xmp.VEMO.IsFilmStrip", filmStrip ? QStringLiteral("1") : QStringLiteral("0"));
}

bool KyExiv2Wrapper::flashUsed() const
{
    if (!d)
        return false;
    QReadLocker locker(&d->lock);
    return (d->exif.readInt("Exif.Photo.Flash") & 1) != 0;
}

void KyExiv2Wrapper::setFlashUsed(bool used)
{
    detach();
    QWriteLocker locker(&d->lock);
    d->exif.setInt("Exif.Photo.Flash", used ? 1 : 0);
}

QString KyExiv2Wrapper::pixHoldPhotoId() const
{
    if (!d)
        return QString();
    QReadLocker locker(&d->lock);
    const QString id = d->xmp.readString("Xmp.VEMO.pixHoldPhotoId");
    return id.isNull() ? QString(QLatin1String("")) : id;
}

QDateTime KyExiv2Wrapper::pixHoldExportDate() const
{
    if (!d)
        return QDateTime();
    QReadLocker locker(&d->lock);
    // Milliseconds since 1970 outgrew 32 bits in January 1970; a 32-bit read
    // would turn every real export time into garbage.
    const qint64 milliseconds = d->xmp.readString("Xmp.VEMO.pixHoldExportedAt").trimmed().toLongLong();
    if (milliseconds <= 0)
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
}

double KyExiv2Wrapper::digitalZoomRatio() const
{
    if (!d)
        return 1.0;
    QReadLocker locker(&d->lock);
    const KyRational ratio = d->exif.readRational("Exif.Photo.DigitalZoomRatio");
    if (!ratio.isValid())
        return 1.0;
    return ratio.value() > 1.0 ? ratio.value() : 1.0;
}

void KyExiv2Wrapper::setDigitalZoomRatio(double ratio)
{
    detach();
    QWriteLocker locker(&d->lock);
    d->exif.setRational("Exif.Photo.DigitalZoomRatio", KyRational(ratio, 10000));
}

KyGeoPosition KyExiv2Wrapper::geoPosition() const
{
    if (!d)
        return KyGeoPosition();
    QReadLocker locker(&d->lock);
    return d->exif.geoPosition();
}

void KyExiv2Wrapper::setGeoPosition(const KyGeoPosition &position)
{
    if (!position.isValid())
        return;
    detach();
    QWriteLocker locker(&d->lock);
    d->exif.setGeoPosition(position);
}

KyImageOrientation KyExiv2Wrapper::imageOrientation() const
{
    if (!d)
        return IMAGE_ORIENTATION_NONE;
    QReadLocker locker(&d->lock);
    return d->exif.readRotation();
}

void KyExiv2Wrapper::setImageOrientation(KyImageOrientation orientation)
{
    detach();
    QWriteLocker locker(&d->lock);
    d->exif.setRotation(int(orientation));
    d->xmp.setInt("Xmp.tiff.Orientation", int(orientation));
}

void KyExiv2Wrapper::rotate(bool clockwise)
{
    detach();
    QWriteLocker locker(&d->lock);
    const int current = int(d->exif.readRotation());
    int next = current;
    switch (current) {
    case 0:
    case 1:
        next = clockwise ? 6 : 8;
        break;
    case 3:
        next = clockwise ? 8 : 6;
        break;
    case 6:
        next = clockwise ? 3 : 1;
        break;
    case 8:
        next = clockwise ? 1 : 3;
        break;
    default:
        break; // mirrored orientations stay as they are
    }
    d->exif.setRotation(next);
    d->xmp.setInt("Xmp.tiff.Orientation", next);
}

bool KyExiv2Wrapper::imageIsTiltedByMetadata() const
{
    const int orientation = int(imageOrientation());
    return orientation >= IMAGE_ORIENTATION_MIRRORED_HORIZONTALLY_TURNED_270 && orientation <= IMAGE_ORIENTATION_TURNED_270;
}

QSize KyExiv2Wrapper::unrotatedSize() const
{
    if (!d)
        return QSize(-1, -1);
    QReadLocker locker(&d->lock);
    return d->size;
}

bool KyExiv2Wrapper::isAdobeRGB() const
{
    if (!d)
        return false;
    QReadLocker locker(&d->lock);
    return d->exif.isAdobeRGB();
}

bool KyExiv2Wrapper::hasIccData() const
{
    if (!d)
        return false;
    QReadLocker locker(&d->lock);
    return !d->icc.isEmpty() || d->exif.isAdobeRGB();
}

QByteArray KyExiv2Wrapper::iccData() const
{
    if (!d)
        return QByteArray();
    QReadLocker locker(&d->lock);
    return d->icc.bytes();
}

void KyExiv2Wrapper::setIccData(const QByteArray &icc)
{
    detach();
    QWriteLocker locker(&d->lock);
    d->icc.setBytes(icc);
    d->exif.clearAllColorProfileData();
}

QImage KyExiv2Wrapper::thumbnail() const
{
    if (!d)
        return QImage();
    QReadLocker locker(&d->lock);
    return d->exif.thumbnail();
}

bool KyExiv2Wrapper::extractThumbnailData(QByteArray &out) const
{
    if (!d)
        return false;
    QReadLocker locker(&d->lock);
    return d->exif.extractThumbnailData(out);
}

void KyExiv2Wrapper::writeThumbnail(const QByteArray &jpeg)
{
    detach();
    QWriteLocker locker(&d->lock);
    d->exif.writeThumbnail(jpeg);
}

void KyExiv2Wrapper::eraseThumbnail()
{
    detach();
    QWriteLocker locker(&d->lock);
    d->exif.eraseThumbnail();
}

KyFacePositions KyExiv2Wrapper::facePositions() const
{
    if (!d)
        return KyFacePositions();
    QReadLocker locker(&d->lock);
    const KyFacePositions regions = d->xmp.facePositions();
    if (regions.isSurveyComplete())
        return regions;
    return d->exif.facePositions(d->size);
}

KyFacePositions KyExiv2Wrapper::regionFacePositions() const
{
    if (!d)
        return KyFacePositions();
    QReadLocker locker(&d->lock);
    return KyXmpRegions().facePositionsByXMP(&d->xmp);
}

QSize KyExiv2Wrapper::regionImageSize() const
{
    if (!d)
        return QSize(-1, -1);
    QReadLocker locker(&d->lock);
    return KyXmpRegions().appliedToImageSize(&d->xmp);
}

int KyExiv2Wrapper::numberOfRegions() const
{
    if (!d)
        return 0;
    QReadLocker locker(&d->lock);
    return KyXmpRegions().numberOfRegions(d->xmp);
}

bool KyExiv2Wrapper::updateFaces(const QSize &imageSize, const KyFacePositions &faces)
{
    detach();
    QWriteLocker locker(&d->lock);
    return KyXmpRegions().expandFaces(&d->xmp, imageSize, faces);
}

int KyExiv2Wrapper::removeFaceRegions()
{
    detach();
    QWriteLocker locker(&d->lock);
    return KyXmpRegions().removeFaceRegions(&d->xmp);
}

void KyExiv2Wrapper::writeXmpData(const QFileInfo &file) const
{
    if (!d)
        return;
    QReadLocker locker(&d->lock);
    KyXmpRegions().writeXmpData(d->xmp, file);
}

bool KyExiv2Wrapper::save(const QFileInfo &file) const
{
    return d && d->save(file);
}

bool KyExiv2Wrapper::save(QBuffer *buffer) const
{
    return d && d->save(buffer);
}

QString KyExiv2Wrapper::copyright()
{
    // The version of the library loaded at run time, not of the headers.
    return QStringLiteral("exiv2 %1 \u00a9 2004-2021 Exiv2 authors").arg(QString::fromStdString(Exiv2::versionString()));
}
