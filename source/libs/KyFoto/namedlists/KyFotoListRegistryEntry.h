#pragma once

#include "KyFoto.h"
#include "KyFotoList.h"
#include "kyfoto_export.h"

#include <QObject>
#include <QSet>
#include <QStringList>

// One named photo list and its text file: the photos' URLs, one a line,
// followed by the lines that named no photo when last read, kept verbatim so
// that a photo source which is offline now finds them again later.
class KYFOTO_EXPORT KyFotoListRegistryEntry : public QObject
{
    Q_OBJECT

public:
    // Reads nothing yet: the registry registers the entry before its file is
    // read, so that a list naming itself (a "fotoset:" line) finds it
    // instead of creating it again and again.
    explicit KyFotoListRegistryEntry(const QString &name);
    ~KyFotoListRegistryEntry() override;

    QString name() const { return m_name; }
    // A name beginning with "/" is the file's path; any other name is a file
    // "<name>.txt" in the program's shared data folder.
    QString fileName() const { return m_fileName; }

    void readListFromDisk();
    // Replaces the file as a whole or not at all, so neither a crash nor a
    // reader in another program ever sees half a list. An empty list has no
    // file. False, with a warning, when the file could not be written.
    bool writeListToDisk() const;
    // Whether the file is no longer the one this entry last read or wrote,
    // i.e. another program changed it since.
    bool fileDiffersFromLastSeen() const;

    // Both write the file when the number of photos changed and report that
    // change; a failed write puts the photos back and reports no change.
    bool insert(const KyFotoList &fotos);
    bool remove(const KyFotoList &fotos);
    // Empties the list without writing it.
    void clear();

    bool contains(const KyFoto &foto) const { return m_items.contains(foto); }
    bool isEmpty() const { return m_items.isEmpty() && m_unresolvedLines.isEmpty(); }
    const QSet<KyFoto> &items() const { return m_items; }
    KyFotoList toList() const;
    QStringList unresolvedLines() const { return m_unresolvedLines; }

signals:
    void statusChanged();

protected:
    QString createFilePath(const QString &name) const;
    int countItems() const { return m_items.size(); }
    void replaceItems(const QSet<KyFoto> &items);

private:
    // What stat() tells about the file; a replaced file has a new inode and
    // change time even when its size and modification time look alike.
    struct FileStamp
    {
        bool exists = false;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        bool operator==(const FileStamp &other) const;
    };
    FileStamp currentStamp() const;
    bool commitChange(const QSet<KyFoto> &previous);

    QString m_name;
    QString m_fileName;
    QSet<KyFoto> m_items;
    QStringList m_unresolvedLines;
    mutable FileStamp m_lastSeen;
};
