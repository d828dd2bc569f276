#pragma once

#include "KySharedRecord.h"
#include "kyproductbase_export.h"

#include <QPoint>
#include <QSize>

class KyMarginsImpl;

// The four margins around an area, such as the bleed around a page that
// production cuts off. Lengths are in the unit of the sizes they accompany.
class KYPRODUCTBASE_EXPORT KyMargins
{
public:
    KyMargins();
    // top and bottom take the first value, left and right the second.
    KyMargins(int topBottom, int leftRight);
    KyMargins(int top, int bottom, int left, int right);
    KyMargins(const KyMargins &other);
    KyMargins(KyMargins &&other) noexcept;
    KyMargins &operator=(const KyMargins &other);
    KyMargins &operator=(KyMargins &&other) noexcept;
    ~KyMargins();

    void swap(KyMargins &other) noexcept { d.swap(other.d); }

    int top() const;
    int bottom() const;
    int left() const;
    int right() const;

    QPoint topLeft() const;
    // (right, bottom): the extents beyond the far corner, not a corner position.
    QPoint bottomRight() const;
    // What the margins add to an area: (left + right, top + bottom).
    QSize totalMarginWH() const;
    bool allNull() const;

    bool operator==(const KyMargins &other) const;
    bool operator!=(const KyMargins &other) const { return !operator==(other); }

private:
    KySharedRecord<KyMarginsImpl> d;
};

Q_DECLARE_SHARED(KyMargins)
