#pragma once

#include "KyAreaAbstract.h"
#include "kymodel_export.h"

class KyFoto;

// A QR code on a page that stands for a video booked with the product.
class KYMODEL_EXPORT KyAreaQRCode : public KyAreaAbstract
{
    Q_OBJECT

public:
    KyAreaQRCode(const KyMerrowinPosition &position, const KyAreaAbility &extraConstraints);
    ~KyAreaQRCode() override;

    KyAreaType type() const override;
    // The video the code leads to; invalid while none is chosen.
    virtual KyFoto video() const = 0;
};
