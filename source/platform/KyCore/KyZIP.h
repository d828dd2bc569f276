#pragma once

#include "kycore_export.h"

#include <QByteArray>
#include <QFileInfo>
#include <QStringList>

#include <memory>

class QBuffer;
class QuaZip;

// Reads entries of a ZIP archive.
//
// Entries are inflated into memory, so every read is capped: an archive can
// announce a small entry and inflate to gigabytes, and its announced size is
// not to be trusted either. A read that would pass the cap stops there and
// gives nothing.
class KYCORE_EXPORT KyZIP
{
public:
    enum Mode {
        ModeUnzip = 1,
    };

    // Far above any document read from an archive, far below what hurts.
    static constexpr qint64 defaultMaxEntrySize = 64 * 1024 * 1024;

    explicit KyZIP(const QFileInfo &archive);
    KyZIP(const KyZIP &) = delete;
    KyZIP &operator=(const KyZIP &) = delete;
    virtual ~KyZIP();

    bool open(Mode mode);
    bool isOpen() const;
    void close();

    // The entry names in the order the archive stores them; empty when the
    // archive is not open.
    QStringList getFileNameList() const;
    // The inflated bytes of the entry, its name compared case-sensitively.
    // Empty when the archive is not open, the entry is missing or broken, or
    // it would inflate to more than maxSize bytes (with a warning naming it).
    QByteArray fileContent(const QString &entryName, qint64 maxSize = defaultMaxEntrySize);

private:
    QString m_path;
    // Declared before the reader, so they outlive it.
    std::unique_ptr<QByteArray> m_bytes;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QuaZip> m_zip;
};
