#pragma once

#include "KyAreaAbstract.h"
#include "KyAreaFotoContainer.h"
#include "kymodel_export.h"

// The common base of the photo kinds of area (photo frame, photo
// background): an area that holds one photo.
class KYMODEL_EXPORT KyAreaFotoAbstract : public KyAreaAbstract, public KyAreaFotoContainer
{
    Q_OBJECT

public:
    KyAreaFotoAbstract(const KyMerrowinPosition &position, const KyAreaAbility &extraConstraints);
    ~KyAreaFotoAbstract() override;

    bool isFotoArea() const override { return true; }
    // One answer for both bases, so that the area and the container agree.
    KyFoto foto() const override = 0;
};
