#pragma once

#include "KyInitializerAbstract.h"

#include <QString>

// The start-up and shut-down sequence every host program runs around its
// event loop, in the order the libraries rely on: parse the command line
// (after every loaded library has added its options), start logging, set
// the libraries up with the program's options, run the loop, stop the
// background jobs and tear the libraries down.
//
// Options of its own: "--verbose" (debug and info messages go to the log
// too) and "--quit-after <ms>" (leaves the event loop after that time, for
// automated runs). The log is <config folder>/<application name>.log.
class KyHostFrame
{
public:
    // Returns the program's exit code: 0 after "--help" or "--version",
    // 1 for a command line that cannot be parsed.
    static int run(int &argc, char **argv, const QString &applicationName, KyInitializerOption setupOptions);
};
