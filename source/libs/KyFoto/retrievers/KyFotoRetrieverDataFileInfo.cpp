#include "KyFotoRetrieverDataFileInfo.h"

#include "KyFoto.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

KyFotoRetrieverDataFileInfo::KyFotoRetrieverDataFileInfo(const KyMediaDescriptor &medium)
    : m_medium(medium)
{
}

KyFotoRetrieverDataFileInfo::~KyFotoRetrieverDataFileInfo() = default;

KyFetchDrawableResult KyFotoRetrieverDataFileInfo::drawable(const QSize &size)
{
    if (!QFileInfo::exists(m_medium.absoluteFilePath()))
        return KyFetchDrawableResult(KyDrawable(), FOTO_HEALTH_MISSING);
    return loadDrawable(m_medium, size);
}

QByteArray KyFotoRetrieverDataFileInfo::file(const KyMediaFormat &format)
{
    if (!isSupportedFotoFormat(format)) {
        qWarning().noquote() << QStringLiteral("theImageFileFormat is not supported");
        return QByteArray();
    }
    if (format != m_medium.mediaFormat())
        return convertThisFileToFormat(format);
    QFile stored(m_medium.absoluteFilePath());
    if (!stored.open(QIODevice::ReadOnly))
        return QByteArray();
    return stored.readAll();
}

KyFoto KyFotoRetrieverDataFileInfo::foto() const
{
    return KyFoto(m_medium);
}
