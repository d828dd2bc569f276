#include "KyFotoRetrieverDataExternalService.h"

#include "KyExternalRemoteDatabase.h"
#include "KyFoto.h"
#include "KyMediaDescriptor.h"
#include "KyNetworkingError.h"
#include "KyVideoFrameIndex.h"

#include <QDebug>
#include <QFile>
#include <QSize>

KyFotoRetrieverDataExternalService::KyFotoRetrieverDataExternalService(const KyExternalId &id,
                                                                       const KyExternalRemoteDatabase *database)
    : m_id(id)
    , m_database(database)
{
}

KyFotoRetrieverDataExternalService::~KyFotoRetrieverDataExternalService() = default;

QFileInfo KyFotoRetrieverDataExternalService::localFile(const QSize &size, bool *ok)
{
    const QPair<int, int> key(size.width(), size.height());
    const QFileInfo recorded = m_downloaded.value(key);
    if (!recorded.filePath().isEmpty() && recorded.exists()) {
        *ok = true;
        return recorded;
    }
    *ok = false;
    if (!m_database)
        return QFileInfo();
    KyNetworkingError error(0);
    const QFileInfo downloaded = m_database->download(m_id, size, &error);
    if (!error.errorOccurred()) {
        *ok = true;
        m_downloaded.insert(key, downloaded);
    }
    return downloaded;
}

KyFetchDrawableResult KyFotoRetrieverDataExternalService::drawable(const QSize &size)
{
    bool ok = false;
    const QFileInfo copy = localFile(size, &ok);
    if (!ok)
        return KyFetchDrawableResult::temporarilyUnavailable();
    return loadDrawable(KyMediaDescriptor(copy, KyVideoFrameIndex()), size);
}

QByteArray KyFotoRetrieverDataExternalService::file(const KyMediaFormat &format)
{
    if (!isSupportedFotoFormat(format)) {
        qWarning().noquote() << QStringLiteral("theImageFileFormat is not supported");
        return QByteArray();
    }
    if (!m_database || format != m_database->findExternalFoto(m_id).fileFormat())
        return convertThisFileToFormat(format);
    bool ok = false;
    const QFileInfo copy = localFile(QSize(), &ok);
    QFile stored(copy.absoluteFilePath());
    if (!ok || copy.filePath().isEmpty() || !stored.open(QIODevice::ReadOnly))
        return QByteArray();
    return stored.readAll();
}

KyFoto KyFotoRetrieverDataExternalService::foto() const
{
    return m_database ? m_database->findFoto(m_id) : KyFoto::null();
}
