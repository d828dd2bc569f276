#include "KyModelConversionResult.h"

namespace {
constexpr KyModelConversionResultEnum conversionResultUnnecessaryReason = 1;
}

KyModelConversionResult::KyModelConversionResult(const KyDecision &decision)
    : m_decision(decision)
{
}

KyModelConversionResult::KyModelConversionResult(KyModelConversionResultEnum reason)
    : m_decision(KyDecisionNo)
    , m_reason(reason)
{
}

KyModelConversionResult::~KyModelConversionResult() = default;

// Compared as whole values: the do-not-ask-again bit of a remembered answer
// is no conversion outcome.
bool KyModelConversionResult::isSuccess() const
{
    return m_decision.value() == KyDecisionYes;
}

bool KyModelConversionResult::isFailure() const
{
    return m_decision.value() == KyDecisionNo;
}

bool KyModelConversionResult::conversionUnneccessary() const
{
    return m_reason == conversionResultUnnecessaryReason;
}

void KyModelConversionResult::setError(KyModelConversionResultEnum reason)
{
    m_decision = KyDecision(KyDecisionNo);
    m_reason = reason;
}

void KyModelConversionResult::setSuccess(const KyDecision &decision)
{
    m_decision = decision;
}

void KyModelConversionResult::setYouMustReloadTheModel(bool mustReload)
{
    m_mustReload = mustReload;
}

bool KyModelConversionResult::youMustReloadTheModel() const
{
    return m_mustReload;
}
