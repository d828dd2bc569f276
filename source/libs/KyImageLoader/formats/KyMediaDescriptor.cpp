#include "KyMediaDescriptor.h"

#include <QDir>
#include <QHash>

KyMediaDescriptor::KyMediaDescriptor() = default;

KyMediaDescriptor::KyMediaDescriptor(const QFileInfo &file, const KyVideoFrameIndex &frame)
    : m_fileInfo(file)
    , m_frame(frame)
{
    checkValidity();
}

KyMediaDescriptor::KyMediaDescriptor(const QDir &folder, const QString &fileName, const KyVideoFrameIndex &frame)
    : m_fileInfo(folder, fileName)
    , m_frame(frame)
{
    checkValidity();
}

KyMediaDescriptor::KyMediaDescriptor(const QUrl &url, const KyVideoFrameIndex &frame)
    : m_fileInfo(url.toLocalFile())
    , m_frame(frame)
{
    checkValidity();
}

KyMediaDescriptor::~KyMediaDescriptor() = default;

void KyMediaDescriptor::checkValidity()
{
    m_valid = !m_fileInfo.fileName().isEmpty();
}

QString KyMediaDescriptor::fileName() const
{
    return m_fileInfo.fileName();
}

QString KyMediaDescriptor::absoluteFilePath() const
{
    return m_valid ? m_fileInfo.absoluteFilePath() : QString();
}

void KyMediaDescriptor::setFrame(const KyVideoFrameIndex &frame)
{
    m_frame = frame;
}

KyMediaFormat KyMediaDescriptor::mediaFormat() const
{
    return KyMediaFormat(m_fileInfo);
}

bool KyMediaDescriptor::hasMediaFormat(const KyMediaFormat &format) const
{
    return mediaFormat() == format;
}

QByteArray KyMediaDescriptor::fileFormatAsByteArray() const
{
    return m_fileInfo.suffix().toLower().toLatin1();
}

QUrl KyMediaDescriptor::url() const
{
    QUrl result = QUrl::fromLocalFile(absoluteFilePath());
    m_frame.addToUrl(result);
    return result;
}

void KyMediaDescriptor::refresh()
{
    m_fileInfo.refresh();
}

bool KyMediaDescriptor::operator==(const KyMediaDescriptor &other) const
{
    return m_fileInfo.absoluteFilePath() == other.m_fileInfo.absoluteFilePath() && m_frame == other.m_frame;
}

unsigned int KyMediaDescriptor::hash() const
{
    return qHash(m_fileInfo.fileName(), 0) + quint32(m_frame.frame());
}

uint qHash(const KyMediaDescriptor &descriptor, uint seed) noexcept
{
    return descriptor.hash() ^ seed;
}
