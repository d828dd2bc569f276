#include "KyProjectRegistry.h"

#include <QDir>
#include <QMutexLocker>

KyProjectRegistry::KyProjectRegistry() = default;

int KyProjectRegistry::savedEpoch(const KyProjectIdentifier &identifier) const
{
    QMutexLocker locker(&m_mutex);
    return m_entries.value(identifier).savedEpoch;
}

void KyProjectRegistry::setSavedEpoch(const KyProjectIdentifier &identifier, int epoch)
{
    if (!identifier.isValid() || epoch <= 0)
        return;
    QMutexLocker locker(&m_mutex);
    m_entries[identifier].savedEpoch = epoch;
}

QString KyProjectRegistry::path(const KyProjectIdentifier &identifier) const
{
    QMutexLocker locker(&m_mutex);
    return m_entries.value(identifier).path;
}

void KyProjectRegistry::setPath(const KyProjectIdentifier &identifier, const QString &path)
{
    if (!identifier.isValid())
        return;
    QMutexLocker locker(&m_mutex);
    m_entries[identifier].path = path;
}

bool KyProjectRegistry::projectFileExists(const KyProjectIdentifier &identifier) const
{
    const QString file = path(identifier);
    return !file.isEmpty() && QFileInfo::exists(file);
}

QFileInfo KyProjectRegistry::searchBundledProject(const KyProjectIdentifier &bundled, const QFileInfo &near) const
{
    QFileInfo candidate(path(bundled));
    if (!candidate.exists() && near.exists() && !candidate.fileName().isEmpty())
        candidate = QFileInfo(near.absoluteDir(), candidate.fileName());
    if (candidate.isDir())
        return QFileInfo();
    return candidate;
}

void KyProjectRegistry::removeEntry(const KyProjectIdentifier &identifier)
{
    QMutexLocker locker(&m_mutex);
    m_entries.remove(identifier);
}

int KyProjectRegistry::count() const
{
    QMutexLocker locker(&m_mutex);
    return m_entries.size();
}
