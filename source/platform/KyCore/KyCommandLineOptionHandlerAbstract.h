#pragma once

#include "kycore_export.h"

#include <QString>
#include <QStringList>

// Reacts to one command-line option. The parser owns its handlers and, after
// parsing, calls optionUsed(option, values) once for every option given.
class KYCORE_EXPORT KyCommandLineOptionHandlerAbstract
{
public:
    KyCommandLineOptionHandlerAbstract();
    virtual ~KyCommandLineOptionHandlerAbstract();

    KyCommandLineOptionHandlerAbstract(const KyCommandLineOptionHandlerAbstract &) = delete;
    KyCommandLineOptionHandlerAbstract &operator=(const KyCommandLineOptionHandlerAbstract &) = delete;

    // option: the option's first registered name; values: every value given,
    // in command-line order (empty for a flag). By default a flag reaches the
    // one-argument form with the option's name, a value option with each of
    // its values in turn, so a handler that keeps one value keeps the last.
    virtual void optionUsed(const QString &option, const QStringList &values);

    virtual void optionUsed(const QString &value) = 0;
};
