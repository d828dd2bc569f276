#pragma once

#include "KySingleton.h"
#include "kyfoto_export.h"

class KyClusterId;
class KyFacePositions;
class KyFoto;

// The suite's own face database: the faces face recognition found and
// grouped, by image. The face-recognition library fills and reads it; the
// photo model only asks for a photo's faces, and until that library is
// part of the suite the database knows no image.
class KYFOTO_EXPORT KyFacegroupingDatabaseKy : public KySingleton<KyFacegroupingDatabaseKy>
{
    friend class KySingleton<KyFacegroupingDatabaseKy>;

public:
    virtual ~KyFacegroupingDatabaseKy();

    // The faces stored for the photo's image in the cluster (-1: every
    // cluster); empty positions for an image the database does not know.
    KyFacePositions facePositions(const KyFoto &foto, const KyClusterId &cluster) const;

protected:
    KyFacegroupingDatabaseKy() = default;
};
