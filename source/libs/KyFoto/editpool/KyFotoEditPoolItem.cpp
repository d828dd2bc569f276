#include "KyFotoEditPoolItem.h"

#include "KyFotoAccess.h"

KyFotoEditPoolItem::KyFotoEditPoolItem(const KyFoto &foto, const QUrl &sourceLocation)
    : m_foto(foto)
    , m_sourceLocation(sourceLocation)
{
}

KyFotoEditPoolItem::~KyFotoEditPoolItem() = default;

bool KyFotoEditPoolItem::isValid() const
{
    return m_foto.isValid() && !m_sourceLocation.isEmpty();
}

bool KyFotoEditPoolItem::isEditable() const
{
    return !KyFotoAccess::isVideo(m_foto) && !KyFotoAccess::isVideoFrame(m_foto);
}

KyFotoEditPoolItem KyFotoEditPoolItem::createModifiedVersion(const KyFoto &edited) const
{
    return KyFotoEditPoolItem(edited, m_sourceLocation);
}

bool KyFotoEditPoolItem::operator==(const KyFotoEditPoolItem &other) const
{
    return m_foto == other.m_foto && m_sourceLocation == other.m_sourceLocation;
}
