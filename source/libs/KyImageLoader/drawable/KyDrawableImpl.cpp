#include "KyDrawableImpl.h"

#include "KyDrawableInterfaceQImage.h"

KyDrawableImpl::KyDrawableImpl()
    : m_interface(new KyDrawableInterfaceQImage(QImage()))
{
}

KyDrawableImpl::KyDrawableImpl(KyDrawableInterface *picture, bool isPlaceholder)
    : m_interface(picture ? picture : new KyDrawableInterfaceQImage(QImage()))
    , m_isPlaceholder(isPlaceholder)
{
}

KyDrawableImpl::KyDrawableImpl(const KyDrawableImpl &other)
    : QSharedData(other)
    , m_interface(other.m_interface->clone())
    , m_isPlaceholder(other.m_isPlaceholder)
{
}

KyDrawableImpl::~KyDrawableImpl() = default;

bool KyDrawableImpl::equals(const KyDrawableImpl &other) const
{
    return m_interface == other.m_interface && m_isPlaceholder == other.m_isPlaceholder;
}
