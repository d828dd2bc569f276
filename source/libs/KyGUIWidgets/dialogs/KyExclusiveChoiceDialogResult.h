#pragma once

#include "kyguiwidgets_export.h"

// What the user did in an exclusive-choice dialog: chose a possibility
// (perhaps asking to remember it) or cancelled.
class KYGUIWIDGETS_EXPORT KyExclusiveChoiceDialogResult
{
public:
    enum Status { Choosen = 1, Canceled = 2, Remember = 4 };

    KyExclusiveChoiceDialogResult() = default;
    KyExclusiveChoiceDialogResult(int status, int value);

    int value() const { return m_value; }
    bool isChoosen() const { return m_status & Choosen; }
    bool isCanceled() const { return m_status & Canceled; }
    bool shouldRemember() const { return m_status & Remember; }

private:
    int m_status = 0;
    int m_value = 0;
};
