#pragma once

#include "KyExternalService.h"
#include "KyFotoDatabaseType.h"
#include "KySingleton.h"
#include "kyfoto_export.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>

class KyExternalDatabase;
class KyExternalRemoteDatabase;
class QUrl;

// The store of each type, made on its first request and kept for the rest
// of the program; neither this registry nor the factory deletes a store.
class KYFOTO_EXPORT KyFotoDatabaseRegistry : public QObject, public KySingleton<KyFotoDatabaseRegistry>
{
    Q_OBJECT
    friend class KySingleton<KyFotoDatabaseRegistry>;

public:
    ~KyFotoDatabaseRegistry() override;

    QList<KyFotoDatabaseType> allDatabases() const;
    // Null when there is none; a missing store is asked of the factory again
    // on the next request.
    KyExternalDatabase *database(const KyFotoDatabaseType &type);
    // Null for a store that is no online service.
    KyExternalRemoteDatabase *xDatabase(const KyFotoDatabaseType &type);
    // An empty description when there is no store.
    KyExternalService service(const KyFotoDatabaseType &type);
    KyFotoDatabaseType cameraDatabaseType() const;

    // A photo's or album's location for display: the store's name and the
    // album's, or the local path, or the URL.
    static QString humanReadable(const QUrl &url);

protected:
    KyFotoDatabaseRegistry() = default;

private:
    // Builds on the thread pool ask for stores while the GUI thread may.
    QMutex m_mutex;
    QHash<KyFotoDatabaseType, KyExternalDatabase *> m_databases;
};
