#pragma once

#include "kyfoto_export.h"

class KyFotoRetrieverData;
class QSize;
class KyDrawable;
class KyFotoMetaData;

// Reads and writes one photo's data where the photo lives; every key kind
// makes its own. Owned by exactly one retriever record, which clones it
// before a change. Reading goes through the retrieved-data objects it makes,
// writing through the store operations.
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
    // The data of the photo at that size (-1 x -1: its own resolution); the
    // caller owns it. Null when this kind of photo cannot be read yet.
    virtual KyFotoRetrieverData *retrieve(const QSize &size) const;

    // Write where the photo lives, from any thread. A kind of photo that
    // cannot be written keeps the defaults, which write nothing.
    virtual void storeDrawable(const KyDrawable &drawable) const;
    virtual void storeMetaData(const KyFotoMetaData &metaData) const;
};
