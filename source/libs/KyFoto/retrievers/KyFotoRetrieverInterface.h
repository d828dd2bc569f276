#pragma once

#include "kyfoto_export.h"

class KyDrawable;
class KyFotoMetaData;
class KyFotoRetrieverData;
class KyFotoRetrieverMetaData;
class KyNativeMetaDataExiv2;
class QSize;

// Reads and writes one photo's data where the photo lives; every key kind
// makes its own. Owned by exactly one retriever record, which clones it
// before a change. Reading goes through the data and metadata objects it
// makes, writing through the store operations.
class KYFOTO_EXPORT KyFotoRetrieverInterface
{
public:
    KyFotoRetrieverInterface() = default;
    KyFotoRetrieverInterface(const KyFotoRetrieverInterface &) = default;
    KyFotoRetrieverInterface &operator=(const KyFotoRetrieverInterface &) = default;
    virtual ~KyFotoRetrieverInterface();

    // The caller owns the result.
    virtual KyFotoRetrieverInterface *clone() const = 0;
    // The photo's data for one request; the caller owns it. The size is
    // passed on to the data's own requests, not used here.
    virtual KyFotoRetrieverData *retrieve(const QSize &size) const = 0;
    // The photo's metadata for one request; the caller owns it.
    virtual KyFotoRetrieverMetaData *retrieveMetaData() const = 0;
    virtual bool operator==(const KyFotoRetrieverInterface &other) const = 0;
    virtual unsigned int hash() const = 0;
    // Write where the photo lives, from any thread. Nothing is reported:
    // a kind that cannot write logs why. The base writes nothing.
    virtual void storeDrawable(const KyDrawable &drawable) const;
    virtual void storeMetaData(const KyFotoMetaData &metaData) const;

    bool operator!=(const KyFotoRetrieverInterface &other) const { return !operator==(other); }

protected:
    // The value as file data, ready to be written into a file.
    static KyNativeMetaDataExiv2 toNativeExiv2MetaData(const KyFotoMetaData &metaData);
};
