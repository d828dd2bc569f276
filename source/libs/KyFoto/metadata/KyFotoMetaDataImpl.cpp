#include "KyFotoMetaDataImpl.h"

#include "KyNativeMetaDataGeneric.h"

KyFotoMetaDataImpl::KyFotoMetaDataImpl()
    : m_native(new KyNativeMetaDataGeneric)
{
}

KyFotoMetaDataImpl::KyFotoMetaDataImpl(KyNativeMetaData *native)
    : m_native(native ? native : new KyNativeMetaDataGeneric)
{
}

KyFotoMetaDataImpl::KyFotoMetaDataImpl(const KyFotoMetaDataImpl &other)
    : QSharedData(other)
    , m_native(other.m_native->clone())
{
}

KyFotoMetaDataImpl::~KyFotoMetaDataImpl()
{
    delete m_native;
}

QHash<QString, QString> KyFotoMetaDataImpl::rawMetaData() const
{
    return m_native->rawMetaData();
}
