#pragma once

#include "KyExternalId.h"
#include "KyFotoRetrieverData.h"
#include "kyfoto_export.h"

#include <QFileInfo>
#include <QHash>
#include <QPair>

class KyExternalRemoteDatabase;

// A photo of an online store, read from local copies of its renditions. The
// copies downloaded for this object are remembered by requested size, so
// one request asks the store once per size.
class KYFOTO_EXPORT KyFotoRetrieverDataExternalService : public KyFotoRetrieverData
{
public:
    // The database is not owned and outlives the object.
    KyFotoRetrieverDataExternalService(const KyExternalId &id, const KyExternalRemoteDatabase *database);
    ~KyFotoRetrieverDataExternalService() override;

    // Temporarily unavailable while the rendition cannot be downloaded.
    KyFetchDrawableResult drawable(const QSize &size) override;
    // The full rendition's bytes for the store's own format, else the
    // conversion.
    QByteArray file(const KyMediaFormat &format) override;
    KyFoto foto() const override;

protected:
    // The local copy of the rendition of that size (an invalid size: the
    // full one), downloaded when there is none yet; *ok tells whether the
    // copy can be used.
    QFileInfo localFile(const QSize &size, bool *ok);

private:
    KyExternalId m_id;
    const KyExternalRemoteDatabase *m_database;
    QHash<QPair<int, int>, QFileInfo> m_downloaded;
};
