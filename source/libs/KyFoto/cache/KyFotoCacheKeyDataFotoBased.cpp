#include "KyFotoCacheKeyDataFotoBased.h"

KyFotoCacheKeyDataFotoBased::KyFotoCacheKeyDataFotoBased(const KyFoto &foto, const KyFotoCacheSizeDescription &size)
    : m_foto(foto)
    , m_size(size)
{
}

KyFotoCacheKeyDataFotoBased::~KyFotoCacheKeyDataFotoBased() = default;

KyFotoCacheKeyData *KyFotoCacheKeyDataFotoBased::clone() const
{
    return new KyFotoCacheKeyDataFotoBased(m_foto, m_size);
}

bool KyFotoCacheKeyDataFotoBased::equals(const KyFotoCacheKeyData &other) const
{
    const auto *fotoBased = dynamic_cast<const KyFotoCacheKeyDataFotoBased *>(&other);
    return fotoBased && fotoBased->m_foto == m_foto && fotoBased->m_size.width() == m_size.width()
           && fotoBased->m_size.height() == m_size.height();
}

unsigned int KyFotoCacheKeyDataFotoBased::hash() const
{
    return m_foto.hash() ^ static_cast<unsigned int>(m_size.width());
}
