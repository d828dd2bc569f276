#include "KyDorvaAccess.h"

KyDorvaAccess::KyDorvaAccess() = default;

KyDorvaBackgroundColorSuggestions KyDorvaAccess::backgroundColorSuggestions() const
{
    return m_backgroundColorSuggestions;
}
