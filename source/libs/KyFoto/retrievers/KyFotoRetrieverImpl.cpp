#include "KyFotoRetrieverImpl.h"

#include "KyFotoRetrieverInterface.h"
#include "KyFotoRetrieverInterfaceNull.h"

KyFotoRetrieverImpl::KyFotoRetrieverImpl(KyFotoRetrieverInterface *retrieverInterface)
    : m_interface(retrieverInterface ? retrieverInterface : new KyFotoRetrieverInterfaceNull)
{
}

KyFotoRetrieverImpl::KyFotoRetrieverImpl(const KyFotoRetrieverImpl &other)
    : QSharedData()
    , m_interface(other.m_interface->clone())
{
}

KyFotoRetrieverImpl::~KyFotoRetrieverImpl()
{
    delete m_interface;
}

bool KyFotoRetrieverImpl::operator==(const KyFotoRetrieverImpl &other) const
{
    return m_interface == other.m_interface || *m_interface == *other.m_interface;
}
