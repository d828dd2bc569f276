#include "KyDorvaDesignColor.h"

KyDorvaDesignColor::KyDorvaDesignColor(int designElementId, const QColor &color)
    : m_designElementId(designElementId)
    , m_red(color.red())
    , m_green(color.green())
    , m_blue(color.blue())
{
}

bool KyDorvaDesignColor::operator==(const KyDorvaDesignColor &other) const
{
    return m_designElementId == other.m_designElementId && m_red == other.m_red && m_green == other.m_green
        && m_blue == other.m_blue;
}
