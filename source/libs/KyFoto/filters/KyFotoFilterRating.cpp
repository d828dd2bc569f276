#include "KyFotoFilterRating.h"

#include "KyFotoAccess.h"
#include "KyFotoMetaData.h"

KyFotoFilterRating::KyFotoFilterRating(int minRating)
    : KyFotoFilterAbstract(FOTO_FILTER_TYPE_RATING)
    , m_minRating(minRating)
{
}

bool KyFotoFilterRating::isFotoValid(const KyFoto &foto) const
{
    // No minimum means every photo, and costs no reading of metadata.
    if (m_minRating <= 0)
        return true;
    const KyFotoMetaData metaData = KyFotoAccess::metaData(foto, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false);
    const int adobe = metaData.adobeRating();
    if (adobe != 0)
        return adobe >= m_minRating;
    return metaData.vemoRating() >= m_minRating;
}

KyFotoFilterAbstract *KyFotoFilterRating::clone() const
{
    return new KyFotoFilterRating(*this);
}

int KyFotoFilterRating::minRating() const
{
    return m_minRating;
}
