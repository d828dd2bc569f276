#pragma once

#include "kyproductproperties_export.h"

// The tilt of the source page is passed on to the target page, multiplied by
// the factor (1 keeps the angle, -1 inverts it).
class KYPRODUCTPROPERTIES_EXPORT KyPageTiltRedirect
{
public:
    KyPageTiltRedirect() = default;
    KyPageTiltRedirect(int sourcePageNr, int targetPageNr, int angleInvert);

    int sourcePageNr() const { return m_sourcePageNr; }
    int targetPageNr() const { return m_targetPageNr; }
    int angleInvert() const { return m_angleInvert; }

    bool operator==(const KyPageTiltRedirect &other) const;
    bool operator!=(const KyPageTiltRedirect &other) const { return !operator==(other); }

private:
    int m_sourcePageNr = 0;
    int m_targetPageNr = 0;
    int m_angleInvert = 0;
};
