#pragma once

#include "kymodelbase_export.h"

#include <QDateTime>
#include <QMap>
#include <QString>

class QDomElement;

// How a project was worked on: editing sessions, assistant runs, photos
// added and removed since the last run, working time and long pauses. The
// project file keeps it in the element "statistics" under its root.
//
// The stored net time adds up the whole duration of every session, pauses
// included; only the properties subtract the pauses.
class KYMODELBASE_EXPORT KyModelStatistic
{
public:
    // A new project: one session, started now.
    KyModelStatistic();
    // A loaded project: what its "statistics" child says, plus the session
    // just begun.
    explicit KyModelStatistic(const QDomElement &root);
    KyModelStatistic(const KyModelStatistic &) = default;
    KyModelStatistic(KyModelStatistic &&) noexcept = default;
    KyModelStatistic &operator=(const KyModelStatistic &) = default;
    KyModelStatistic &operator=(KyModelStatistic &&) noexcept = default;
    virtual ~KyModelStatistic();

    // Appends the "statistics" element to the parent (the document's root).
    void toXML(QDomElement *parent) const;
    QMap<QString, QString> toProperties() const;

    int countSessions() const { return m_sessions; }
    int countAssistantStarts() const { return m_assistantRuns; }
    int fotosAdded() const { return m_fotosAdded; }
    int fotosRemoved() const { return m_fotosRemoved; }
    int countPauses() const { return m_pauses; }
    qint64 pauseTime() const { return m_pauseTime; }
    QDateTime projectStart() const { return m_projectStart; }
    // Seconds, pauses not subtracted.
    qint64 netTimeUsed() const;

    // The photo counters count what happened since the last assistant run.
    void recordAssistantRun();
    void recordFotosAdded(int count);
    void recordFotosRemoved(int count);
    // More than ten minutes since the last activity count as one pause of
    // the whole gap.
    void recordSomethingHappened();

    bool operator==(const KyModelStatistic &other) const;
    bool operator!=(const KyModelStatistic &other) const { return !operator==(other); }

protected:
    // The clock-dependent operations at a given moment, so that a pause can
    // be checked without waiting for it.
    void toXML(QDomElement *parent, const QDateTime &now) const;
    QMap<QString, QString> toProperties(const QDateTime &now) const;
    qint64 netTimeUsed(const QDateTime &now) const;
    void recordSomethingHappened(const QDateTime &now);

private:
    int m_assistantRuns = 0;
    qint64 m_earlierNetTime = 0;
    QDateTime m_sessionStart;
    QDateTime m_projectStart;
    int m_sessions = 1;
    int m_fotosAdded = 0;
    int m_fotosRemoved = 0;
    // Seconds since 1970-01-01 UTC.
    qint64 m_lastActivity = 0;
    int m_pauses = 0;
    qint64 m_pauseTime = 0;
};
