#include "KyExternalId.h"

#include <QHash>
#include <QUrlQuery>

KyExternalId::KyExternalId(const QUrl &url)
    : m_url(url)
    , m_hash(qHash(url.toString(), 0))
{
}

KyExternalId::~KyExternalId() = default;

bool KyExternalId::isFoto() const
{
    return !remoteId().isEmpty() && !isProjectFoto();
}

bool KyExternalId::isProjectFoto() const
{
    return !remoteId().isEmpty() && QUrlQuery(m_url).hasQueryItem(QStringLiteral("project"));
}
