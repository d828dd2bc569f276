#include "KyBackgroundJobGatherAlbumFotos.h"

#include "KyExternalRemoteDatabase.h"

#include <QHash>

KyBackgroundJobGatherAlbumFotos::KyBackgroundJobGatherAlbumFotos(KyExternalRemoteDatabase *database)
    : m_database(database)
{
}

KyBackgroundJobGatherAlbumFotos::KyBackgroundJobGatherAlbumFotos(const KyBackgroundJobGatherAlbumFotos &other) = default;
KyBackgroundJobGatherAlbumFotos &
KyBackgroundJobGatherAlbumFotos::operator=(const KyBackgroundJobGatherAlbumFotos &other) = default;
KyBackgroundJobGatherAlbumFotos::~KyBackgroundJobGatherAlbumFotos() = default;

KyBackgroundJob *KyBackgroundJobGatherAlbumFotos::clone() const
{
    return new KyBackgroundJobGatherAlbumFotos(*this);
}

bool KyBackgroundJobGatherAlbumFotos::doStuff() const
{
    if (m_database) {
        m_database->getUserAccountData();
        m_database->gatherFotos();
    }
    return true;
}

bool KyBackgroundJobGatherAlbumFotos::operator==(const KyBackgroundJob &other) const
{
    const auto *gathering = dynamic_cast<const KyBackgroundJobGatherAlbumFotos *>(&other);
    return gathering && gathering->m_database == m_database;
}

uint KyBackgroundJobGatherAlbumFotos::hash() const
{
    return m_database ? qHash(m_database->service().visibleName(), 0) : 0;
}
