#pragma once

#include "KyEnumWrapper.h"
#include "kycore_export.h"

#include <QMetaType>

// A user's answer to a yes/no question, or none yet. The do-not-ask-again
// bit marks an answer the user wants remembered: 5 is yes and 6 is no for
// good. Settings and combo boxes store the plain number.
enum KyDecisionEnum : qint32 {
    KyDecisionUndecided = 0,
    KyDecisionYes = 1,
    KyDecisionNo = 2,
    KyDecisionDoNotAskAgain = 4,
};

extern template class KYCORE_EXPORT KyEnumWrapper<KyDecisionEnum>;

class KYCORE_EXPORT KyDecision : public KyEnumWrapper<KyDecisionEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyDecision, KyDecisionEnum)

    static KyDecision fromBool(bool yes, bool doNotAskAgain = false);

    bool isYes() const { return matches(KyDecisionYes); }
    bool isNo() const { return matches(KyDecisionNo); }
    bool isUndecided() const { return !isYes() && !isNo(); }
    bool doNotAskAgain() const { return matches(KyDecisionDoNotAskAgain); }

    // Yes is true; no and undecided are false.
    bool toBool() const { return isYes(); }

    // Yes and no swap, the do-not-ask-again bit stays; undecided stays undecided.
    KyDecision inverted() const;

protected:
    void fillTable(Table *table) const override;
};

Q_DECLARE_METATYPE(KyDecision)
