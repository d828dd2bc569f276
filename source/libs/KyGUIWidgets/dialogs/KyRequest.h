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
};
