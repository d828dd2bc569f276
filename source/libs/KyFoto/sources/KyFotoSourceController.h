#pragma once

#include "KyFotoSourceAbilities.h"
#include "kyfoto_export.h"

class KyFoto;

// One photo source (the local files, a store, the attached devices) as the
// photo model asks it. The photo-source library derives its controllers
// from it and registers them.
class KYFOTO_EXPORT KyFotoSourceController
{
public:
    KyFotoSourceController() = default;
    KyFotoSourceController(const KyFotoSourceController &) = delete;
    KyFotoSourceController &operator=(const KyFotoSourceController &) = delete;
    virtual ~KyFotoSourceController();

    // Whether the photo belongs to this source.
    virtual bool canHandle(const KyFoto &foto) const = 0;
    virtual KyFotoSourceAbilities abilities() const = 0;
    // Whether the photo is still held by the source's store.
    virtual bool existsForDatabase(const KyFoto &foto) const = 0;
};
