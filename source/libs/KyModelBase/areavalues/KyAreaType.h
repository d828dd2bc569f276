#pragma once

#include "KyEnumWrapper.h"
#include "kymodelbase_export.h"

#include <QCoreApplication>
#include <QString>

// The kinds of page element. Bit 128 is unused.
enum KyAreaTypeEnum : qint32 {
    KyAreaTypeNone = 0,
    KyAreaTypeNullArea = 0x1,
    KyAreaTypeImageArea = 0x2,
    KyAreaTypeImageBackgroundArea = 0x4,
    KyAreaTypeLocrMapArea = 0x8,
    KyAreaTypeLocrMapBackgroundArea = 0x10,
    KyAreaTypeTextArea = 0x20,
    KyAreaTypeCalendariumArea = 0x40,
    KyAreaTypeClipartArea = 0x100,
    KyAreaTypeSpineLogoArea = 0x200,
    KyAreaTypeSvgArea = 0x400,
    KyAreaTypeBackgroundArea = 0x800,
    KyAreaTypeQrCodeArea = 0x1000,
    KyAreaTypeSpineTextArea = 0x2000,
    KyAreaTypeOsm = 0x4000,

    KyAreaTypeAbstractImageArea = KyAreaTypeImageArea | KyAreaTypeImageBackgroundArea,
    KyAreaTypeContentAreas = KyAreaTypeImageArea | KyAreaTypeTextArea | KyAreaTypeOsm,
    KyAreaTypeAbstractTextArea =
        KyAreaTypeTextArea | KyAreaTypeCalendariumArea | KyAreaTypeSvgArea | KyAreaTypeSpineTextArea,
    // "unusablearea" reads as this very set, not as its complement.
    KyAreaTypeUsableArea = KyAreaTypeImageArea | KyAreaTypeImageBackgroundArea | KyAreaTypeTextArea
        | KyAreaTypeCalendariumArea | KyAreaTypeClipartArea | KyAreaTypeSvgArea | KyAreaTypeQrCodeArea
        | KyAreaTypeOsm,
    KyAreaTypeAllAreaTypes = 0x7F67,

    // Photos, cliparts, SVG graphics and maps share one stacking range.
    KyAreaTypePictureStackingGroup =
        KyAreaTypeImageArea | KyAreaTypeClipartArea | KyAreaTypeSvgArea | KyAreaTypeOsm,
    KyAreaTypeWidenedStackingGroup = KyAreaTypePictureStackingGroup | KyAreaTypeTextArea,
};

extern template class KYMODELBASE_EXPORT KyEnumWrapper<KyAreaTypeEnum>;

// An unknown keyword reads as 0, no kind at all.
class KYMODELBASE_EXPORT KyAreaType : public KyEnumWrapper<KyAreaTypeEnum>
{
    Q_DECLARE_TR_FUNCTIONS(KyAreaType)

public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyAreaType, KyAreaTypeEnum)

    // The kinds this kind is stacked together with. Whether texts stack
    // together with pictures is the program's run option 7, asked on every
    // call; the overloads taking it as a flag serve callers that already know.
    KyAreaType expandedToZPositionGroup() const;
    KyAreaType expandedToZPositionGroup(bool textsStackWithPictures) const;
    // The lowest stacking position of the kind's group; 1, with a warning,
    // for a group that has no range of its own.
    int zPositionMinimum() const;
    int zPositionMinimum(bool textsStackWithPictures) const;

    // The run option that makes texts stack together with pictures.
    static constexpr int TextsStackWithPicturesRunOption = 7;

    // Texts of the warning shown when the area lies too close to the page edge.
    QString blitzerIntro() const;
    QString blitzerHint() const;
    QString blitzerRemembering() const;

protected:
    static QString whatIsABlitzer();
    void fillTable(Table *table) const override;
};
