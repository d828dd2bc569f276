#include "KyExternalAlbum.h"

KyExternalAlbum::KyExternalAlbum(const KyExternalId &id, const QString &name)
    : m_id(id)
    , m_name(name)
{
}

KyExternalAlbum::~KyExternalAlbum() = default;
