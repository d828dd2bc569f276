#include "KyFotoRetrieverInterfaceFileInfo.h"

#include "KyCTime.h"
#include "KyDrawable.h"
#include "KyFileReplacer.h"
#include "KyFotoMetaData.h"
#include "KyFotoRetrieverData.h"
#include "KyFotoRetrieverDataFileInfo.h"
#include "KyFotoRetrieverMetaDataFileInfo.h"
#include "KyMediaLoader.h"
#include "KyNativeMetaDataExiv2.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>

KyFotoRetrieverInterfaceFileInfo::KyFotoRetrieverInterfaceFileInfo(const KyMediaDescriptor &medium)
    : m_medium(medium)
{
}

KyFotoRetrieverInterfaceFileInfo::~KyFotoRetrieverInterfaceFileInfo() = default;

KyFotoRetrieverInterface *KyFotoRetrieverInterfaceFileInfo::clone() const
{
    return new KyFotoRetrieverInterfaceFileInfo(m_medium);
}

KyFotoRetrieverData *KyFotoRetrieverInterfaceFileInfo::retrieve(const QSize &) const
{
    return new KyFotoRetrieverDataFileInfo(m_medium);
}

KyFotoRetrieverMetaData *KyFotoRetrieverInterfaceFileInfo::retrieveMetaData() const
{
    return new KyFotoRetrieverMetaDataFileInfo(m_medium);
}

bool KyFotoRetrieverInterfaceFileInfo::operator==(const KyFotoRetrieverInterface &other) const
{
    const auto *file = dynamic_cast<const KyFotoRetrieverInterfaceFileInfo *>(&other);
    return file && file->m_medium == m_medium;
}

bool KyFotoRetrieverInterfaceFileInfo::isWritable() const
{
    // The video loader lists its formats as writable, as targets of
    // conversions, yet writes no picture or metadata into a video.
    const KyMediaFormat format = m_medium.mediaFormat();
    return !format.isVideo() && KyMediaLoader::instance()->isSupportedWritableFormat(format);
}

QByteArray KyFotoRetrieverInterfaceFileInfo::encodeWithOwnMetaData(const KyDrawable &drawable) const
{
    const KyMediaFormat format = m_medium.mediaFormat();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (drawable.isNull() || !buffer.open(QIODevice::WriteOnly)
        || !KyMediaLoader::instance()->save(&buffer, format, drawable) || bytes.isEmpty())
        return QByteArray();
    buffer.close();
    if (!format.canHandleMetadata() || !format.exiv2Supported())
        return bytes;
    // Read afresh from the file rather than from a cache: what is on disk
    // now is what the new file must keep. A file that is gone has nothing to
    // keep; one that cannot be read is not replaced.
    QFile stored(m_medium.absoluteFilePath());
    if (!stored.exists())
        return bytes;
    if (!stored.open(QIODevice::ReadOnly))
        return QByteArray();
    KyNativeMetaDataExiv2 own(m_medium.fileInfo(), stored.readAll());
    KyFotoRetrieverData::fitToUprightPicture(own, drawable);
    if (!own.store(&buffer))
        return QByteArray();
    return buffer.data();
}

void KyFotoRetrieverInterfaceFileInfo::storeDrawable(const KyDrawable &drawable) const
{
    if (!isWritable()) {
        qWarning().noquote() << QStringLiteral("kann nicht in die Datei schreiben? Vielleicht handelt es sich um ein Video?");
        return;
    }
    const QByteArray bytes = encodeWithOwnMetaData(drawable);
    if (bytes.isEmpty()) {
        qWarning().noquote() << QStringLiteral("could not save image to QBuffer");
        return;
    }
    const QString path = m_medium.absoluteFilePath();
    const KyCTime created(path);
    const KyMediaLoader *loader = KyMediaLoader::instance();
    loader->invalidateMetaData(m_medium);
    if (KyFileReplacer::replace(path, bytes))
        created.writeTo(path);
    else
        qWarning().noquote() << QStringLiteral("- Kann Datei nicht anlegen!") << path;
    // A reader in between may have cached the file as it was.
    loader->invalidateMetaData(m_medium);
}

void KyFotoRetrieverInterfaceFileInfo::storeMetaData(const KyFotoMetaData &metaData) const
{
    if (!isWritable() || !m_medium.mediaFormat().canHandleMetadata()) {
        qWarning().noquote() << QStringLiteral("kann nicht in diese Datei schreiben. Mglicherweise liegt ein Video vor?");
        return;
    }
    if (!metaData.isValid())
        return;
    toNativeExiv2MetaData(metaData).store(m_medium.fileInfo());
    KyMediaLoader::instance()->invalidateMetaData(m_medium);
}
