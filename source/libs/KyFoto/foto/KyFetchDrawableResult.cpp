#include "KyFetchDrawableResult.h"

KyFetchDrawableResult::KyFetchDrawableResult(const KyDrawable &drawable)
    : m_drawable(drawable)
    , m_health(drawable.isNull() ? FOTO_HEALTH_BROKEN : FOTO_HEALTH_HEALTHY)
{
}

KyFetchDrawableResult::KyFetchDrawableResult(const KyDrawable &drawable, KyFotoHealth health)
    : m_drawable(drawable)
    , m_health(health)
{
}

KyFetchDrawableResult::~KyFetchDrawableResult() = default;

void KyFetchDrawableResult::optimizeForDrawing()
{
    m_drawable.optimizeForDrawing();
}

KyFetchDrawableResult KyFetchDrawableResult::temporarilyUnavailable()
{
    return KyFetchDrawableResult(KyDrawable(), FOTO_HEALTH_TEMPORARILY_UNAVAILABLE);
}
