#pragma once

#include "kyfoto_export.h"

class KyDrawable;
class KyFotoMetaData;

// Reads and writes one photo's data where the photo lives; every key kind
// makes its own. Owned by exactly one retriever record, which clones it
// before a change. Reading and writing join when the retrieved-data classes
// land; until then an interface names its photo's source and compares.
class KYFOTO_EXPORT KyFotoRetrieverInterface
{
public:
    KyFotoRetrieverInterface() = default;
    KyFotoRetrieverInterface(const KyFotoRetrieverInterface &) = default;
    KyFotoRetrieverInterface &operator=(const KyFotoRetrieverInterface &) = default;
    virtual ~KyFotoRetrieverInterface();

    // The caller owns the result.
    virtual KyFotoRetrieverInterface *clone() const = 0;
    virtual bool operator==(const KyFotoRetrieverInterface &other) const = 0;
    virtual unsigned int hash() const = 0;

    // Write where the photo lives, from any thread. A kind of photo that
    // cannot be written keeps the defaults, which write nothing.
    virtual void storeDrawable(const KyDrawable &drawable) const;
    virtual void storeMetaData(const KyFotoMetaData &metaData) const;
};
