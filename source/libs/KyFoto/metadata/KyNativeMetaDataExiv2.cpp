#include "KyNativeMetaDataExiv2.h"

#include "KyDrawable.h"
#include "KyFacePositions.h"
#include "KyFotoMetaData.h"
#include "KyGeoPosition.h"
#include "KyMediaDescriptor.h"
#include "KyMediaLoader.h"
#include "KyMetaDataCache.h"
#include "KyMetaDataField.h"
#include "KyMonolithFile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

constexpr int nativeExiv2ThumbnailSide = 160;

} // namespace

KyNativeMetaDataExiv2::KyNativeMetaDataExiv2() = default;

KyNativeMetaDataExiv2::KyNativeMetaDataExiv2(const KyNativeMetaDataExiv2 &other)
    : KyNativeMetaData(other)
    , m_metaData(other.m_metaData)
    , m_preferredSize(other.m_preferredSize)
    , m_fileDate(other.m_fileDate)
{
}

KyNativeMetaDataExiv2::KyNativeMetaDataExiv2(const QFileInfo &file)
{
    const KyMediaDescriptor descriptor(file);
    m_fileDate = KyMediaLoader::instance()->fileCreationDate(descriptor);
    KyMetaDataCache *cache = KyMetaDataCache::instance();
    if (KyMonolithFile::isMonolithPath(file.absoluteFilePath())) {
        QFile entry(file.absoluteFilePath());
        // An entry that cannot be read has no metadata; nothing is cached
        // for it, so a later request tries again.
        if (entry.open(QIODevice::ReadOnly))
            m_metaData = cache->metaData(file, entry.readAll());
    } else {
        m_metaData = cache->metaData(file);
    }
    calculatePreferredSize(file);
}

KyNativeMetaDataExiv2::KyNativeMetaDataExiv2(const QFileInfo &file, const QByteArray &bytes)
    : m_metaData(file, bytes)
{
    m_preferredSize = m_metaData.unrotatedSize();
    if (m_metaData.imageIsTiltedByMetadata())
        m_preferredSize.transpose();
    m_fileDate = m_metaData.pictureTaken();
}

KyNativeMetaDataExiv2::KyNativeMetaDataExiv2(const QVariantMap &values)
    : m_metaData(values)
{
}

KyNativeMetaDataExiv2::KyNativeMetaDataExiv2(const KyFotoMetaData &source)
{
    m_fileDate = source.pictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE);
    source.convertInto(*this);
    // Without any date there is nothing to write; empty date keys would
    // only stand in for the absent ones.
    if (m_fileDate.isValid())
        setPictureTaken(m_fileDate);
    else
        clearEpochCache();
    m_preferredSize = source.preferredSize();
    setAdobeRating(source.adobeRating());
    setVemoRating(source.vemoRating());
    setVemoStaticScore(source.vemoStaticScore());
    setVemoDynamicScore(source.vemoDynamicScore());
    m_metaData.updateFaces(QSize(), source.facePositions());
    setFlashUsed(source.flashUsed());
    setGeoPosition(source.geoPosition());
    setCameraModel(source.cameraModel());
    setUsedPhotoSoftware(source.usedPhotoSoftware());
    setRedEyeCorrectionUsed(source.redEyeCorrectionUsed());
    setOrientation(source.orientation());
    // Data built from a value that never had a file knows no stored size;
    // the embedded thumbnail is only shown against the picture's shape.
    if (!m_metaData.unrotatedSize().isValid() && !m_preferredSize.isEmpty())
        m_metaData.forceSetSize(imageIsTiltedByMetadata() ? m_preferredSize.transposed() : m_preferredSize);
    // A value without a thumbnail has none to give; an exiv2-backed one
    // keeps the bytes poured over above.
    const KyDrawable thumbnail = source.thumbnail();
    if (!thumbnail.isNull())
        setThumbnail(thumbnail);
    for (const KyMetaDataFieldEnum field :
         {META_DATA_FIELD_ORIGINAL_FILENAME, META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION, META_DATA_FIELD_KEYWORDS,
          META_DATA_FIELD_COPYRIGHT, META_DATA_FIELD_AUTHOR, META_DATA_FIELD_EXIF_USER_COMMENT}) {
        const QString text = source.read(field);
        if (!text.isEmpty())
            write(field, text);
    }
}

KyNativeMetaDataExiv2::~KyNativeMetaDataExiv2() = default;

KyNativeMetaData *KyNativeMetaDataExiv2::clone() const
{
    return new KyNativeMetaDataExiv2(*this);
}

void KyNativeMetaDataExiv2::convertInto(KyNativeMetaData &target) const
{
    auto *exiv2 = dynamic_cast<KyNativeMetaDataExiv2 *>(&target);
    if (!exiv2) {
        qWarning() << "Unsupported MetaData conversion requested.";
        return;
    }
    if (exiv2 == this)
        return;
    exiv2->m_metaData = m_metaData;
    // Its date is now this data's date.
    exiv2->clearEpochCache();
}

bool KyNativeMetaDataExiv2::store(QBuffer *buffer) const
{
    return m_metaData.save(buffer);
}

bool KyNativeMetaDataExiv2::store(const QFileInfo &file) const
{
    return m_metaData.save(file);
}

void KyNativeMetaDataExiv2::setAdobeRating(int rating)
{
    m_metaData.setAdobeRating(rating);
}

int KyNativeMetaDataExiv2::adobeRating() const
{
    return m_metaData.adobeRating();
}

void KyNativeMetaDataExiv2::setVemoRating(int rating)
{
    m_metaData.setVemoRating(rating);
}

int KyNativeMetaDataExiv2::vemoRating() const
{
    return m_metaData.vemoRating();
}

void KyNativeMetaDataExiv2::setVemoStaticScore(int score)
{
    m_metaData.setVemoStaticScore(score);
}

int KyNativeMetaDataExiv2::vemoStaticScore() const
{
    return m_metaData.vemoStaticScore();
}

void KyNativeMetaDataExiv2::setVemoDynamicScore(int score)
{
    m_metaData.setVemoDynamicScore(score);
}

int KyNativeMetaDataExiv2::vemoDynamicScore() const
{
    return m_metaData.vemoDynamicScore();
}

void KyNativeMetaDataExiv2::clearIccData()
{
    m_metaData.setIccData(QByteArray());
}

void KyNativeMetaDataExiv2::setPictureTaken(const QDateTime &taken)
{
    m_metaData.setPictureTaken(taken);
    KyNativeMetaData::setPictureTaken(taken);
}

KyGeoPosition KyNativeMetaDataExiv2::geoPosition() const
{
    return m_metaData.geoPosition();
}

void KyNativeMetaDataExiv2::setGeoPosition(const KyGeoPosition &position)
{
    m_metaData.setGeoPosition(position);
}

void KyNativeMetaDataExiv2::setPreferredSize(const QSize &size)
{
    m_preferredSize = size;
}

QSize KyNativeMetaDataExiv2::preferredSize() const
{
    return m_preferredSize;
}

QString KyNativeMetaDataExiv2::usedPhotoSoftware() const
{
    return m_metaData.read(META_DATA_FIELD_EXIF_SOFTWARE);
}

void KyNativeMetaDataExiv2::setUsedPhotoSoftware(const QString &software)
{
    m_metaData.write(META_DATA_FIELD_EXIF_SOFTWARE, software);
}

bool KyNativeMetaDataExiv2::flashUsed() const
{
    return m_metaData.flashUsed();
}

void KyNativeMetaDataExiv2::setFlashUsed(bool used)
{
    m_metaData.setFlashUsed(used);
}

bool KyNativeMetaDataExiv2::redEyeCorrectionUsed() const
{
    return m_metaData.redEyeCorrectionUsed();
}

void KyNativeMetaDataExiv2::setRedEyeCorrectionUsed(bool used)
{
    m_metaData.setRedEyeCorrectionUsed(used);
}

bool KyNativeMetaDataExiv2::aboProhibited() const
{
    return m_metaData.aboProhibited();
}

void KyNativeMetaDataExiv2::setABOProhibited(bool prohibited)
{
    m_metaData.setABOProhibited(prohibited);
}

bool KyNativeMetaDataExiv2::ratingForResolutionOnly() const
{
    return m_metaData.ratingForResolutionOnly();
}

void KyNativeMetaDataExiv2::setRatingForResolutionOnly(bool only)
{
    m_metaData.setRatingForResolutionOnly(only);
}

double KyNativeMetaDataExiv2::digitalZoomRatio() const
{
    return m_metaData.digitalZoomRatio();
}

void KyNativeMetaDataExiv2::setDigitalZoomRatio(double ratio)
{
    m_metaData.setDigitalZoomRatio(ratio);
}

QString KyNativeMetaDataExiv2::cameraMake() const
{
    return m_metaData.read(META_DATA_FIELD_EXIF_MAKE);
}

QString KyNativeMetaDataExiv2::cameraModel() const
{
    return m_metaData.read(META_DATA_FIELD_EXIF_MODEL);
}

void KyNativeMetaDataExiv2::setCameraModel(const QString &model)
{
    m_metaData.write(META_DATA_FIELD_EXIF_MODEL, model);
}

KyDrawable KyNativeMetaDataExiv2::thumbnail() const
{
    const QImage image = m_metaData.thumbnail(IMAGE_OPTION_EXIF_THUMBNAIL);
    return image.isNull() ? KyDrawable() : KyDrawable(image);
}

void KyNativeMetaDataExiv2::setThumbnail(const KyDrawable &thumbnail)
{
    const QImage source = thumbnail.image();
    const QImage scaled = source.isNull() ? QImage()
                                          : source.scaled(nativeExiv2ThumbnailSide, nativeExiv2ThumbnailSide,
                                                          Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A picture that gives no JPEG leaves the old thumbnail in place.
    if (scaled.isNull()) {
        qWarning().noquote() << QStringLiteral("could not set thumbnail of source size %1x%2 pixels")
                                    .arg(source.width())
                                    .arg(source.height());
        return;
    }
    m_metaData.setThumbnail(scaled);
}

void KyNativeMetaDataExiv2::eraseThumbnail()
{
    m_metaData.eraseThumbnail();
}

KyFacePositions KyNativeMetaDataExiv2::facePositions() const
{
    return m_metaData.facePositions();
}

void KyNativeMetaDataExiv2::setIsFilmStrip(bool filmStrip)
{
    m_metaData.setIsFilmStrip(filmStrip);
}

bool KyNativeMetaDataExiv2::isFilmStrip() const
{
    return m_metaData.isFilmStrip();
}

QHash<QString, QString> KyNativeMetaDataExiv2::rawMetaData() const
{
    return m_metaData.allData();
}

QString KyNativeMetaDataExiv2::pixHoldPhotoId() const
{
    return m_metaData.pixHoldPhotoId();
}

QDateTime KyNativeMetaDataExiv2::pixHoldExportDate() const
{
    return m_metaData.pixHoldExportDate();
}

KyImageOrientation KyNativeMetaDataExiv2::orientation() const
{
    return m_metaData.imageOrientation();
}

void KyNativeMetaDataExiv2::setOrientation(const KyImageOrientation &orientation)
{
    m_metaData.setImageOrientation(orientation);
}

QString KyNativeMetaDataExiv2::read(const KyMetaDataField &field) const
{
    return m_metaData.read(field);
}

void KyNativeMetaDataExiv2::write(const KyMetaDataField &field, const QString &text)
{
    KyNativeMetaData::write(field, text);
    m_metaData.write(field, text);
}

bool KyNativeMetaDataExiv2::imageIsTiltedByMetadata() const
{
    return m_metaData.imageIsTiltedByMetadata();
}

QSize KyNativeMetaDataExiv2::regionImageSize() const
{
    return m_metaData.regionImageSize();
}

KyFacePositions KyNativeMetaDataExiv2::regionFacePositions() const
{
    return m_metaData.regionFacePositions();
}

bool KyNativeMetaDataExiv2::updateFaces(const QSize &imageSize, const KyFacePositions &faces)
{
    return m_metaData.updateFaces(imageSize, faces);
}

int KyNativeMetaDataExiv2::numberOfRegions() const
{
    return m_metaData.numberOfRegions();
}

int KyNativeMetaDataExiv2::removeFaceRegions()
{
    return m_metaData.removeFaceRegions();
}

QSize KyNativeMetaDataExiv2::unrotatedSize() const
{
    return m_metaData.unrotatedSize();
}

KyMetaData KyNativeMetaDataExiv2::metaData() const
{
    return m_metaData;
}

void KyNativeMetaDataExiv2::clearExifRotation()
{
    m_metaData.setImageOrientation(IMAGE_ORIENTATION_UPRIGHT);
}

QDateTime KyNativeMetaDataExiv2::pictureTakenFromMetaData() const
{
    return m_metaData.pictureTaken();
}

QDateTime KyNativeMetaDataExiv2::pictureTakenFromINode() const
{
    return m_fileDate;
}

void KyNativeMetaDataExiv2::calculatePreferredSize(const QFileInfo &file)
{
    QSize size = m_metaData.unrotatedSize();
    if (!size.isValid() || (size.width() == 0 && size.height() == 0))
        size = KyMediaLoader::instance()->unrotatedSize(KyMediaDescriptor(file));
    if (m_metaData.imageIsTiltedByMetadata())
        size.transpose();
    m_preferredSize = size;
}
