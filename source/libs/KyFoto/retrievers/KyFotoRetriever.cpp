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

KyFotoRetrieverData *KyFotoRetriever::retrieve(const QSize &size) const
{
    return d.constData()->retrieverInterface().retrieve(size);
}

void KyFotoRetriever::storeDrawable(const KyDrawable &drawable) const
{
    d.constData()->retrieverInterface().storeDrawable(drawable);
}

void KyFotoRetriever::storeMetaData(const KyFotoMetaData &metaData) const
{
    d.constData()->retrieverInterface().storeMetaData(metaData);
}
