#include "KyFotoRetrieverInterfaceFileInfo.h"

#include "KyFotoRetrieverDataFileInfo.h"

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
