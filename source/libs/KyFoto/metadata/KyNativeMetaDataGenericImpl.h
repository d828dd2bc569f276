#pragma once

#include "KyDrawable.h"
#include "KyFacePositions.h"
#include "KyGeoPosition.h"
#include "KyMetaDataField.h"

#include <QDateTime>
#include <QHash>
#include <QSharedData>
#include <QSize>
#include <QString>

// The fields of an in-memory metadata record, shared by the copies of one
// record until one of them changes.
class KyNativeMetaDataGenericImpl : public QSharedData
{
public:
    KyNativeMetaDataGenericImpl();
    KyNativeMetaDataGenericImpl(const KyNativeMetaDataGenericImpl &other);
    KyNativeMetaDataGenericImpl &operator=(const KyNativeMetaDataGenericImpl &) = delete;
    virtual ~KyNativeMetaDataGenericImpl();

    qint32 adobeRating = 0;
    qint32 vemoRating = 0;
    qint32 vemoStaticScore = 0;
    qint32 vemoDynamicScore = 0;
    double digitalZoomRatio = 1.0;
    QDateTime pictureTaken;
    QDateTime fileDate;
    QSize preferredSize;
    KyGeoPosition geoPosition;
    bool flashUsed = false;
    bool redEyeCorrectionUsed = false;
    bool aboProhibited = false;
    bool ratingForResolutionOnly = false;
    QString usedPhotoSoftware;
    QString cameraModel;
    QString cameraMake;
    KyDrawable thumbnail;
    KyFacePositions faces;
    qint32 orientation = 0;
    QHash<KyMetaDataField, QString> fields;
};
