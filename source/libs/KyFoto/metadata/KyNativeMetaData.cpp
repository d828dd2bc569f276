#include "KyNativeMetaData.h"

#include "KyDrawable.h"
#include "KyGeoPosition.h"
#include "KyMetaDataField.h"

#include <QMutexLocker>

KyNativeMetaData::KyNativeMetaData(KyFotoMetaDataFlags flags)
    : m_flags(flags)
{
}

KyNativeMetaData::KyNativeMetaData(const KyNativeMetaData &other)
    : m_flags(other.m_flags)
    , m_filmStrip(other.m_filmStrip)
{
    QMutexLocker locker(&other.m_epochLock);
    m_epochCache = other.m_epochCache;
}

KyNativeMetaData::~KyNativeMetaData() = default;

bool KyNativeMetaData::operator==(const KyNativeMetaData &other) const
{
    if (this == &other)
        return true;
    return adobeRating() == other.adobeRating()
           && epochPictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE) == other.epochPictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE)
           && preferredSize() == other.preferredSize() && geoPosition() == other.geoPosition()
           && flashUsed() == other.flashUsed() && redEyeCorrectionUsed() == other.redEyeCorrectionUsed()
           && usedPhotoSoftware() == other.usedPhotoSoftware() && cameraModel() == other.cameraModel()
           && thumbnail() == other.thumbnail() && orientation() == other.orientation();
}

bool KyNativeMetaData::store(QBuffer *) const
{
    return false;
}

bool KyNativeMetaData::store(const QFileInfo &) const
{
    return false;
}

bool KyNativeMetaData::isValid() const
{
    const QSize size = preferredSize();
    return size.width() >= 0 && size.height() >= 0 && !(size.width() == 0 && size.height() == 0);
}

bool KyNativeMetaData::hasAdobeRating() const
{
    return adobeRating() > 0;
}

bool KyNativeMetaData::hasVemoRating() const
{
    return vemoRating() > 0;
}

void KyNativeMetaData::clearIccData()
{
}

void KyNativeMetaData::setPictureTaken(const QDateTime &)
{
    clearEpochCache();
}

QDateTime KyNativeMetaData::pictureTaken(KyPictureTakenOption option) const
{
    switch (option) {
    case PICTURE_TAKEN_OPTION_META_DATA_ONLY:
        return pictureTakenFromMetaData();
    case PICTURE_TAKEN_OPTION_FILE_DATE_ONLY:
        return pictureTakenFromINode();
    default:
        return pictureTakenFromAnywhere();
    }
}

qint64 KyNativeMetaData::epochPictureTaken(KyPictureTakenOption option) const
{
    // Held for the computation too, so that a date changed meanwhile cannot
    // be overwritten by a value computed from the old one.
    QMutexLocker locker(&m_epochLock);
    const auto cached = m_epochCache.constFind(qint32(option));
    if (cached != m_epochCache.constEnd() && cached.value() != -1)
        return cached.value();
    const QDateTime taken = pictureTaken(option);
    const qint64 seconds = taken.isValid() ? taken.toMSecsSinceEpoch() / 1000 : 0;
    m_epochCache.insert(qint32(option), seconds);
    return seconds;
}

KyFotoMetaDataFlags KyNativeMetaData::flags() const
{
    return m_flags;
}

bool KyNativeMetaData::hasFlag(KyFotoMetaDataFlags flag) const
{
    return (flags() & flag) != 0;
}

void KyNativeMetaData::setFlags(KyFotoMetaDataFlags flags)
{
    m_flags = flags;
}

void KyNativeMetaData::setFlag(KyFotoMetaDataFlags flag, bool on)
{
    setFlags(on ? (flags() | flag) : (flags() & ~flag));
}

void KyNativeMetaData::setIsFilmStrip(bool filmStrip)
{
    m_filmStrip = filmStrip;
}

bool KyNativeMetaData::isFilmStrip() const
{
    return m_filmStrip;
}

QHash<QString, QString> KyNativeMetaData::rawMetaData() const
{
    return QHash<QString, QString>();
}

QString KyNativeMetaData::pixHoldPhotoId() const
{
    return QString();
}

QDateTime KyNativeMetaData::pixHoldExportDate() const
{
    return QDateTime();
}

void KyNativeMetaData::softRotate(bool clockwise)
{
    KyImageOrientation turned = orientation();
    switch (turned) {
    case IMAGE_ORIENTATION_NONE:
    case IMAGE_ORIENTATION_UPRIGHT:
        turned = clockwise ? IMAGE_ORIENTATION_TURNED_90 : IMAGE_ORIENTATION_TURNED_270;
        break;
    case IMAGE_ORIENTATION_TURNED_90:
        turned = clockwise ? IMAGE_ORIENTATION_TURNED_180 : IMAGE_ORIENTATION_UPRIGHT;
        break;
    case IMAGE_ORIENTATION_TURNED_180:
        turned = clockwise ? IMAGE_ORIENTATION_TURNED_270 : IMAGE_ORIENTATION_TURNED_90;
        break;
    case IMAGE_ORIENTATION_TURNED_270:
        turned = clockwise ? IMAGE_ORIENTATION_UPRIGHT : IMAGE_ORIENTATION_TURNED_180;
        break;
    default:
        break;
    }
    setOrientation(turned);
}

void KyNativeMetaData::write(const KyMetaDataField &field, const QString &)
{
    if (field == KyMetaDataField(META_DATA_FIELD_DATE_HINT))
        clearEpochCache();
}

int KyNativeMetaData::adobeOrVemoRating() const
{
    const int adobe = adobeRating();
    return adobe != 0 ? adobe : vemoRating();
}

QDateTime KyNativeMetaData::pictureTakenFromAnywhere() const
{
    const QDateTime fromMetaData = pictureTakenFromMetaData();
    return fromMetaData.isValid() ? fromMetaData : pictureTakenFromINode();
}

void KyNativeMetaData::clearEpochCache()
{
    QMutexLocker locker(&m_epochLock);
    m_epochCache.clear();
}
