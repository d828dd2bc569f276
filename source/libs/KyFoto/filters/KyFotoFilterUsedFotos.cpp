#include "KyFotoFilterUsedFotos.h"

#include "KyFotoContainerInterface.h"

KyFotoFilterUsedFotos::KyFotoFilterUsedFotos(bool usedWanted, KyFotoContainerInterface *container)
    : KyFotoFilterAbstract(FOTO_FILTER_TYPE_USED_FOTOS)
    , m_usedWanted(usedWanted)
    , m_container(container)
{
}

bool KyFotoFilterUsedFotos::isFotoValid(const KyFoto &foto) const
{
    if (!m_container)
        return false;
    const int usages = m_container->countFotoUsagesHere(foto, false);
    return m_usedWanted ? usages > 0 : usages == 0;
}

KyFotoFilterAbstract *KyFotoFilterUsedFotos::clone() const
{
    return new KyFotoFilterUsedFotos(*this);
}

bool KyFotoFilterUsedFotos::usedFotos() const
{
    return m_usedWanted;
}
