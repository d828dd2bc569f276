#pragma once

#include "KyEnumWrapper.h"
#include "KyLookUpTable.h"
#include "kyproductbase_export.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QString>

// How the pages of a book are held together.
enum KyPageBindingEnum : qint32 {
    KyPageBindingUnknown = 0,
    KyPageBindingGlue = 1,
    KyPageBindingLayFlat = 2,
    // Saddle stitching.
    KyPageBindingStapled = 4,
    KyPageBindingSpiral = 8,
};

extern template class KYPRODUCTBASE_EXPORT KyEnumWrapper<KyPageBindingEnum>;

class KYPRODUCTBASE_EXPORT KyPageBinding : public KyEnumWrapper<KyPageBindingEnum>
{
    Q_DECLARE_TR_FUNCTIONS(KyPageBinding)

public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyPageBinding, KyPageBindingEnum)

    // Empty for a binding without a name of its own (unknown, spiral,
    // combinations).
    QString humanReadableName() const;

    // Appends a "pageBinding" element only for a binding outside glued,
    // lay-flat and stapled, in practice spiral.
    void toTemplates2Format(QDomElement &element) const;

protected:
    using Names = KyLookUpTable<KyPageBindingEnum, QString>;
    static const Names &pageBindingNames();
    static Names *initPageBindingNames();

    void fillTable(Table *table) const override;
};
