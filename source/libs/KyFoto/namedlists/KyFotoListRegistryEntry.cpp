#include "KyFotoListRegistryEntry.h"

#include "KyDirectoryConfig.h"
#include "KyFotoBuilder.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <QUrl>

#include <sys/stat.h>

bool KyFotoListRegistryEntry::FileStamp::operator==(const FileStamp &other) const
{
    return exists == other.exists && inode == other.inode && size == other.size && modifiedNs == other.modifiedNs
           && changedNs == other.changedNs;
}

KyFotoListRegistryEntry::KyFotoListRegistryEntry(const QString &name)
    : m_name(name)
    , m_fileName(name.startsWith(QLatin1Char('/')) ? name : createFilePath(name))
{
}

KyFotoListRegistryEntry::~KyFotoListRegistryEntry() = default;

QString KyFotoListRegistryEntry::createFilePath(const QString &name) const
{
    return QFileInfo(KyDirectoryConfig::instance()->programDataTAVPath(name) + QStringLiteral(".txt"))
        .absoluteFilePath();
}

KyFotoListRegistryEntry::FileStamp KyFotoListRegistryEntry::currentStamp() const
{
    FileStamp stamp;
    struct stat info;
    if (::stat(QFile::encodeName(m_fileName).constData(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.inode = quint64(info.st_ino);
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changedNs = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return stamp;
}

bool KyFotoListRegistryEntry::fileDiffersFromLastSeen() const
{
    return !(currentStamp() == m_lastSeen);
}

void KyFotoListRegistryEntry::readListFromDisk()
{
    // Taken before reading: a change that lands while we read shows up as a
    // difference next time rather than being mistaken for what we read.
    m_lastSeen = currentStamp();
    QSet<KyFoto> fotos;
    QStringList unresolved;
    QFile file(m_fileName);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream stream(&file);
        QString line;
        while (stream.readLineInto(&line)) {
            // A blank line names nothing and would only come back as one.
            if (line.isEmpty())
                continue;
            const KyFotoList built = KyFotoBuilder::instance()->buildFotos(QUrl(line, QUrl::TolerantMode));
            bool any = false;
            for (const KyFoto &foto : built) {
                if (foto.isValid()) {
                    fotos.insert(foto);
                    any = true;
                }
            }
            if (!any)
                unresolved << line;
        }
    }
    replaceItems(fotos);
    m_unresolvedLines = unresolved;
    qDebug().noquote() << m_name << "; Recognized: " << m_items.size() << "; Unrecognized: "
                       << m_unresolvedLines.size();
}

bool KyFotoListRegistryEntry::writeListToDisk() const
{
    if (isEmpty()) {
        if (QFile::exists(m_fileName) && !QFile::remove(m_fileName)) {
            qWarning().noquote() << QStringLiteral("named photo list %1: could not remove %2").arg(m_name, m_fileName);
            return false;
        }
        m_lastSeen = currentStamp();
        return true;
    }
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qWarning().noquote() << QStringLiteral("named photo list %1: could not write %2: %3")
                                    .arg(m_name, m_fileName, file.errorString());
        return false;
    }
    {
        QTextStream stream(&file);
        for (const KyFoto &foto : m_items)
            stream << foto.url().toString() << '\n';
        for (const QString &line : m_unresolvedLines)
            stream << line << '\n';
    }
    if (!file.commit()) {
        qWarning().noquote() << QStringLiteral("named photo list %1: could not write %2: %3")
                                    .arg(m_name, m_fileName, file.errorString());
        return false;
    }
    m_lastSeen = currentStamp();
    return true;
}

bool KyFotoListRegistryEntry::commitChange(const QSet<KyFoto> &previous)
{
    if (m_items.size() == previous.size())
        return false;
    if (!writeListToDisk()) {
        m_items = previous;
        return false;
    }
    emit statusChanged();
    return true;
}

bool KyFotoListRegistryEntry::insert(const KyFotoList &fotos)
{
    const QSet<KyFoto> previous = m_items;
    for (const KyFoto &foto : fotos) {
        // An invalid photo has no URL and would come back as a blank line.
        if (foto.isValid())
            m_items.insert(foto);
    }
    return commitChange(previous);
}

bool KyFotoListRegistryEntry::remove(const KyFotoList &fotos)
{
    const QSet<KyFoto> previous = m_items;
    for (const KyFoto &foto : fotos)
        m_items.remove(foto);
    return commitChange(previous);
}

void KyFotoListRegistryEntry::clear()
{
    m_items.clear();
    m_unresolvedLines.clear();
    emit statusChanged();
}

KyFotoList KyFotoListRegistryEntry::toList() const
{
    KyFotoList list;
    list.reserve(m_items.size());
    for (const KyFoto &foto : m_items)
        list << foto;
    return list;
}

void KyFotoListRegistryEntry::replaceItems(const QSet<KyFoto> &items)
{
    if (items != m_items)
        m_items = items;
    emit statusChanged();
}
