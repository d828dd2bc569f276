#include "KyZIP.h"

#include <QDebug>

#include <quazip.h>
#include <quazipfile.h>

KyZIP::KyZIP(const QFileInfo &archive)
    : m_zip(std::make_unique<QuaZip>(archive.filePath()))
{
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
                                    .arg(entryName, m_zip->getZipName())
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
