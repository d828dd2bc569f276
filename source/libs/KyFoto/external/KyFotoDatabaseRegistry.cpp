#include "KyFotoDatabaseRegistry.h"

#include "KyExternalDatabase.h"
#include "KyExternalRemoteDatabase.h"
#include "KyFotoDatabaseFactory.h"

#include <QDir>
#include <QMutexLocker>
#include <QUrl>

KyFotoDatabaseRegistry::~KyFotoDatabaseRegistry() = default;

QList<KyFotoDatabaseType> KyFotoDatabaseRegistry::allDatabases() const
{
    return KyFotoDatabaseFactory::instance()->allDatabases();
}

KyExternalDatabase *KyFotoDatabaseRegistry::database(const KyFotoDatabaseType &type)
{
    // Under the lock, so that two threads never make two stores of one
    // online service.
    QMutexLocker locker(&m_mutex);
    if (KyExternalDatabase *known = m_databases.value(type))
        return known;
    KyExternalDatabase *made = KyFotoDatabaseFactory::instance()->createDatabase(type);
    m_databases.insert(type, made);
    return made;
}

KyExternalRemoteDatabase *KyFotoDatabaseRegistry::xDatabase(const KyFotoDatabaseType &type)
{
    return dynamic_cast<KyExternalRemoteDatabase *>(database(type));
}

KyExternalService KyFotoDatabaseRegistry::service(const KyFotoDatabaseType &type)
{
    KyExternalDatabase *store = database(type);
    return store ? store->service() : KyExternalService();
}

KyFotoDatabaseType KyFotoDatabaseRegistry::cameraDatabaseType() const
{
    return FOTO_DATABASE_WPD;
}

QString KyFotoDatabaseRegistry::humanReadable(const QUrl &url)
{
    const KyFotoDatabaseType type(url.scheme());
    if (KyExternalDatabase *store = instance()->database(type)) {
        const QString album = store->findAlbum(KyExternalId(url)).name();
        if (album.isEmpty())
            return type.displayName();
        return QStringLiteral("%1: %2").arg(type.displayName(), album);
    }
    if (url.isLocalFile())
        return QDir::toNativeSeparators(url.toLocalFile());
    return url.toString();
}
