#pragma once

#include "KyEnumWrapper.h"
#include "KyMapFittingChoice.h"
#include "kymodelbase_export.h"

#include <QCoreApplication>
#include <QString>

class KyExclusiveChoiceDialog;

enum KyMapFittingSituationEnum : qint32 {
    KyMapFittingSituationUndefined = 0,
    // Some markers to be added lie outside the visible map section.
    KyMapFittingSituationMarkersOutsideMap = 1,
    // GPX tracks lie outside the map shown.
    KyMapFittingSituationRouteOutsideMap = 2,
};

extern template class KYMODELBASE_EXPORT KyEnumWrapper<KyMapFittingSituationEnum>;

// Why the user is asked how to fit a map. Never stored, so it has no
// keywords.
class KYMODELBASE_EXPORT KyMapFittingSituation : public KyEnumWrapper<KyMapFittingSituationEnum>
{
    Q_DECLARE_TR_FUNCTIONS(KyMapFittingSituation)

public:
    KyMapFittingSituation() = default;
    KyMapFittingSituation(KyMapFittingSituationEnum value) : KyEnumWrapper<KyMapFittingSituationEnum>(value) {}
    KyMapFittingSituation(const KyMapFittingSituation &) = default;
    KyMapFittingSituation &operator=(const KyMapFittingSituation &) = default;

    // Runs the dialog modally; closing it without a choice cancels.
    KyMapFittingChoice askTheUser() const;
    // The caller owns the dialog.
    KyExclusiveChoiceDialog *createDialog() const;

    QString createWindowTitle() const;
    QString createHeadline() const;
    QString createHeadlineSub() const;

protected:
    void fillTable(Table *table) const override;
};
