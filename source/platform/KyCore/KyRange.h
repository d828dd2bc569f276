#pragma once

#include "kycore_export.h"

#include <QDate>
#include <QDateTime>

#include <utility>

// A minimum and a maximum of an ordered value type, both ends included.
//
// Nothing keeps minimum <= maximum: a reversed range is simply not valid, and
// some derived ranges give reversed ends a meaning of their own (a longitude
// range across the date line). The operations that derived ranges refine are
// virtual, and the template's other operations call them through the virtual
// slot, so an override takes effect inside expandTo(range), contains(range),
// intersects and operator<.
//
// T needs a default value, the six comparisons and, for center(), addition
// and division by a double. QDate and QDateTime have neither; their centre is
// specialised below.
template <typename T>
class KyRange
{
public:
    KyRange() = default;
    KyRange(const T &minimum, const T &maximum)
        : m_minimum(minimum)
        , m_maximum(maximum)
    {
    }
    KyRange(const KyRange &) = default;
    KyRange(KyRange &&) = default;
    KyRange &operator=(const KyRange &) = default;
    KyRange &operator=(KyRange &&) = default;
    virtual ~KyRange() = default;

    T minimum() const { return m_minimum; }
    T maximum() const { return m_maximum; }
    void setMinimum(const T &minimum) { m_minimum = minimum; }
    void setMaximum(const T &maximum) { m_maximum = maximum; }

    virtual bool operator==(const KyRange &other) const
    {
        return m_minimum == other.m_minimum && m_maximum == other.m_maximum;
    }
    virtual bool operator!=(const KyRange &other) const
    {
        return m_minimum != other.m_minimum || m_maximum != other.m_maximum;
    }

    // Valid ranges sort before invalid ones; two invalid ranges are unordered.
    virtual bool operator<(const KyRange &other) const
    {
        if (!isValid() || !other.isValid())
            return isValid();
        if (m_minimum == other.m_minimum)
            return m_maximum < other.m_maximum;
        return m_minimum < other.m_minimum;
    }

    // A null range takes the value as both ends; otherwise the nearer end
    // moves out to it.
    virtual void expandTo(const T &value)
    {
        if (isNull()) {
            m_minimum = value;
            m_maximum = value;
        } else if (value > m_maximum) {
            m_maximum = value;
        } else if (value < m_minimum) {
            m_minimum = value;
        }
    }

    void expandTo(const KyRange &other)
    {
        if (!other.isValid())
            return;
        expandTo(other.m_minimum);
        expandTo(other.m_maximum);
    }

    virtual T center() const { return static_cast<T>((m_minimum + m_maximum) / 2.0); }

    virtual bool isValid() const { return m_maximum >= m_minimum; }

    virtual bool contains(const KyRange &other) const
    {
        return contains(other.m_minimum) && contains(other.m_maximum);
    }

    virtual bool contains(const T &value) const { return m_minimum <= value && m_maximum >= value; }

    virtual bool intersects(const KyRange &other) const
    {
        return contains(other.m_minimum) || contains(other.m_maximum) || other.contains(m_minimum)
            || other.contains(m_maximum);
    }

    bool isNull() const { return m_minimum == T() && m_maximum == T(); }

    bool hasExtension() const { return m_maximum > m_minimum; }

    // For ranges that tile a line: each value belongs to exactly one tile.
    bool containsTopOpen(const T &value) const { return m_minimum <= value && value < m_maximum; }

    KyRange intersection(const KyRange &other) const
    {
        const T low = m_minimum < other.m_minimum ? other.m_minimum : m_minimum;
        const T high = m_maximum < other.m_maximum ? m_maximum : other.m_maximum;
        if (low <= high)
            return KyRange(low, high);
        return KyRange();
    }

    // The copy is a plain KyRange, so it expands by this template's rules even
    // when called on a derived range.
    KyRange expandedTo(const T &value) const
    {
        KyRange copy(m_minimum, m_maximum);
        copy.expandTo(value);
        return copy;
    }

    KyRange expandedTo(const KyRange &other) const
    {
        KyRange copy(m_minimum, m_maximum);
        copy.expandTo(other);
        return copy;
    }

    T bound(const T &value) const
    {
        const T upper = m_maximum < value ? m_maximum : value;
        return m_minimum < upper ? upper : m_minimum;
    }

    KyRange inverted() const { return KyRange(m_maximum, m_minimum); }

    void normalize()
    {
        if (m_minimum > m_maximum)
            std::swap(m_minimum, m_maximum);
    }

    KyRange normalized() const
    {
        KyRange copy(m_minimum, m_maximum);
        copy.normalize();
        return copy;
    }

protected:
    T m_minimum = T();
    T m_maximum = T();
};

// Dates have no sum; their centre is the day (or instant) halfway between the
// ends, rounded towards the minimum.
template <>
KYCORE_EXPORT QDate KyRange<QDate>::center() const;
template <>
KYCORE_EXPORT QDateTime KyRange<QDateTime>::center() const;

using KyRealRange = KyRange<double>;
