#include "KyFotoMetaData.h"

#include "KyDateRange.h"
#include "KyDrawable.h"
#include "KyFacePositions.h"
#include "KyFotoMetaDataImpl.h"
#include "KyGeoPosition.h"
#include "KyMetaDataField.h"
#include "KyNativeMetaData.h"

#include <QStringList>

namespace {

// Image programs whose name in the software field tells that the photo was
// edited, in the order they are compared.
const QStringList &fotoMetaDataImageProgrammes()
{
    static const QStringList programmes{
        QStringLiteral("pixhold"),     QStringLiteral("tav"),
        QStringLiteral("glimster"),    QStringLiteral("acd systems digital imaging"),
        QStringLiteral("photoshop"),   QStringLiteral("gimp"),
        QStringLiteral("photo gallery"), QStringLiteral("picasa"),
        QStringLiteral("paint shop"),  QStringLiteral("aperture"),
        QStringLiteral("iphoto"),      QStringLiteral("photos"),
        QStringLiteral("pixelmator")};
    return programmes;
}

} // namespace

KyFotoMetaData::KyFotoMetaData() = default;

KyFotoMetaData::KyFotoMetaData(const KyNativeMetaData &native)
    : d(new KyFotoMetaDataImpl(native.clone()))
{
}

KyFotoMetaData::KyFotoMetaData(KyFotoMetaData *other)
{
    if (other) {
        other->d.detach();
        d = other->d;
    }
}

KyFotoMetaData::KyFotoMetaData(const KyFotoMetaData &other) = default;
KyFotoMetaData::KyFotoMetaData(KyFotoMetaData &&other) noexcept = default;
KyFotoMetaData &KyFotoMetaData::operator=(const KyFotoMetaData &other) = default;
KyFotoMetaData &KyFotoMetaData::operator=(KyFotoMetaData &&other) noexcept = default;
KyFotoMetaData::~KyFotoMetaData() = default;

QString KyFotoMetaData::glimsterProgrammName()
{
    return QStringLiteral("VEMO Glimster");
}

QString KyFotoMetaData::dateDescription(const QDateTime &from, const QDateTime &to, const QDateTime &reference)
{
    return KyDateRange(from.date(), to.date()).dateDescription(reference.date());
}

const KyNativeMetaData &KyFotoMetaData::native() const
{
    return d.constData()->native();
}

KyNativeMetaData &KyFotoMetaData::writableNative()
{
    return d->native(); // the non-const access copies a shared record first
}

bool KyFotoMetaData::isValid() const
{
    return native().isValid();
}

int KyFotoMetaData::adobeRating() const
{
    return native().adobeRating();
}

bool KyFotoMetaData::hasAdobeRating() const
{
    return native().hasAdobeRating();
}

int KyFotoMetaData::vemoRating() const
{
    return native().vemoRating();
}

bool KyFotoMetaData::hasVemoRating() const
{
    return native().hasVemoRating();
}

int KyFotoMetaData::adobeOrVemoRating() const
{
    return native().adobeOrVemoRating();
}

int KyFotoMetaData::vemoStaticScore() const
{
    return native().vemoStaticScore();
}

int KyFotoMetaData::vemoDynamicScore() const
{
    return native().vemoDynamicScore();
}

QDateTime KyFotoMetaData::pictureTaken(KyPictureTakenOption option) const
{
    return native().pictureTaken(option);
}

qint64 KyFotoMetaData::epochPictureTaken(KyPictureTakenOption option) const
{
    return native().epochPictureTaken(option);
}

QSize KyFotoMetaData::preferredSize() const
{
    return native().preferredSize();
}

KyGeoPosition KyFotoMetaData::geoPosition() const
{
    return native().geoPosition();
}

QString KyFotoMetaData::usedPhotoSoftware() const
{
    return native().usedPhotoSoftware();
}

bool KyFotoMetaData::flashUsed() const
{
    return native().flashUsed();
}

bool KyFotoMetaData::redEyeCorrectionUsed() const
{
    return native().redEyeCorrectionUsed();
}

bool KyFotoMetaData::aboProhibited() const
{
    return native().aboProhibited();
}

bool KyFotoMetaData::ratingForResolutionOnly() const
{
    return native().ratingForResolutionOnly();
}

double KyFotoMetaData::digitalZoomRatio() const
{
    return native().digitalZoomRatio();
}

QString KyFotoMetaData::cameraMake() const
{
    return native().cameraMake();
}

QString KyFotoMetaData::cameraModel() const
{
    return native().cameraModel();
}

KyDrawable KyFotoMetaData::thumbnail() const
{
    return native().thumbnail();
}

KyFotoMetaDataFlags KyFotoMetaData::flags() const
{
    return native().flags();
}

bool KyFotoMetaData::hasFlag(KyFotoMetaDataFlags flag) const
{
    return native().hasFlag(flag);
}

KyFacePositions KyFotoMetaData::facePositions() const
{
    return native().facePositions();
}

bool KyFotoMetaData::isFilmStrip() const
{
    return native().isFilmStrip();
}

KyImageOrientation KyFotoMetaData::orientation() const
{
    return native().orientation();
}

bool KyFotoMetaData::imageIsTiltedByMetadata() const
{
    return native().imageIsTiltedByMetadata();
}

QHash<QString, QString> KyFotoMetaData::rawMetaData() const
{
    return d.constData()->rawMetaData();
}

QString KyFotoMetaData::pixHoldPhotoId() const
{
    return native().pixHoldPhotoId();
}

QDateTime KyFotoMetaData::pixHoldExportDate() const
{
    return native().pixHoldExportDate();
}

QSize KyFotoMetaData::regionImageSize() const
{
    return native().regionImageSize();
}

KyFacePositions KyFotoMetaData::regionFacePositions() const
{
    return native().regionFacePositions();
}

int KyFotoMetaData::numberOfRegions() const
{
    return native().numberOfRegions();
}

QString KyFotoMetaData::read(const KyMetaDataField &field) const
{
    return native().read(field);
}

bool KyFotoMetaData::wasManipulatedByImageProcessingSoftware() const
{
    const QString software = usedPhotoSoftware().toLower();
    if (software.isEmpty())
        return false;
    // Our own program marks the photos it must not have optimised.
    const QStringList ownNames{glimsterProgrammName().toLower()};
    for (const QString &name : ownNames) {
        if (software.contains(name))
            return aboProhibited();
    }
    for (const QString &programme : fotoMetaDataImageProgrammes()) {
        if (software.contains(programme))
            return true;
    }
    return false;
}

void KyFotoMetaData::convertInto(KyNativeMetaData &target) const
{
    native().convertInto(target);
}

void KyFotoMetaData::setAdobeRating(int rating)
{
    writableNative().setAdobeRating(rating);
}

void KyFotoMetaData::setVemoRating(int rating)
{
    writableNative().setVemoRating(rating);
}

void KyFotoMetaData::setVemoStaticScore(int score)
{
    writableNative().setVemoStaticScore(score);
}

void KyFotoMetaData::setVemoDynamicScore(int score)
{
    writableNative().setVemoDynamicScore(score);
}

void KyFotoMetaData::setPictureTaken(const QDateTime &taken)
{
    writableNative().setPictureTaken(taken);
}

void KyFotoMetaData::setPreferredSize(const QSize &size)
{
    writableNative().setPreferredSize(size);
}

void KyFotoMetaData::setGeoPosition(const KyGeoPosition &position)
{
    writableNative().setGeoPosition(position);
}

void KyFotoMetaData::setUsedPhotoSoftware(const QString &software)
{
    writableNative().setUsedPhotoSoftware(software);
}

void KyFotoMetaData::setFlashUsed(bool used)
{
    writableNative().setFlashUsed(used);
}

void KyFotoMetaData::setRedEyeCorrectionUsed(bool used)
{
    writableNative().setRedEyeCorrectionUsed(used);
}

void KyFotoMetaData::setABOProhibited(bool prohibited)
{
    writableNative().setABOProhibited(prohibited);
}

void KyFotoMetaData::setRatingForResolutionOnly(bool only)
{
    writableNative().setRatingForResolutionOnly(only);
}

void KyFotoMetaData::setCameraModel(const QString &model)
{
    writableNative().setCameraModel(model);
}

void KyFotoMetaData::setThumbnail(const KyDrawable &thumbnail)
{
    writableNative().setThumbnail(thumbnail);
}

void KyFotoMetaData::eraseThumbnail()
{
    writableNative().eraseThumbnail();
}

void KyFotoMetaData::setFlags(KyFotoMetaDataFlags flags)
{
    writableNative().setFlags(flags);
}

void KyFotoMetaData::setFlag(KyFotoMetaDataFlags flag, bool on)
{
    writableNative().setFlag(flag, on);
}

bool KyFotoMetaData::updateFaces(const QSize &imageSize, const KyFacePositions &faces)
{
    return writableNative().updateFaces(imageSize, faces);
}

void KyFotoMetaData::setIsFilmStrip(bool filmStrip)
{
    writableNative().setIsFilmStrip(filmStrip);
}

void KyFotoMetaData::setOrientation(const KyImageOrientation &orientation)
{
    writableNative().setOrientation(orientation);
}

void KyFotoMetaData::softRotate(bool clockwise)
{
    writableNative().softRotate(clockwise);
}

int KyFotoMetaData::removeFaceRegions()
{
    return writableNative().removeFaceRegions();
}

void KyFotoMetaData::write(const KyMetaDataField &field, const QString &text)
{
    writableNative().write(field, text);
}

void KyFotoMetaData::clearIccData()
{
    writableNative().clearIccData();
}

void KyFotoMetaData::applyVemoRating()
{
    KyNativeMetaData &native = writableNative();
    const int automatic = native.vemoRating();
    if (automatic == 0 || native.adobeRating() > 0)
        return;
    if (automatic != native.adobeRating())
        native.setAdobeRating(automatic);
    native.setVemoRating(0);
    native.setVemoStaticScore(0);
    native.setVemoDynamicScore(0);
}

bool KyFotoMetaData::operator==(const KyFotoMetaData &other) const
{
    return isSharedWith(other) || native() == other.native();
}

bool KyFotoMetaData::isSharedWith(const KyFotoMetaData &other) const
{
    return d.constData() == other.d.constData();
}
