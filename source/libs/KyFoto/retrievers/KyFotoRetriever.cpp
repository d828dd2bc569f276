#include "KyFotoRetriever.h"

#include "KyFotoRetrieverImpl.h"
#include "KyFotoRetrieverInterface.h"

KyFotoRetriever::KyFotoRetriever(KyFotoRetrieverInterface *retrieverInterface)
    : d(new KyFotoRetrieverImpl(retrieverInterface))
{
}

KyFotoRetriever::KyFotoRetriever(const KyFotoRetriever &other) = default;
KyFotoRetriever::KyFotoRetriever(KyFotoRetriever &&other) noexcept = default;
KyFotoRetriever &KyFotoRetriever::operator=(const KyFotoRetriever &other) = default;
KyFotoRetriever &KyFotoRetriever::operator=(KyFotoRetriever &&other) noexcept = default;
KyFotoRetriever::~KyFotoRetriever() = default;

unsigned int KyFotoRetriever::hash() const
{
    return d.constData()->retrieverInterface().hash();
}

bool KyFotoRetriever::operator==(const KyFotoRetriever &other) const
{
    return d.constData() == other.d.constData() || *d.constData() == *other.d.constData();
}

KyFotoRetrieverData *KyFotoRetriever::retrieve(const QSize &size)
{
    d.detach();
    return d->retrieverInterface().retrieve(size);
}

KyFotoRetrieverMetaData *KyFotoRetriever::retrieveMetaData()
{
    d.detach();
    return d->retrieverInterface().retrieveMetaData();
}

void KyFotoRetriever::storeDrawable(const KyDrawable &drawable)
{
    d.detach();
    d->retrieverInterface().storeDrawable(drawable);
}

void KyFotoRetriever::storeMetaData(const KyFotoMetaData &metaData)
{
    d.detach();
    d->retrieverInterface().storeMetaData(metaData);
}
