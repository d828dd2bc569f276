#include "KyBleedMargin.h"

KyBleedMargin::KyBleedMargin(int horizontal, int vertical)
    : m_horizontal(horizontal)
    , m_vertical(vertical)
{
}

// Out of line so the vtable is emitted once, in this library.
KyBleedMargin::~KyBleedMargin() = default;

bool KyBleedMargin::operator==(const KyBleedMargin &other) const
{
    return m_horizontal == other.m_horizontal && m_vertical == other.m_vertical;
}
