#include "KyNativeMetaDataGeneric.h"

#include "KyMediaDescriptor.h"
#include "KyMediaLoader.h"
#include "KyNativeMetaDataGenericImpl.h"

#include <QDebug>
#include <QFileInfo>

KyNativeMetaDataGeneric::KyNativeMetaDataGeneric() = default;

KyNativeMetaDataGeneric::KyNativeMetaDataGeneric(const QFileInfo &file)
{
    d->fileDate = KyMediaLoader::instance()->fileCreationDate(KyMediaDescriptor(file));
}

KyNativeMetaDataGeneric::KyNativeMetaDataGeneric(const KyNativeMetaDataGeneric &other)
    : KyNativeMetaData(other)
    , d(other.d)
{
}

KyNativeMetaDataGeneric::KyNativeMetaDataGeneric(KyNativeMetaDataGeneric &&other) noexcept
    : KyNativeMetaData(other)
    , d(std::move(other.d))
{
}

KyNativeMetaDataGeneric &KyNativeMetaDataGeneric::operator=(const KyNativeMetaDataGeneric &other)
{
    if (this != &other) {
        d = other.d;
        setFlags(other.flags());
        setIsFilmStrip(other.isFilmStrip());
        clearEpochCache();
    }
    return *this;
}

KyNativeMetaDataGeneric::~KyNativeMetaDataGeneric() = default;

KyNativeMetaData *KyNativeMetaDataGeneric::clone() const
{
    return new KyNativeMetaDataGeneric(*this);
}

void KyNativeMetaDataGeneric::convertInto(KyNativeMetaData &) const
{
    qWarning() << "Unsupported MetaData conversion requested.";
}

void KyNativeMetaDataGeneric::setAdobeRating(int rating)
{
    d->adobeRating = rating;
}

int KyNativeMetaDataGeneric::adobeRating() const
{
    return d->adobeRating;
}

void KyNativeMetaDataGeneric::setVemoRating(int rating)
{
    d->vemoRating = rating;
}

int KyNativeMetaDataGeneric::vemoRating() const
{
    return d->vemoRating;
}

void KyNativeMetaDataGeneric::setVemoStaticScore(int score)
{
    d->vemoStaticScore = score;
}

int KyNativeMetaDataGeneric::vemoStaticScore() const
{
    return d->vemoStaticScore;
}

void KyNativeMetaDataGeneric::setVemoDynamicScore(int score)
{
    d->vemoDynamicScore = score;
}

int KyNativeMetaDataGeneric::vemoDynamicScore() const
{
    return d->vemoDynamicScore;
}

void KyNativeMetaDataGeneric::setPictureTaken(const QDateTime &taken)
{
    d->pictureTaken = taken;
    KyNativeMetaData::setPictureTaken(taken);
}

KyGeoPosition KyNativeMetaDataGeneric::geoPosition() const
{
    return d->geoPosition;
}

void KyNativeMetaDataGeneric::setGeoPosition(const KyGeoPosition &position)
{
    d->geoPosition = position;
}

void KyNativeMetaDataGeneric::setPreferredSize(const QSize &size)
{
    d->preferredSize = size;
}

QSize KyNativeMetaDataGeneric::preferredSize() const
{
    return d->preferredSize;
}

QString KyNativeMetaDataGeneric::usedPhotoSoftware() const
{
    return d->usedPhotoSoftware;
}

void KyNativeMetaDataGeneric::setUsedPhotoSoftware(const QString &software)
{
    d->usedPhotoSoftware = software;
}

bool KyNativeMetaDataGeneric::flashUsed() const
{
    return d->flashUsed;
}

void KyNativeMetaDataGeneric::setFlashUsed(bool used)
{
    d->flashUsed = used;
}

bool KyNativeMetaDataGeneric::redEyeCorrectionUsed() const
{
    return d->redEyeCorrectionUsed;
}

void KyNativeMetaDataGeneric::setRedEyeCorrectionUsed(bool used)
{
    d->redEyeCorrectionUsed = used;
}

bool KyNativeMetaDataGeneric::aboProhibited() const
{
    return d->aboProhibited;
}

void KyNativeMetaDataGeneric::setABOProhibited(bool prohibited)
{
    d->aboProhibited = prohibited;
}

bool KyNativeMetaDataGeneric::ratingForResolutionOnly() const
{
    return d->ratingForResolutionOnly;
}

void KyNativeMetaDataGeneric::setRatingForResolutionOnly(bool only)
{
    d->ratingForResolutionOnly = only;
}

double KyNativeMetaDataGeneric::digitalZoomRatio() const
{
    return d->digitalZoomRatio;
}

void KyNativeMetaDataGeneric::setDigitalZoomRatio(double ratio)
{
    d->digitalZoomRatio = ratio;
}

QString KyNativeMetaDataGeneric::cameraMake() const
{
    return d->cameraMake;
}

QString KyNativeMetaDataGeneric::cameraModel() const
{
    return d->cameraModel;
}

void KyNativeMetaDataGeneric::setCameraModel(const QString &model)
{
    d->cameraModel = model;
}

KyDrawable KyNativeMetaDataGeneric::thumbnail() const
{
    return d->thumbnail;
}

void KyNativeMetaDataGeneric::setThumbnail(const KyDrawable &thumbnail)
{
    d->thumbnail = thumbnail.isNull() ? KyDrawable() : thumbnail.scaled(QSize(160, 160));
}

void KyNativeMetaDataGeneric::eraseThumbnail()
{
    d->thumbnail = KyDrawable();
}

KyFacePositions KyNativeMetaDataGeneric::facePositions() const
{
    return d->faces;
}

KyImageOrientation KyNativeMetaDataGeneric::orientation() const
{
    return KyImageOrientation(d->orientation);
}

void KyNativeMetaDataGeneric::setOrientation(const KyImageOrientation &orientation)
{
    d->orientation = qint32(orientation);
}

QString KyNativeMetaDataGeneric::read(const KyMetaDataField &field) const
{
    return d->fields.value(field);
}

void KyNativeMetaDataGeneric::write(const KyMetaDataField &field, const QString &text)
{
    d->fields.insert(field, text);
    KyNativeMetaData::write(field, text);
}

bool KyNativeMetaDataGeneric::imageIsTiltedByMetadata() const
{
    return false;
}

QSize KyNativeMetaDataGeneric::regionImageSize() const
{
    return QSize();
}

KyFacePositions KyNativeMetaDataGeneric::regionFacePositions() const
{
    return KyFacePositions();
}

bool KyNativeMetaDataGeneric::updateFaces(const QSize &, const KyFacePositions &faces)
{
    d->faces = faces;
    return true;
}

int KyNativeMetaDataGeneric::numberOfRegions() const
{
    return 0;
}

int KyNativeMetaDataGeneric::removeFaceRegions()
{
    return 0;
}

void KyNativeMetaDataGeneric::setCameraMake(const QString &make)
{
    d->cameraMake = make;
}

QDateTime KyNativeMetaDataGeneric::pictureTakenFromMetaData() const
{
    return d->pictureTaken;
}

QDateTime KyNativeMetaDataGeneric::pictureTakenFromINode() const
{
    return d->fileDate;
}
