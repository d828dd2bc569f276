#pragma once

#include "kycore_export.h"
#include "KyErrorEvent.h"
#include "KySingleton.h"

#include <QFileInfo>
#include <QMutex>
#include <QVector>

// A list of errors, appended from any thread. An operation that reports
// several problems to one caller takes a history of its own (callers pass a
// pointer, which may be null); instance() is the program-wide one.
class KYCORE_EXPORT KyErrorHistory : public KySingleton<KyErrorHistory>
{
public:
    KyErrorHistory();
    ~KyErrorHistory();

    KyErrorHistory(const KyErrorHistory &) = delete;
    KyErrorHistory &operator=(const KyErrorHistory &) = delete;

    void append(const KyErrorEvent &event);
    void append(KyErrorType type, const QString &text, int number = 0);
    // File errors, each one event naming the files by absolute path.
    void appendCouldNotOpenFileForReadWriteAccess(const QFileInfo &file);
    void appendCouldNotDeleteFile(const QFileInfo &file);
    void appendCouldNotCopyFile(const QFileInfo &source, const QFileInfo &target);
    QVector<KyErrorEvent> events() const;
    bool isEmpty() const;
    void clear();

    // One line per event, for showing to the user: the text, followed by the
    // number in parentheses when it is not 0.
    QString toString() const;

private:
    mutable QMutex m_mutex;
    QVector<KyErrorEvent> m_events;
};
