#pragma once

#include "KyAreaAbility.h"
#include "KyEnumWrapper.h"
#include "kymodelbase_export.h"

// The parts of an area's decoration an operation touches.
enum KyAreaDecorationPartEnum : qint32 {
    KyAreaDecorationPartNone = 0,
    KyAreaDecorationPartBorder = 1,
    KyAreaDecorationPartShadow = 2,
    KyAreaDecorationPartAlpha = 4,
    KyAreaDecorationPartSpotColor = 8,
    KyAreaDecorationPartCorner = 16,
    // The range of a video's frames; no ability guards it.
    KyAreaDecorationPartFrameBounds = 32,
    KyAreaDecorationPartTextArt = 64,
    KyAreaDecorationPartAll = 127,
};

extern template class KYMODELBASE_EXPORT KyEnumWrapper<KyAreaDecorationPartEnum>;

class KYMODELBASE_EXPORT KyAreaDecorationPart : public KyEnumWrapper<KyAreaDecorationPartEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyAreaDecorationPart, KyAreaDecorationPartEnum)
    // The parts the abilities allow.
    explicit KyAreaDecorationPart(const KyAreaAbility &ability);

    // The ability guarding exactly this one part; none for a combination.
    KyAreaAbility associatedAbility() const;
    static KyAreaDecorationPart associatedPart(const KyAreaAbility &ability);
    static QSet<KyAreaDecorationPartEnum> allDecorationParts();

protected:
    void fillTable(Table *table) const override;
};
