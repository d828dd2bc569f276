#pragma once

#include "KyExternalFoto.h"
#include "KyExternalId.h"
#include "kyfoto_export.h"

#include <QSize>

class KyFotoRetrieverInterface;
class KyMediaFormat;
class KyMediaFormatList;

// An outside photo store, as far as the photos it holds ask it about
// themselves. The stores themselves (online services, photo clouds, portable
// devices) derive from it in their own libraries.
class KYFOTO_EXPORT KyExternalDatabase
{
public:
    KyExternalDatabase() = default;
    KyExternalDatabase(const KyExternalDatabase &) = delete;
    KyExternalDatabase &operator=(const KyExternalDatabase &) = delete;
    virtual ~KyExternalDatabase();

    // A record with empty names for an id the store does not know.
    virtual KyExternalFoto findExternalFoto(const KyExternalId &id) const = 0;
    virtual QString filenameHint(const KyExternalId &id, const QSize &size) const = 0;
    virtual KyMediaFormatList convertableFileFormats(const KyExternalId &id) const = 0;
    virtual KyMediaFormat mediaFormat(const KyExternalId &id) const = 0;
    // The caller owns the result.
    virtual KyFotoRetrieverInterface *createRetrieverInterface(const KyExternalId &id) const = 0;
};
