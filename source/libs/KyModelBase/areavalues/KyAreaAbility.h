#pragma once

#include "KyAreaType.h"
#include "KyEnumWrapper.h"
#include "kymodelbase_export.h"

// What the user and the editor may do with an area. Bits 0x80000 and
// 0x100000 are unused.
enum KyAreaAbilityEnum : qint32 {
    KyAreaAbilityNone = 0,
    KyAreaAbilityResizeProportional = 0x1,
    KyAreaAbilityResizeAntiProportional = 0x2,
    KyAreaAbilityResizeKeepProportion = 0x4,
    KyAreaAbilityMove = 0x8,
    KyAreaAbilityRotate = 0x10,
    KyAreaAbilityCreateArea = 0x20,
    KyAreaAbilityRemove = 0x40,
    KyAreaAbilityCopy = 0x80,
    KyAreaAbilityHaveBorder = 0x100,
    KyAreaAbilityHaveShadow = 0x200,
    KyAreaAbilityAllowsContentSwap = 0x400,
    KyAreaAbilityAbo = 0x800,
    KyAreaAbilityRak = 0x1000,
    KyAreaAbilityHavePassepartout = 0x2000,
    KyAreaAbilityIsNailedToSpine = 0x4000,
    KyAreaAbilityRotateContent = 0x8000,
    KyAreaAbilityHaveTransparency = 0x10000,
    KyAreaAbilityHaveShape = 0x20000,
    KyAreaAbilityHaveSpotColor = 0x40000,
    KyAreaAbilityEnableContentChange = 0x200000,
    KyAreaAbilityHaveTextArt = 0x400000,

    // Every ability except being nailed to the spine.
    KyAreaAbilityAll = 0x67BFFF,
    // What a template's resizable="0" withholds.
    KyAreaAbilityResizable = KyAreaAbilityResizeProportional | KyAreaAbilityResizeAntiProportional
        | KyAreaAbilityMove | KyAreaAbilityRotate,
};

extern template class KYMODELBASE_EXPORT KyEnumWrapper<KyAreaAbilityEnum>;

class KYMODELBASE_EXPORT KyAreaAbility : public KyEnumWrapper<KyAreaAbilityEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyAreaAbility, KyAreaAbilityEnum)

    // Only a single kind has abilities of its own; named sets, placeholders
    // and map pictures may just be created, removed and copied.
    static KyAreaAbility build(const KyAreaType &type);
    static KyAreaAbility build(bool border, bool shadow);
    static bool could(const KyAreaType &type, const KyAreaAbility &ability);

    // The form in which project files store withheld abilities; being nailed
    // to the spine is not flipped.
    KyAreaAbility inverted() const;

    bool resizable() const;
    bool resizeOnlyProportional() const;
    bool resizeProportional() const;
    bool movable() const { return matches(KyAreaAbilityMove); }
    bool rotatable() const { return matches(KyAreaAbilityRotate); }
    bool deletable() const { return matches(KyAreaAbilityRemove); }
    bool canCopy() const { return matches(KyAreaAbilityCopy); }
    bool borderAvailable() const { return matches(KyAreaAbilityHaveBorder); }
    bool shadowAvailable() const { return matches(KyAreaAbilityHaveShadow); }
    bool passepartoutAvailable() const { return matches(KyAreaAbilityHavePassepartout); }

protected:
    void fillTable(Table *table) const override;
};
