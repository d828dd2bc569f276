#include "KyMetaDataImpl.h"

#include <QMutexLocker>

KyMetaDataImpl::KyMetaDataImpl(const KyMetaDataImpl &other)
    : QSharedData(other), size(other.size), wrapper(other.wrapper), thumbnailBytes(other.thumbnailBytes),
      m_pictureTaken(other.cachedPictureTaken())
{
}

KyMetaDataImpl::~KyMetaDataImpl() = default;

QDateTime KyMetaDataImpl::cachedPictureTaken() const
{
    QMutexLocker locker(&m_pictureTakenLock);
    return m_pictureTaken;
}

void KyMetaDataImpl::setCachedPictureTaken(const QDateTime &taken) const
{
    QMutexLocker locker(&m_pictureTakenLock);
    m_pictureTaken = taken;
}
