#include "KyFotoKeyExternalService.h"

#include "KyExternalDatabase.h"
#include "KyFotoRetrieverInterfaceNull.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"

#include <QHash>

// A key without a store answers like the null photo's key rather than
// crashing.
KyFotoKeyExternalService::KyFotoKeyExternalService(const KyExternalDatabase *database, const KyExternalId &id)
    : m_database(database)
    , m_id(id)
{
}

KyFotoKeyExternalService::~KyFotoKeyExternalService() = default;

QString KyFotoKeyExternalService::description() const
{
    if (!isValid() || !m_database)
        return QString();
    return m_database->findExternalFoto(m_id).fileName();
}

QString KyFotoKeyExternalService::descriptionFast() const
{
    if (!isValid() || !m_database)
        return QString();
    return m_database->findExternalFoto(m_id).fileNameFast();
}

KyResourceIDSet KyFotoKeyExternalService::resources() const
{
    return {url().toString()};
}

QString KyFotoKeyExternalService::filenameHint() const
{
    return m_database ? m_database->filenameHint(m_id, QSize()) : QString();
}

KyMediaFormatList KyFotoKeyExternalService::convertableFileFormats() const
{
    return m_database ? m_database->convertableFileFormats(m_id) : KyMediaFormatList();
}

KyMediaFormat KyFotoKeyExternalService::mediaFormat() const
{
    return m_database ? m_database->mediaFormat(m_id) : KyMediaFormat();
}

KyFotoKey *KyFotoKeyExternalService::clone() const
{
    return new KyFotoKeyExternalService(m_database, m_id);
}

unsigned int KyFotoKeyExternalService::hash() const
{
    return qHash(url().toString(), 0);
}

bool KyFotoKeyExternalService::isValid() const
{
    return m_id.url().isValid() && !m_id.remoteId().isEmpty();
}

KyFotoRetrieverInterface *KyFotoKeyExternalService::createRetrieverInterface() const
{
    KyFotoRetrieverInterface *made = m_database ? m_database->createRetrieverInterface(m_id) : nullptr;
    return made ? made : new KyFotoRetrieverInterfaceNull;
}
