#pragma once

#include "kyguiwidgets_export.h"

#include <QCoreApplication>
#include <QString>

// Titles shared by the program's request dialogs, so every dialog of one
// kind carries the same translated word.
class KYGUIWIDGETS_EXPORT KyRequest
{
    Q_DECLARE_TR_FUNCTIONS(KyRequest)

public:
    static QString errorString();
    static QString attentionString();

    // A warning with an OK button. The modal box opens only in the GUI
    // thread of a program that is no unit test; otherwise the text goes to
    // the log, so a background job or a test never blocks on it.
    static void warning(const QString &title, const QString &text);
};
