#include "KyFotoCacheKeyImpl.h"

#include "KyFotoCacheKeyData.h"

KyFotoCacheKeyImpl::KyFotoCacheKeyImpl(KyFotoCacheKeyData *data)
    : ref(1)
    , m_data(data)
{
}

KyFotoCacheKeyImpl::~KyFotoCacheKeyImpl()
{
    delete m_data;
}

bool KyFotoCacheKeyImpl::equals(const KyFotoCacheKeyImpl &other) const
{
    return m_data == other.m_data || m_data->equals(*other.m_data);
}
