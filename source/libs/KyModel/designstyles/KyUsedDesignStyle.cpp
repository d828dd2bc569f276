#include "KyUsedDesignStyle.h"

KyUsedDesignStyle::KyUsedDesignStyle(const KyDesignElementID &designElementId)
    : m_designElementId(designElementId)
{
}
