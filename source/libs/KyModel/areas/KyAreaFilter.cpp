#include "KyAreaFilter.h"

#include "KyAreaAbstract.h"

KyAreaFilter::KyAreaFilter(const KyAreaType &type, KyAreaProps props)
    : m_type(type)
    , m_props(props)
{
}

KyAreaFilter::~KyAreaFilter() = default;

bool KyAreaFilter::checkAreaType(const KyAreaAbstract *area) const
{
    if (!area)
        return false;
    return m_type.isNull() || area->isType(m_type);
}

bool KyAreaFilter::checkProps(const KyAreaAbstract *area) const
{
    if (!area)
        return false;
    if (!area->isFotoArea())
        return true;
    switch (m_props) {
    case FotoWithMask:
        return area->hasMask();
    case FotoWithoutMask:
        return !area->hasMask();
    default:
        return true;
    }
}

bool KyAreaFilter::matches(const KyAreaAbstract *area) const
{
    return checkAreaType(area) && checkProps(area);
}
