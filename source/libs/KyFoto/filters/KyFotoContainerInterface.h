#pragma once

#include "kyfoto_export.h"

class KyFoto;

// The open project's photos as the host program sees them; the library only
// asks, the host implements it.
class KYFOTO_EXPORT KyFotoContainerInterface
{
public:
    virtual ~KyFotoContainerInterface();

    virtual bool isHere(const KyFoto &foto) const = 0;
    // With qrCode false every use of the photo in the project, with true its
    // uses as a QR-code link only.
    virtual int countFotoUsagesHere(const KyFoto &foto, bool qrCode) const = 0;
};
