#include "KyFotoRetrieverInterfaceExternalService.h"

#include "KyExternalRemoteDatabase.h"
#include "KyFotoRetrieverDataExternalService.h"
#include "KyFotoRetrieverMetaDataExternalService.h"

KyFotoRetrieverInterfaceExternalService::KyFotoRetrieverInterfaceExternalService(
    const KyExternalId &id, const KyExternalRemoteDatabase *database)
    : m_id(id)
    , m_database(database)
{
}

KyFotoRetrieverInterfaceExternalService::~KyFotoRetrieverInterfaceExternalService() = default;

KyFotoRetrieverInterface *KyFotoRetrieverInterfaceExternalService::clone() const
{
    return new KyFotoRetrieverInterfaceExternalService(m_id, m_database);
}

KyFotoRetrieverData *KyFotoRetrieverInterfaceExternalService::retrieve(const QSize &) const
{
    return new KyFotoRetrieverDataExternalService(m_id, m_database);
}

KyFotoRetrieverMetaData *KyFotoRetrieverInterfaceExternalService::retrieveMetaData() const
{
    return new KyFotoRetrieverMetaDataExternalService(m_id, m_database);
}

bool KyFotoRetrieverInterfaceExternalService::operator==(const KyFotoRetrieverInterface &other) const
{
    const auto *external = dynamic_cast<const KyFotoRetrieverInterfaceExternalService *>(&other);
    return external && external->m_id == m_id;
}

void KyFotoRetrieverInterfaceExternalService::storeDrawable(const KyDrawable &drawable) const
{
    if (m_database)
        m_database->storeDrawable(m_id, drawable);
}

void KyFotoRetrieverInterfaceExternalService::storeMetaData(const KyFotoMetaData &metaData) const
{
    if (m_database)
        m_database->storeMetaData(m_id, metaData);
}
