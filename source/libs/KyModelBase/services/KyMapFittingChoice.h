#pragma once

#include "KyEnumWrapper.h"
#include "kymodelbase_export.h"

#include <QCoreApplication>
#include <QString>

class KyExclusiveChoiceDialog;
class KyMapFittingSituation;

// What to do when markers or a route added to a map area lie outside the
// visible map section.
enum KyMapFittingChoiceEnum : qint32 {
    KyMapFittingChoiceNoChange = 0,
    KyMapFittingChoiceExpand = 1,
    KyMapFittingChoiceRelocate = 2,
    KyMapFittingChoiceActionCancelled = 3,
};

extern template class KYMODELBASE_EXPORT KyEnumWrapper<KyMapFittingChoiceEnum>;

// Not a bit set: the values are counted. An unknown keyword reads as
// ActionCancelled.
class KYMODELBASE_EXPORT KyMapFittingChoice : public KyEnumWrapper<KyMapFittingChoiceEnum>
{
    Q_DECLARE_TR_FUNCTIONS(KyMapFittingChoice)

public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyMapFittingChoice, KyMapFittingChoiceEnum)

    // Adds this choice as a button of the dialog, named by its keyword.
    void createChoice(KyExclusiveChoiceDialog *dialog, const KyMapFittingSituation &situation) const;

    // The texts of NoChange depend on whether a route or markers are added.
    QString createDescription(const KyMapFittingSituation &situation) const;
    QString createDescriptionDetails(const KyMapFittingSituation &situation) const;

protected:
    void fillTable(Table *table) const override;
};
