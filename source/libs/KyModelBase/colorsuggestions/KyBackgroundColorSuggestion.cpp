#include "KyBackgroundColorSuggestion.h"

KyBackgroundColorSuggestion::KyBackgroundColorSuggestion(const KyDesignElementID &id, const QColor &color)
    : m_id(id)
    , m_color(color)
{
}

bool KyBackgroundColorSuggestion::operator==(const KyBackgroundColorSuggestion &other) const
{
    return m_id == other.m_id && m_color == other.m_color;
}
