#pragma once

#include "kyfoto_export.h"

#include <QSharedDataPointer>

class QSize;

class KyFotoRetrieverData;
class KyFotoRetrieverMetaData;
class KyDrawable;
class KyFotoMetaData;
class KyFotoRetrieverImpl;
class KyFotoRetrieverInterface;

// The value through which the library reads and writes a photo's data. It
// shares one record with its copies until it is used: every retrieval and
// store first gives it a private clone of the interface, so each thread
// works on its own and nothing needs a lock.
class KYFOTO_EXPORT KyFotoRetriever
{
public:
    // Takes ownership of the interface; a null one stands for the null photo.
    explicit KyFotoRetriever(KyFotoRetrieverInterface *retrieverInterface);
    KyFotoRetriever(const KyFotoRetriever &other);
    KyFotoRetriever(KyFotoRetriever &&other) noexcept;
    KyFotoRetriever &operator=(const KyFotoRetriever &other);
    KyFotoRetriever &operator=(KyFotoRetriever &&other) noexcept;
    virtual ~KyFotoRetriever();

    // The interface's hash, without detaching.
    unsigned int hash() const;
    bool operator==(const KyFotoRetriever &other) const;
    bool operator!=(const KyFotoRetriever &other) const { return !operator==(other); }

    // The photo's data and metadata for one request, owned by the caller.
    KyFotoRetrieverData *retrieve(const QSize &size);
    KyFotoRetrieverMetaData *retrieveMetaData();
    // Hand the value to the photo's own interface, which writes it where
    // the photo lives.
    void storeDrawable(const KyDrawable &drawable);
    void storeMetaData(const KyFotoMetaData &metaData);

private:
    QSharedDataPointer<KyFotoRetrieverImpl> d;
};
