#pragma once

#include "KyDecision.h"
#include "kymodel_export.h"

// Why a product conversion failed or was not needed. 0 is no reason and 1
// says the conversion was unnecessary; the converters give the other values
// their meaning.
using KyModelConversionResultEnum = int;

// What a product conversion hands back to the editor: success, failure with
// a reason, or neither, and whether the converted project file must be
// loaded in place of the document in memory.
class KYMODEL_EXPORT KyModelConversionResult
{
public:
    KyModelConversionResult(const KyDecision &decision);
    // A reason alone always means the conversion failed, even the
    // unnecessary-conversion reason: the editor then keeps what it has.
    KyModelConversionResult(KyModelConversionResultEnum reason);
    virtual ~KyModelConversionResult();

    KyModelConversionResult(const KyModelConversionResult &) = default;
    KyModelConversionResult &operator=(const KyModelConversionResult &) = default;

    bool isSuccess() const;
    bool isFailure() const;
    bool conversionUnneccessary() const;

    KyDecision decision() const { return m_decision; }
    KyModelConversionResultEnum reason() const { return m_reason; }

    void setError(KyModelConversionResultEnum reason);
    // The reason stays, so a retried conversion still tells why it first
    // stopped.
    void setSuccess(const KyDecision &decision);

    void setYouMustReloadTheModel(bool mustReload);
    bool youMustReloadTheModel() const;

private:
    KyDecision m_decision;
    KyModelConversionResultEnum m_reason = 0;
    bool m_mustReload = false;
};
