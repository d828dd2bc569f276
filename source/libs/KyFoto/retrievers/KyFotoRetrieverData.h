#pragma once

#include "KyCachingOption.h"
#include "KyFetchDrawableResult.h"
#include "kyfoto_export.h"

class KyFoto;
class QSize;

// What a retriever read of one photo for one request. The caching option
// tells how the data may load (the drawable cache passes its request's).
class KYFOTO_EXPORT KyFotoRetrieverData
{
public:
    KyFotoRetrieverData() = default;
    KyFotoRetrieverData(const KyFotoRetrieverData &) = delete;
    KyFotoRetrieverData &operator=(const KyFotoRetrieverData &) = delete;
    virtual ~KyFotoRetrieverData();

    // The picture fitted into the size (-1 x -1: the photo's own resolution)
    // with what it says about the photo's health.
    virtual KyFetchDrawableResult drawable(const QSize &size) = 0;
    virtual KyFoto foto() const = 0;

    void setCachingOption(const KyCachingOption &option) { m_cachingOption = option; }

protected:
    KyCachingOption cachingOption() const { return m_cachingOption; }

private:
    KyCachingOption m_cachingOption;
};
