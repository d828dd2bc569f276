#pragma once

#include "KyExternalId.h"
#include "kyfoto_export.h"

#include <QString>

// What an outside store tells about one of its albums. The online-service
// library fills in the rest of the record; the photo model reads the name.
class KYFOTO_EXPORT KyExternalAlbum
{
public:
    // The record of an album the store does not know: empty name.
    KyExternalAlbum() = default;
    KyExternalAlbum(const KyExternalId &id, const QString &name);
    virtual ~KyExternalAlbum();

    KyExternalId id() const { return m_id; }
    QString name() const { return m_name; }

private:
    KyExternalId m_id;
    QString m_name;
};
