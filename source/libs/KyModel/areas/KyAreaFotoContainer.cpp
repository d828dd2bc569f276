#include "KyAreaFotoContainer.h"

#include "KyFoto.h"

KyAreaFotoContainer::~KyAreaFotoContainer() = default;

bool KyAreaFotoContainer::hasValidFoto() const
{
    return foto().isValid();
}
