#pragma once

#include "KyFotoDatabaseType.h"
#include "KySingleton.h"
#include "kyfoto_export.h"

#include <QList>
#include <QMap>
#include <QMutex>

class KyExternalDatabase;

// Makes or hands out the store of a type. The stores registered from outside
// (the maker's cloud) stay owned by whoever registered them.
class KYFOTO_EXPORT KyFotoDatabaseFactory : public KySingleton<KyFotoDatabaseFactory>
{
    friend class KySingleton<KyFotoDatabaseFactory>;

public:
    virtual ~KyFotoDatabaseFactory();

    // Devices, the two online services, the maker's cloud.
    QList<KyFotoDatabaseType> allDatabases() const;
    // The online services get a new store on every call, the devices their
    // one store, any other type the store registered for it; null with a
    // warning when there is none.
    KyExternalDatabase *createDatabase(const KyFotoDatabaseType &type) const;
    // Enters or replaces the store of the type.
    void registerDatabase(const KyFotoDatabaseType &type, KyExternalDatabase *database);

protected:
    KyFotoDatabaseFactory() = default;

private:
    // Registration may come from a library's set-up while stores are asked for.
    mutable QMutex m_mutex;
    QMap<KyFotoDatabaseTypeEnum, KyExternalDatabase *> m_registered;
};
