#pragma once

#include "KyFotoFilterAbstract.h"

class KyFotoContainerInterface;

// The photos used in the open project, or those not used, as its container
// counts them. Without a container (a program with no project) no photo
// passes.
class KYFOTO_EXPORT KyFotoFilterUsedFotos : public KyFotoFilterAbstract
{
public:
    // The container is not owned and must outlive the filter and its clones.
    KyFotoFilterUsedFotos(bool usedWanted, KyFotoContainerInterface *container);

    bool isFotoValid(const KyFoto &foto) const override;
    KyFotoFilterAbstract *clone() const override;
    bool usedFotos() const override;

private:
    bool m_usedWanted;
    KyFotoContainerInterface *m_container;
};
