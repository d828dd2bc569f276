#pragma once

#include "KyExiv2Wrapper.h"

#include <QByteArray>
#include <QDateTime>
#include <QMutex>
#include <QSharedData>
#include <QSize>

// The record behind KyMetaData. Copies of one value share it and may be
// used on several threads at once, so the one field that a reading call
// fills in (the picture-taken date) has a lock of its own.
class KyMetaDataImpl : public QSharedData
{
public:
    KyMetaDataImpl() = default;
    KyMetaDataImpl(const KyMetaDataImpl &other);
    KyMetaDataImpl &operator=(const KyMetaDataImpl &) = delete;
    ~KyMetaDataImpl();

    QDateTime cachedPictureTaken() const;
    void setCachedPictureTaken(const QDateTime &taken) const;

    QSize size = QSize(-1, -1);
    KyExiv2Wrapper wrapper;
    QByteArray thumbnailBytes;

private:
    mutable QMutex m_pictureTakenLock;
    mutable QDateTime m_pictureTaken;
};
