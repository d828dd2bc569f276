#pragma once

#include "KyFoto.h"
#include "kymodel_export.h"

#include <QRect>
#include <QSize>

// One photo-quality check: the photo, the part of it that is visible (in
// pixels) and how large that part is printed (in tenths of a millimetre).
// Areas without a photo answer the key of a null photo.
class KYMODEL_EXPORT KyQualityCheckerKey
{
public:
    KyQualityCheckerKey() = default;
    KyQualityCheckerKey(const KyFoto &foto, const QRect &visibleRectInPixel, const QSize &visibleSizeInTenthOfMM);

    KyFoto foto() const { return m_foto; }
    QRect visibleRectInPixel() const { return m_visibleRectInPixel; }
    QSize visibleSizeInTenthOfMM() const { return m_visibleSizeInTenthOfMM; }
    // A key worth a check: a real photo with a visible part of some size.
    bool isValid() const;

    bool operator==(const KyQualityCheckerKey &other) const;
    bool operator!=(const KyQualityCheckerKey &other) const { return !operator==(other); }

private:
    KyFoto m_foto;
    QRect m_visibleRectInPixel;
    QSize m_visibleSizeInTenthOfMM;
};
