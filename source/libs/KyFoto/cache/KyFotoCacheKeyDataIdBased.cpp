#include "KyFotoCacheKeyDataIdBased.h"

#include <QHash>

KyFotoCacheKeyDataIdBased::KyFotoCacheKeyDataIdBased(const QString &id)
    : m_id(id)
{
}

KyFotoCacheKeyDataIdBased::~KyFotoCacheKeyDataIdBased() = default;

KyFotoCacheKeyData *KyFotoCacheKeyDataIdBased::clone() const
{
    return new KyFotoCacheKeyDataIdBased(m_id);
}

bool KyFotoCacheKeyDataIdBased::equals(const KyFotoCacheKeyData &other) const
{
    const auto *idBased = dynamic_cast<const KyFotoCacheKeyDataIdBased *>(&other);
    return idBased && idBased->m_id == m_id;
}

unsigned int KyFotoCacheKeyDataIdBased::hash() const
{
    return qHash(m_id, 0);
}
