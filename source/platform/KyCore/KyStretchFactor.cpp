#include "KyStretchFactor.h"

#include <QtGlobal>

#include <cmath>

namespace {

qreal undoStretch(qreal length, qreal factor)
{
    if (!(factor > 0) || !std::isfinite(factor))
        return length;
    return length / factor;
}

} // namespace

KyStretchFactor::KyStretchFactor(const QSizeF &factor)
    : m_x(factor.width())
    , m_y(factor.height())
{
}

KyStretchFactor::KyStretchFactor(qreal x, qreal y)
    : m_x(x)
    , m_y(y)
{
}

qreal KyStretchFactor::min() const
{
    return qMin(m_x, m_y);
}

KyStretchFactor KyStretchFactor::toPropotionalMin() const
{
    return KyStretchFactor(min(), min());
}

QSizeF KyStretchFactor::compress(const QSizeF &size) const
{
    return QSizeF(undoStretch(size.width(), m_x), undoStretch(size.height(), m_y));
}
