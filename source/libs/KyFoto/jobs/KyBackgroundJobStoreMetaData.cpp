#include "KyBackgroundJobStoreMetaData.h"

#include "KyFotoCacheManager.h"
#include "KyFotoRetriever.h"

KyBackgroundJobStoreMetaData::KyBackgroundJobStoreMetaData(const KyFoto &foto, const KyFotoMetaData &metaData)
    : KyBackgroundJobModifyFoto(foto)
    , m_metaData(metaData)
{
}

KyBackgroundJobStoreMetaData::KyBackgroundJobStoreMetaData(const KyBackgroundJobStoreMetaData &other) = default;

KyBackgroundJobStoreMetaData::KyBackgroundJobStoreMetaData(KyBackgroundJobStoreMetaData &&other) noexcept
    : KyBackgroundJobModifyFoto(std::move(other))
    , m_metaData(std::move(other.m_metaData))
{
}

KyBackgroundJobStoreMetaData &KyBackgroundJobStoreMetaData::operator=(const KyBackgroundJobStoreMetaData &other) = default;

KyBackgroundJobStoreMetaData &KyBackgroundJobStoreMetaData::operator=(KyBackgroundJobStoreMetaData &&other) noexcept
{
    KyBackgroundJobModifyFoto::operator=(std::move(other));
    m_metaData = std::move(other.m_metaData);
    return *this;
}

KyBackgroundJobStoreMetaData::~KyBackgroundJobStoreMetaData() = default;

KyBackgroundJob *KyBackgroundJobStoreMetaData::clone() const
{
    return new KyBackgroundJobStoreMetaData(*this);
}

bool KyBackgroundJobStoreMetaData::doStuff() const
{
    KyFotoCacheManager::instance()->retriever(targetFoto()).storeMetaData(m_metaData);
    return true;
}

bool KyBackgroundJobStoreMetaData::operator==(const KyBackgroundJob &other) const
{
    const auto *storing = dynamic_cast<const KyBackgroundJobStoreMetaData *>(&other);
    return storing && KyBackgroundJobModifyFoto::operator==(other) && storing->m_metaData.isSharedWith(m_metaData);
}
