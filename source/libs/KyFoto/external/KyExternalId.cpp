#include "KyExternalId.h"

#include <QHash>

KyExternalId::KyExternalId(const QUrl &url)
    : m_url(url)
    , m_hash(qHash(url.toString(), 0))
{
}

KyExternalId::~KyExternalId() = default;
