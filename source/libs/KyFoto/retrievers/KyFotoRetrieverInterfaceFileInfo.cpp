#include "KyFotoRetrieverInterfaceFileInfo.h"

#include "KyFotoRetrieverDataFileInfo.h"
#include "KyDrawable.h"
#include "KyFotoMetaData.h"
#include "KyMediaLoader.h"
#include "KyMetaData.h"
#include "KyNativeMetaDataExiv2.h"

KyFotoRetrieverInterfaceFileInfo::KyFotoRetrieverInterfaceFileInfo(const KyMediaDescriptor &medium)
    : m_medium(medium)
{
}

KyFotoRetrieverInterfaceFileInfo::~KyFotoRetrieverInterfaceFileInfo() = default;

KyFotoRetrieverInterface *KyFotoRetrieverInterfaceFileInfo::clone() const
{
    return new KyFotoRetrieverInterfaceFileInfo(m_medium);
}

bool KyFotoRetrieverInterfaceFileInfo::operator==(const KyFotoRetrieverInterface &other) const
{
    const auto *file = dynamic_cast<const KyFotoRetrieverInterfaceFileInfo *>(&other);
    return file && file->m_medium == m_medium;
}

KyFotoRetrieverData *KyFotoRetrieverInterfaceFileInfo::retrieve(const QSize &) const
{
    return new KyFotoRetrieverDataFileInfo(m_medium);
}

void KyFotoRetrieverInterfaceFileInfo::storeDrawable(const KyDrawable &drawable) const
{
    if (!drawable.isNull())
        KyMediaLoader::instance()->save(m_medium, drawable);
}

void KyFotoRetrieverInterfaceFileInfo::storeMetaData(const KyFotoMetaData &metaData) const
{
    if (metaData.isValid())
        KyMediaLoader::instance()->save(m_medium, KyNativeMetaDataExiv2(metaData).metaData());
}
