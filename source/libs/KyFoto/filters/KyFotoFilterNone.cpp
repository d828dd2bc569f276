#include "KyFotoFilterNone.h"

KyFotoFilterNone::KyFotoFilterNone()
    : KyFotoFilterAbstract(FOTO_FILTER_TYPE_NONE)
{
}

bool KyFotoFilterNone::isFotoValid(const KyFoto &) const
{
    return true;
}

KyFotoFilterAbstract *KyFotoFilterNone::clone() const
{
    return new KyFotoFilterNone(*this);
}
