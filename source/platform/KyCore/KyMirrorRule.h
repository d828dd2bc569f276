#pragma once

#include "kycore_export.h"
#include "KyEnumWrapper.h"

class QDomElement;

// How a copy of a layout is mirrored. Bits 1 and 2 flip top to bottom and
// left to right and mirror rotations with it; 8 and 16 flip positions only;
// 4 reverses rotations; 32 swaps width and height.
enum KyMirrorRuleEnum : qint32 {
    KyMirrorRuleNone = 0,
    KyMirrorRuleVertical = 0x1,
    KyMirrorRuleHorizontal = 0x2,
    KyMirrorRuleReverseRotation = 0x4,
    KyMirrorRuleVerticalPositionOnly = 0x8,
    KyMirrorRuleHorizontalPositionOnly = 0x10,
    KyMirrorRuleSwapSize = 0x20,
};

extern template class KYCORE_EXPORT KyEnumWrapper<KyMirrorRuleEnum>;

class KYCORE_EXPORT KyMirrorRule : public KyEnumWrapper<KyMirrorRuleEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyMirrorRule, KyMirrorRuleEnum)

    // Mirroring by a and then by b: each mirroring done twice undoes itself,
    // so the bits are exclusive-or-ed.
    static KyMirrorRule combine(const KyMirrorRule &a, const KyMirrorRule &b);

    // The attribute's comma-separated keywords; absent or unknown: none.
    static KyMirrorRule fromXml(const QDomElement &element, const QString &attributeName);
    // Writes the keywords; the rule none removes the attribute, so elements
    // of unmirrored layouts stay as they were.
    void toXml(QDomElement &element, const QString &attributeName) const;

protected:
    void fillTable(Table *table) const override;
};
