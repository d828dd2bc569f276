#pragma once

#include "kymodel_export.h"

#include <QSizeF>

// The least and greatest size an area may be given while it is resized.
// Sizes are brought into range by scaling, so their proportions stay.
class KYMODEL_EXPORT KySizeConstraint
{
public:
    // Two invalid sizes: nothing is constrained.
    KySizeConstraint() = default;
    KySizeConstraint(const QSizeF &minimum, const QSizeF &maximum);

    QSizeF minimum() const { return m_minimum; }
    QSizeF maximum() const { return m_maximum; }

    // Only with both sizes valid: a size wider or higher than the maximum is
    // scaled down into it; otherwise one narrower or lower than the minimum is
    // scaled up until it covers it. Anything else, a size that is not finite
    // among it, comes back unchanged.
    QSizeF constrain(const QSizeF &size) const;
    // Constraining leaves the size as it is, by fuzzy comparison.
    bool isValidSize(const QSizeF &size) const;

private:
    QSizeF m_minimum = QSizeF(-1, -1);
    QSizeF m_maximum = QSizeF(-1, -1);
};
