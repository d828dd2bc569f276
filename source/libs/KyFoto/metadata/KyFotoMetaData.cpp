#include "KyFotoMetaData.h"

#include "KyMetaData.h"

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

bool KyFotoMetaData::operator==(const KyFotoMetaData &other) const
{
    return d == other.d;
}
