#pragma once

#include "kyfoto_export.h"

#include <QSharedDataPointer>

class KyDrawable;
class KyFotoMetaData;
class KyFotoRetrieverImpl;
class KyFotoRetrieverInterface;

// The value through which the library reads and writes a photo's data; it
// shares one record with its copies.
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

    // Hand the value to the photo's own interface, which writes it where
    // the photo lives.
    void storeDrawable(const KyDrawable &drawable) const;
    void storeMetaData(const KyFotoMetaData &metaData) const;

private:
    QSharedDataPointer<KyFotoRetrieverImpl> d;
};
