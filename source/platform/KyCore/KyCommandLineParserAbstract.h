#pragma once

#include "kycore_export.h"

#include <QString>
#include <QStringList>

class KyCommandLineOptionHandlerAbstract;

// What libraries see of the program's command-line parser: they add options
// with a handler in addCommandLineOptionHandlers; the host parses afterwards.
class KYCORE_EXPORT KyCommandLineParserAbstract
{
public:
    KyCommandLineParserAbstract();
    virtual ~KyCommandLineParserAbstract();

    KyCommandLineParserAbstract(const KyCommandLineParserAbstract &) = delete;
    KyCommandLineParserAbstract &operator=(const KyCommandLineParserAbstract &) = delete;

    // type: the option's identifier in the program-wide option numbering;
    // several options may share one type. handler: taken over by the parser
    // (may be null for an option only queried). valueName empty: a flag
    // without value. Returns false (and deletes the handler) when a name is
    // already taken.
    virtual bool addOption(int type, KyCommandLineOptionHandlerAbstract *handler, const QStringList &names,
                           const QString &description, const QString &valueName,
                           const QString &defaultValue) = 0;

    // Whether any option of the type was given.
    virtual bool isSet(int type) const = 0;
    // The values given for the options of the type, in registration order;
    // when none of them was given, the default values.
    virtual QStringList values(int type) const = 0;
    virtual QStringList positionalArguments() const = 0;
};
