#include "KyExclusiveChoiceDialogResult.h"

KyExclusiveChoiceDialogResult::KyExclusiveChoiceDialogResult(int status, int value)
    : m_status(status)
    , m_value(value)
{
}
