#include "KyFotoFilterSearchField.h"

KyFotoFilterSearchField::KyFotoFilterSearchField(const QString &pattern)
    : KyFotoFilterFilename(pattern, FOTO_FILTER_TYPE_SEARCH_FIELD)
{
}
