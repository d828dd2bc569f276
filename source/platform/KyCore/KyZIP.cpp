#include "KyZIP.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>

#include <quazip.h>
#include <quazipfile.h>

KyZIP::KyZIP(const QFileInfo &archive)
    : m_path(archive.filePath())
{
    // The unzip code reads a damaged directory record in thousands of tiny
    // steps past the end of the file; from a file each step is a system
    // call, and one broken 1 KB archive took over a second to open. Archives
    // of ordinary size are read from memory, larger ones from the file.
    QFile file(archive.filePath());
    if (archive.size() <= defaultMaxEntrySize && file.open(QIODevice::ReadOnly)) {
        m_bytes = std::make_unique<QByteArray>(file.readAll());
        m_buffer = std::make_unique<QBuffer>(m_bytes.get());
        m_zip = std::make_unique<QuaZip>(m_buffer.get());
    } else {
        m_zip = std::make_unique<QuaZip>(archive.filePath());
    }
}

KyZIP::~KyZIP() = default;

bool KyZIP::open(Mode mode)
{
    switch (mode) {
    case ModeUnzip:
        return m_zip->open(QuaZip::mdUnzip);
    }
    return false;
}

bool KyZIP::isOpen() const
{
    return m_zip->isOpen();
}

void KyZIP::close()
{
    if (m_zip->isOpen())
        m_zip->close();
}

QStringList KyZIP::getFileNameList() const
{
    if (!m_zip->isOpen())
        return QStringList();
    return m_zip->getFileNameList();
}

QByteArray KyZIP::fileContent(const QString &entryName, qint64 maxSize)
{
    if (!m_zip->isOpen() || !m_zip->setCurrentFile(entryName, QuaZip::csSensitive))
        return QByteArray();
    QuaZipFile entry(m_zip.get());
    if (!entry.open(QIODevice::ReadOnly))
        return QByteArray();

    const auto tooLarge = [&] {
        qWarning().noquote() << QStringLiteral("ZIP entry %1 of %2 inflates to more than %3 bytes; not read")
                                    .arg(entryName, m_path)
                                    .arg(maxSize);
        return QByteArray();
    };
    // The announced size only saves work; the loop below enforces the cap.
    if (entry.usize() > maxSize)
        return tooLarge();

    QByteArray content;
    constexpr qint64 chunk = 64 * 1024;
    QByteArray buffer(int(chunk), Qt::Uninitialized);
    for (;;) {
        const qint64 read = entry.read(buffer.data(), chunk);
        if (read < 0)
            return QByteArray();
        if (read == 0)
            break;
        if (content.size() + read > maxSize)
            return tooLarge();
        content.append(buffer.constData(), int(read));
    }
    entry.close();
    // A damaged entry shows as a CRC error only once it was read to its end.
    if (entry.getZipError() != UNZ_OK)
        return QByteArray();
    return content;
}
