#include "KyFotoMetaData.h"

#include "KyMetaData.h"
#include "KyMetaDataField.h"

KyFotoMetaData::KyFotoMetaData() = default;

KyFotoMetaData::KyFotoMetaData(const KyMetaData &metaData)
    : d(std::make_shared<const KyMetaData>(metaData))
{
}

KyFotoMetaData::KyFotoMetaData(const KyFotoMetaData &other) = default;
KyFotoMetaData::KyFotoMetaData(KyFotoMetaData &&other) noexcept = default;
KyFotoMetaData &KyFotoMetaData::operator=(const KyFotoMetaData &other) = default;
KyFotoMetaData &KyFotoMetaData::operator=(KyFotoMetaData &&other) noexcept = default;
KyFotoMetaData::~KyFotoMetaData() = default;

bool KyFotoMetaData::isValid() const
{
    return d != nullptr;
}

KyMetaData KyFotoMetaData::metaData() const
{
    return d ? *d : KyMetaData();
}

int KyFotoMetaData::adobeRating() const
{
    return d ? d->adobeRating() : 0;
}

int KyFotoMetaData::vemoRating() const
{
    return d ? d->vemoRating() : 0;
}

QString KyFotoMetaData::cameraMake() const
{
    return d ? d->read(META_DATA_FIELD_EXIF_MAKE) : QString();
}

QString KyFotoMetaData::cameraModel() const
{
    return d ? d->read(META_DATA_FIELD_EXIF_MODEL) : QString();
}

bool KyFotoMetaData::operator==(const KyFotoMetaData &other) const
{
    return d == other.d;
}
