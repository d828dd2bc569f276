#include "KyFotoDatabaseFactory.h"

#include "KyExternalRemoteDatabase.h"
#include "KyWindowsPortableDeviceDatabase.h"

#include <QDebug>
#include <QMutexLocker>

KyFotoDatabaseFactory::~KyFotoDatabaseFactory() = default;

QList<KyFotoDatabaseType> KyFotoDatabaseFactory::allDatabases() const
{
    return {FOTO_DATABASE_WPD, FOTO_DATABASE_GOOGLEPLUS, FOTO_DATABASE_INSTAGRAM, FOTO_DATABASE_VEMOPIXFOTO};
}

KyExternalDatabase *KyFotoDatabaseFactory::createDatabase(const KyFotoDatabaseType &type) const
{
    switch (type.value()) {
    case FOTO_DATABASE_GOOGLEPLUS:
    case FOTO_DATABASE_INSTAGRAM:
        return new KyExternalRemoteDatabase(type);
    case FOTO_DATABASE_WPD:
        return KyWindowsPortableDeviceDatabase::instance();
    default:
        break;
    }
    {
        QMutexLocker locker(&m_mutex);
        if (KyExternalDatabase *registered = m_registered.value(type.value()))
            return registered;
    }
    qWarning().noquote() << QStringLiteral("Unbekannter Datenbanktyp: ") + type.encodeCSV();
    return nullptr;
}

void KyFotoDatabaseFactory::registerDatabase(const KyFotoDatabaseType &type, KyExternalDatabase *database)
{
    QMutexLocker locker(&m_mutex);
    m_registered.insert(type.value(), database);
}
