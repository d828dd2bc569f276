#pragma once

#include "kycore_export.h"
#include "KyResourceFile.h"

#include <QDateTime>
#include <QDomDocument>
#include <QMutex>
#include <QObject>
#include <QString>

// Reads settings from an XML configuration resource file. Settings are
// attributes of named nodes (elements anywhere in the document; the first
// one of a name counts). A missing file, node or attribute gives the
// caller's default; so does a file that is not well-formed, which is warned
// about once per load.
//
// With followChanges the file is checked on every query and read again when
// its time stamp or size changed, so a configuration replaced while the
// program runs (an update, a test) takes effect without a restart. Queries
// may come from any thread.
class KYCORE_EXPORT KyXMLConfig : public QObject
{
    Q_OBJECT

public:
    KyXMLConfig(const KyResourceFile &file, bool followChanges, QObject *parent = nullptr);
    ~KyXMLConfig() override;

    KyResourceFile resourceFile() const;

    QString getAttributeOfNode(const QString &node, const QString &attribute, const QString &defaultValue) const;
    // "true", "yes", "1" and "false", "no", "0", in any letter case and with
    // blanks around; anything else gives the default.
    bool getBoolAttributeOfNode(const QString &node, const QString &attribute, bool defaultValue) const;

public slots:
    // Reads the file again.
    virtual void reload();

private:
    // Null when the attribute is absent.
    QString attribute(const QString &node, const QString &attribute) const;
    void loadLocked() const;
    void reloadIfChangedLocked() const;

    const KyResourceFile m_file;
    const bool m_followChanges;
    mutable QMutex m_mutex;
    mutable QDomDocument m_document;
    mutable QString m_loadedPath;
    mutable QDateTime m_loadedTime;
    mutable qint64 m_loadedSize = -1;
};
