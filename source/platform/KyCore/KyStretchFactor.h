#pragma once

#include "kycore_export.h"

#include <QSizeF>

// How much a layout is stretched along each axis, as the ratio of new to old
// length: (2, 1) doubles every width and keeps every height.
class KYCORE_EXPORT KyStretchFactor
{
public:
    // No stretch at all, (1, 1).
    KyStretchFactor() = default;
    explicit KyStretchFactor(const QSizeF &factor);
    KyStretchFactor(qreal x, qreal y);

    qreal x() const { return m_x; }
    qreal y() const { return m_y; }
    // The smaller of the two.
    qreal min() const;
    // Both axes stretched by the smaller factor, so proportions are kept.
    KyStretchFactor toPropotionalMin() const;
    // Undoes the stretch of a stretched size. An axis whose factor is not a
    // positive finite number cannot be undone and keeps its length.
    QSizeF compress(const QSizeF &size) const;

    bool operator==(const KyStretchFactor &other) const { return m_x == other.m_x && m_y == other.m_y; }
    bool operator!=(const KyStretchFactor &other) const { return !operator==(other); }

private:
    qreal m_x = 1;
    qreal m_y = 1;
};
