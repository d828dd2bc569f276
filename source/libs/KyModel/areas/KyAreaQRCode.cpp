#include "KyAreaQRCode.h"

#include "KyFoto.h"

KyAreaQRCode::KyAreaQRCode(const KyMerrowinPosition &position, const KyAreaAbility &extraConstraints)
    : KyAreaAbstract(position, extraConstraints)
{
}

KyAreaQRCode::~KyAreaQRCode() = default;

KyAreaType KyAreaQRCode::type() const
{
    return KyAreaType(KyAreaTypeQrCodeArea);
}
