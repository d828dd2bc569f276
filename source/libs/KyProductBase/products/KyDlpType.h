#pragma once

#include "KyEnumWrapper.h"
#include "kyproductbase_export.h"

#include <QString>

enum KyDlpTypeEnum : qint32 {
    KyDlpTypeNone = 0,
    KyDlpTypeBackground = 0x1,
    KyDlpTypeStyleV2 = 0x2,
    KyDlpTypeTemplate = 0x4,
    KyDlpTypeClipart = 0x8,
    KyDlpTypeMask = 0x10,
    KyDlpTypeLayoutCollection = 0x20,
    KyDlpTypeStorybook = 0x40,
    KyDlpTypeFormParameterData = 0x80,
    KyDlpTypePredefinedProject = 0x100,
    // A filter flag that may accompany a kind, not a kind of its own.
    KyDlpTypeFilterLinnenCapable = 0x200,
};

extern template class KYPRODUCTBASE_EXPORT KyEnumWrapper<KyDlpTypeEnum>;

// The kind of content the design-element download portal offers.
class KYPRODUCTBASE_EXPORT KyDlpType : public KyEnumWrapper<KyDlpTypeEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyDlpType, KyDlpTypeEnum)

    // The plural shown to the user; empty for technical kinds and combinations.
    QString visibleName() const;
    // The keyword sent to the portal. Book templates are served as styles.
    QString queryValue() const;
    // The number and all keywords, for logs.
    QString describe() const;
    // Layout collections are fetched with their designs, never on their own.
    bool dlpButtonForbidden() const;
    // The content folder of the kind; templates made for calendars have a
    // folder of their own.
    QString dlpPath(bool calendar) const;

    static QString tr(const char *sourceText, const char *disambiguation = nullptr, int n = -1);
    static QString trUtf8(const char *sourceText, const char *disambiguation = nullptr, int n = -1);

protected:
    void fillTable(Table *table) const override;

private:
    KyDlpTypeEnum kind() const;
};
