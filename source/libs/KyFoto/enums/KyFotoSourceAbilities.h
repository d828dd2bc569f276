#pragma once

#include "KyEnumWrapper.h"
#include "kyfoto_export.h"

// What a photo source or one of its nodes allows. The photo sources name
// their bits; this library only carries and tests them.
enum KyFotoSourceAbilitiesEnum : qint32 {
    FOTO_SOURCE_ABILITY_NONE = 0,
};

extern template class KYFOTO_EXPORT KyEnumWrapper<KyFotoSourceAbilitiesEnum>;

// A pure bit set: it has no keywords, so it is never written as text or read
// from it; any keyword operation is a programming error and ends the program.
class KYFOTO_EXPORT KyFotoSourceAbilities : public KyEnumWrapper<KyFotoSourceAbilitiesEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyFotoSourceAbilities, KyFotoSourceAbilitiesEnum)

protected:
    void fillTable(Table *table) const override;
};
