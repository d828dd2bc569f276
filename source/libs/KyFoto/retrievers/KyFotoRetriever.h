#pragma once

#include "kyfoto_export.h"

#include <QSharedDataPointer>

class QSize;

class KyFotoRetrieverData;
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
    // The photo's data at that size (-1 x -1: its own resolution), owned by
    // the caller; null when this kind of photo cannot be read yet.
    KyFotoRetrieverData *retrieve(const QSize &size) const;
    bool operator!=(const KyFotoRetriever &other) const { return !operator==(other); }

    // Hand the value to the photo's own interface, which writes it where
    // the photo lives.
    void storeDrawable(const KyDrawable &drawable) const;
    void storeMetaData(const KyFotoMetaData &metaData) const;

private:
    QSharedDataPointer<KyFotoRetrieverImpl> d;
};
