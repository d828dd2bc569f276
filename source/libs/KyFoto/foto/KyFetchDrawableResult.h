#pragma once

#include "KyDrawable.h"
#include "KyFotoHealth.h"
#include "kyfoto_export.h"

// A decoded drawable together with what it says about the photo's health.
class KYFOTO_EXPORT KyFetchDrawableResult
{
public:
    // Broken when the drawable is null, else healthy.
    explicit KyFetchDrawableResult(const KyDrawable &drawable);
    KyFetchDrawableResult(const KyDrawable &drawable, KyFotoHealth health);
    KyFetchDrawableResult(const KyFetchDrawableResult &) = default;
    KyFetchDrawableResult(KyFetchDrawableResult &&) noexcept = default;
    KyFetchDrawableResult &operator=(const KyFetchDrawableResult &) = default;
    KyFetchDrawableResult &operator=(KyFetchDrawableResult &&) noexcept = default;
    virtual ~KyFetchDrawableResult();

    KyDrawable drawable() const { return m_drawable; }
    KyFotoHealth health() const { return m_health; }
    void optimizeForDrawing();

    static KyFetchDrawableResult temporarilyUnavailable();

private:
    KyDrawable m_drawable;
    KyFotoHealth m_health;
};
