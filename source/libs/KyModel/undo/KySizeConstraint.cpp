#include "KySizeConstraint.h"

#include <cmath>
#include <limits>

namespace {

bool sizeConstraintIsFinite(const QSizeF &size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height());
}

// The factor that brings length to limit; an axis of no length cannot be
// scaled and takes no part.
qreal sizeConstraintFactor(qreal length, qreal limit, qreal noPart)
{
    return length > 0 ? limit / length : noPart;
}

// Qt's fuzzy comparison, which also holds for two zeros.
bool sizeConstraintFuzzyEqual(qreal a, qreal b)
{
    return a == b || std::abs(a - b) * 1e12 <= qMin(std::abs(a), std::abs(b));
}

} // namespace

KySizeConstraint::KySizeConstraint(const QSizeF &minimum, const QSizeF &maximum)
    : m_minimum(minimum)
    , m_maximum(maximum)
{
}

QSizeF KySizeConstraint::constrain(const QSizeF &size) const
{
    if (!m_minimum.isValid() || !m_maximum.isValid() || !sizeConstraintIsFinite(size)
        || !sizeConstraintIsFinite(m_minimum) || !sizeConstraintIsFinite(m_maximum))
        return size;
    const qreal none = std::numeric_limits<qreal>::infinity();
    if (size.width() > m_maximum.width() || size.height() > m_maximum.height()) {
        const qreal factor = qMin(sizeConstraintFactor(size.width(), m_maximum.width(), none),
                                  sizeConstraintFactor(size.height(), m_maximum.height(), none));
        return size * factor;
    }
    if (size.width() < m_minimum.width() || size.height() < m_minimum.height()) {
        const qreal factor = qMax(sizeConstraintFactor(size.width(), m_minimum.width(), 0),
                                  sizeConstraintFactor(size.height(), m_minimum.height(), 0));
        // A size of no extent at all cannot be scaled up.
        return factor > 0 ? size * factor : size;
    }
    return size;
}

bool KySizeConstraint::isValidSize(const QSizeF &size) const
{
    const QSizeF constrained = constrain(size);
    return sizeConstraintFuzzyEqual(constrained.width(), size.width())
        && sizeConstraintFuzzyEqual(constrained.height(), size.height());
}
