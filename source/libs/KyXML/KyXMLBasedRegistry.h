#pragma once

#include "kyxml_export.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QStringList>

// Base of registries whose content is the set of files with one suffix in a
// list of folders (and below them).
//
// The derived class names the folders and parses one file; the base finds
// the files, decides their order and, once init() has run, re-reads every
// file the file system watcher reports as changed. The re-read runs in the
// thread that emits the watcher's signal; the base takes no lock, so a
// derived registry read from other threads guards its own content.
//
// Files that disappear stay in the derived registry: the base never parses a
// deleted file and does nothing else about it.
class KYXML_EXPORT KyXMLBasedRegistry : public QObject
{
    Q_OBJECT

public:
    ~KyXMLBasedRegistry() override;

    // The first load, then watching. Later calls do nothing.
    void init();

public Q_SLOTS:
    // Re-reads those of the changed files that concern the registry and
    // emits reloaded() when at least one was taken in. Returns the paths that
    // passed the name filters.
    QStringList readChangedFiles(const QStringList &theFilenames);

Q_SIGNALS:
    void reloaded();

protected:
    // The suffix is kept lower-cased. With unique file names, of several
    // files of one name only the most recently modified one is read.
    explicit KyXMLBasedRegistry(const QString &fileSuffix = QStringLiteral("xml"), bool uniqueFileNames = false);

    // reRead is false during the first load. True when the file was taken in.
    virtual bool parseXML(const QFileInfo &file, bool reRead) = 0;
    // "*." followed by the suffix.
    virtual QStringList nameFilter() const;
    virtual QList<QDir> supervisedDirectories() const = 0;

    QString fileSuffix() const { return m_fileSuffix; }

    // The supervised folders' files in reading order: shorter paths first,
    // equal lengths in descending case-insensitive order.
    QList<QFileInfo> supervisedFiles(bool uniqueFileNames) const;

    // A re-read parses only existing files with the registry's suffix inside
    // a supervised folder. True when at least one parse returned true.
    bool loadFiles(const QList<QFileInfo> &files, bool firstLoad);
    bool loadFiles(const QStringList &paths, bool firstLoad);

private:
    bool concernsRegistry(const QFileInfo &file) const;

    const QString m_fileSuffix;
    const bool m_uniqueFileNames;
    bool m_initialized = false;
};
