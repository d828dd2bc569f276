#pragma once

#include "KyFotoFilterAbstract.h"

// Lets every photo through.
class KYFOTO_EXPORT KyFotoFilterNone : public KyFotoFilterAbstract
{
public:
    KyFotoFilterNone();

    bool isFotoValid(const KyFoto &foto) const override;
    KyFotoFilterAbstract *clone() const override;
};
