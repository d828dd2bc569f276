#include "KyDecision.h"

template class KyEnumWrapper<KyDecisionEnum>;

KyDecision KyDecision::fromBool(bool yes, bool doNotAskAgain)
{
    KyDecision decision(yes ? KyDecisionYes : KyDecisionNo);
    decision.setBit(KyDecisionDoNotAskAgain, doNotAskAgain);
    return decision;
}

KyDecision KyDecision::inverted() const
{
    if (isUndecided())
        return *this;
    return fromBool(!isYes(), doNotAskAgain());
}

void KyDecision::fillTable(Table *table) const
{
    table->insert(QStringLiteral("undecided"), KyDecisionUndecided);
    table->insert(QStringLiteral("yes"), KyDecisionYes);
    table->insert(QStringLiteral("no"), KyDecisionNo);
    table->insert(QStringLiteral("doNotAskAgain"), KyDecisionDoNotAskAgain);
}
