#pragma once

#include "KyRange.h"
#include "kycore_export.h"

#include <QList>
#include <QMetaType>
#include <QThread>

#include <iterator>

class QImage;

// A range of integer indices, both ends included; iterating it visits every
// index in ascending order (an invalid range visits none).
class KYCORE_EXPORT KyIntRange : public KyRange<int>
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = int;
        using difference_type = qint64;
        using pointer = const int *;
        using reference = int;

        explicit const_iterator(qint64 position)
            : m_position(position)
        {
        }
        int operator*() const { return int(m_position); }
        const_iterator &operator++()
        {
            ++m_position;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_position;
            return before;
        }
        bool operator==(const const_iterator &other) const { return m_position == other.m_position; }
        bool operator!=(const const_iterator &other) const { return m_position != other.m_position; }

    private:
        // Wider than int so that a range ending at the largest int still ends.
        qint64 m_position;
    };

    KyIntRange() = default;
    KyIntRange(int minimum, int maximum);
    // Implicit: normalized(), intersection() and friends hand back the base type.
    KyIntRange(const KyRange<int> &range);

    // Number of indices in the range; 0 for an invalid range.
    qint64 countElements() const;

    const_iterator begin() const;
    const_iterator end() const;

    // 0 to height - 1 and 0 to width - 1: the rows and columns of an image.
    static KyIntRange rowsOfImage(const QImage &image);
    static KyIntRange columnsOfImage(const QImage &image);

    // Consecutive sub-ranges that cover this range exactly once, one per core,
    // their sizes differing by at most one. A range with fewer indices than
    // cores gives one single-index range per index; an invalid range gives an
    // empty list. Never an empty sub-range.
    QList<KyIntRange> splitEvenlyForCpuCores(int cores = QThread::idealThreadCount()) const;

    // Both ends times the factor: the page range of a product made of that
    // many pieces of this range each.
    KyIntRange stretched(int factor) const;
    // Both ends moved by the offset.
    KyIntRange shifted(int offset) const;
};

Q_DECLARE_METATYPE(KyIntRange)
