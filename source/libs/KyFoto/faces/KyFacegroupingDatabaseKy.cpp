#include "KyFacegroupingDatabaseKy.h"

#include "KyClusterId.h"
#include "KyFacePositions.h"
#include "KyFoto.h"

KyFacegroupingDatabaseKy::~KyFacegroupingDatabaseKy() = default;

KyFacePositions KyFacegroupingDatabaseKy::facePositions(const KyFoto &, const KyClusterId &) const
{
    return KyFacePositions();
}
