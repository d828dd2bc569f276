#pragma once

#include "KyExternalDatabase.h"
#include "KyExternalService.h"
#include "kyfoto_export.h"

// An outside store that lives on a server: what the photo model's album
// gathering job calls of it. The online-service library derives the stores
// of each service from it and fills in the reading of accounts and albums.
class KYFOTO_EXPORT KyExternalRemoteDatabase : public KyExternalDatabase
{
public:
    ~KyExternalRemoteDatabase() override;

    virtual KyExternalService service() const = 0;
    // Reads the logged-in user's account data; called before gatherFotos.
    virtual void getUserAccountData() = 0;
    // Fills in the photos of the store's albums.
    virtual void gatherFotos() = 0;
};
