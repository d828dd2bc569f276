#include "KyQualityCheckerKey.h"

KyQualityCheckerKey::KyQualityCheckerKey(const KyFoto &foto, const QRect &visibleRectInPixel,
                                         const QSize &visibleSizeInTenthOfMM)
    : m_foto(foto)
    , m_visibleRectInPixel(visibleRectInPixel)
    , m_visibleSizeInTenthOfMM(visibleSizeInTenthOfMM)
{
}

bool KyQualityCheckerKey::isValid() const
{
    return m_foto.isValid() && !m_visibleRectInPixel.isEmpty() && m_visibleSizeInTenthOfMM.isValid()
        && !m_visibleSizeInTenthOfMM.isEmpty();
}

bool KyQualityCheckerKey::operator==(const KyQualityCheckerKey &other) const
{
    return m_foto == other.m_foto && m_visibleRectInPixel == other.m_visibleRectInPixel
        && m_visibleSizeInTenthOfMM == other.m_visibleSizeInTenthOfMM;
}
