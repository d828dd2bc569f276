#pragma once

#include "kycore_export.h"
#include "KySingleton.h"

#include <QFile>
#include <QMutex>
#include <QString>

// The program's log file. Every entry is one line: a timestamp, a blank and
// the text, with line breaks inside the text folded into blanks so that a
// line is always one entry. Safe to call from any thread.
class KYCORE_EXPORT KyLogger : public KySingleton<KyLogger>
{
    friend class KySingleton<KyLogger>;

public:
    void log(const QString &line);
    // Usage lines ("AREA ACTION:verb KEY:value"); they share the file.
    void legacyLog(const QString &line);
    // Usage lines of the map functions, marked "OSM" in front.
    void logOSM(const QString &line);

    // Appends to the file, creating it and its folder when needed. Lines
    // logged while no file is open are dropped.
    bool setLogFile(const QString &path);
    QString logFile() const;
    void close();

    // Routes Qt's messages into the log as well: warnings and worse always,
    // debug and info messages only when verbose. The handler that was
    // installed before keeps receiving every message. Calling it again
    // changes the verbose flag and puts the handler back on top.
    void installMessageHandler(bool verbose);

protected:
    KyLogger();

private:
    void writeLine(const QString &text);

    mutable QMutex m_mutex;
    QFile m_file;
};
