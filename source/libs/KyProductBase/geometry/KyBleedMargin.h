#pragma once

#include "kyproductbase_export.h"

// One horizontal and one vertical bleed margin, for callers that need no
// four-sided margins.
class KYPRODUCTBASE_EXPORT KyBleedMargin
{
public:
    KyBleedMargin() = default;
    KyBleedMargin(int horizontal, int vertical);
    KyBleedMargin(const KyBleedMargin &) = default;
    KyBleedMargin(KyBleedMargin &&) = default;
    KyBleedMargin &operator=(const KyBleedMargin &) = default;
    KyBleedMargin &operator=(KyBleedMargin &&) = default;
    virtual ~KyBleedMargin();

    int horizontal() const { return m_horizontal; }
    int vertical() const { return m_vertical; }
    bool isNull() const { return m_horizontal == 0 && m_vertical == 0; }

    bool operator==(const KyBleedMargin &other) const;
    bool operator!=(const KyBleedMargin &other) const { return !operator==(other); }

private:
    int m_horizontal = 0;
    int m_vertical = 0;
};
