#pragma once

#include "KyBackgroundJob.h"
#include "kyfoto_export.h"

class KyExternalRemoteDatabase;

// Fills in the photos of a remote store's albums in the background. The
// store is not owned and must outlive the job's run.
class KYFOTO_EXPORT KyBackgroundJobGatherAlbumFotos : public KyBackgroundJob
{
public:
    explicit KyBackgroundJobGatherAlbumFotos(KyExternalRemoteDatabase *database);
    KyBackgroundJobGatherAlbumFotos(const KyBackgroundJobGatherAlbumFotos &other);
    KyBackgroundJobGatherAlbumFotos &operator=(const KyBackgroundJobGatherAlbumFotos &other);
    ~KyBackgroundJobGatherAlbumFotos() override;

    KyBackgroundJob *clone() const override;
    // The account data first, then the albums' photos.
    bool doStuff() const override;
    // The same store object; two stores of one service stay apart.
    bool operator==(const KyBackgroundJob &other) const override;
    // By the service's visible name.
    uint hash() const override;

    KyExternalRemoteDatabase *database() const { return m_database; }

private:
    KyExternalRemoteDatabase *m_database;
};
