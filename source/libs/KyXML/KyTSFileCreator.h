#pragma once

#include "kyxml_export.h"

#include <QFileInfo>
#include <QHash>
#include <QString>

// Keeps a Qt translation file (TS 2.1) up to date with a table of source
// texts and their translations, all in one context named "Translations".
//
// Only that table survives a rewrite: other contexts, comments and message
// attributes of the file are dropped. The file is replaced atomically, so a
// failed or interrupted write leaves the previous file as it was.
class KYXML_EXPORT KyTSFileCreator
{
public:
    enum MergeResult {
        Unchanged, // written again, with the same entries
        Changed,   // written, and at least one entry was new or different
        Failed     // not written; the file is as it was
    };

    KyTSFileCreator() = default;
    KyTSFileCreator(const KyTSFileCreator &) = default;
    KyTSFileCreator &operator=(const KyTSFileCreator &) = default;
    ~KyTSFileCreator() = default;

    // Adds the entries to those the file holds (a given translation replaces
    // the file's one for the same source) and writes the file in every case.
    MergeResult merge(const QFileInfo &file, const QHash<QString, QString> &translations) const;
    // Replaces the file's whole content; the language is the application
    // locale's. False when the file could not be written.
    bool save(const QFileInfo &file, const QHash<QString, QString> &translations) const;

protected:
    // The first context's messages with a non-empty source and translation,
    // white space simplified; later messages win. Empty for a missing or
    // unreadable file.
    QHash<QString, QString> readTranslations(const QFileInfo &file) const;
};
