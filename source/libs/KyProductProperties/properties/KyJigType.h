#pragma once

#include "KyDlpType.h"
#include "KyEnumWrapper.h"
#include "kyproductproperties_export.h"

#include <QHash>
#include <QString>

// The kind of a design element (a jig).
enum KyJigTypeEnum : qint32 {
    KyJigTypeUnknown = 0,
    KyJigTypeBackground = 0x1,
    KyJigTypeClipart = 0x2,
    KyJigTypeContent = 0x4,
    KyJigTypeLayout = 0x8,
    KyJigTypePassepartout = 0x10,
    KyJigTypeTheme = 0x40,
    KyJigTypeFrame = 0x80,
    KyJigTypeFramePassepartout = 0x100,
    KyJigTypeFrameGlas = 0x200,
    KyJigTypeWallHolder = 0x400,
    KyJigTypeStylesV2 = 0x800,
    KyJigTypeStorybook = 0x1000,
    KyJigTypeVariantTemplate = 0x2000,
};

extern template class KYPRODUCTPROPERTIES_EXPORT KyEnumWrapper<KyJigTypeEnum>;

// Besides the keywords, a kind knows the download-portal type its elements
// are offered under.
class KYPRODUCTPROPERTIES_EXPORT KyJigType : public KyEnumWrapper<KyJigTypeEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyJigType, KyJigTypeEnum)

    // German display name; empty for kinds without one and for combinations.
    QString describe() const;
    // Portal type 0 for kinds the portal does not offer and for combinations.
    KyDlpType dlpType() const;
    // The portal's "template" type stands for both content and theme; it
    // gives content. Portal types without a kind give "unknown".
    static KyJigType createFromDlpType(const KyDlpType &dlpType);
    // Exactly one of the kinds the portal lets the user download.
    bool isDownloadable() const;

    static QString tr(const char *sourceText, const char *disambiguation = nullptr, int n = -1);
    static QString trUtf8(const char *sourceText, const char *disambiguation = nullptr, int n = -1);

protected:
    static QHash<KyJigTypeEnum, KyDlpTypeEnum> jigToDlpEnumHash();
    void fillTable(Table *table) const override;
};
