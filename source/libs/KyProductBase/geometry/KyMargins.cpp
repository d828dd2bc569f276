#include "KyMargins.h"

#include <QSharedData>

// Never changed after construction, so copies share it for good.
class KyMarginsImpl : public QSharedData
{
public:
    KyMarginsImpl() = default;
    KyMarginsImpl(int top, int bottom, int left, int right)
        : m_top(top)
        , m_bottom(bottom)
        , m_left(left)
        , m_right(right)
    {
    }
    KyMarginsImpl(const KyMarginsImpl &other) = default;

    int top() const { return m_top; }
    int bottom() const { return m_bottom; }
    int left() const { return m_left; }
    int right() const { return m_right; }

    QPoint topLeft() const { return QPoint(m_left, m_top); }
    QPoint bottomRight() const { return QPoint(m_right, m_bottom); }
    QSize totalMarginWH() const { return QSize(m_left + m_right, m_top + m_bottom); }
    bool allNull() const { return m_top == 0 && m_bottom == 0 && m_left == 0 && m_right == 0; }

    bool operator==(const KyMarginsImpl &other) const
    {
        return m_top == other.m_top && m_bottom == other.m_bottom && m_left == other.m_left
            && m_right == other.m_right;
    }

private:
    int m_top = 0;
    int m_bottom = 0;
    int m_left = 0;
    int m_right = 0;
};

KyMargins::KyMargins()
    : d(new KyMarginsImpl)
{
}

KyMargins::KyMargins(int topBottom, int leftRight)
    : d(new KyMarginsImpl(topBottom, topBottom, leftRight, leftRight))
{
}

KyMargins::KyMargins(int top, int bottom, int left, int right)
    : d(new KyMarginsImpl(top, bottom, left, right))
{
}

KyMargins::KyMargins(const KyMargins &other) = default;
KyMargins::KyMargins(KyMargins &&other) noexcept = default;
KyMargins &KyMargins::operator=(const KyMargins &other) = default;
KyMargins &KyMargins::operator=(KyMargins &&other) noexcept = default;
KyMargins::~KyMargins() = default;

int KyMargins::top() const
{
    return d->top();
}

int KyMargins::bottom() const
{
    return d->bottom();
}

int KyMargins::left() const
{
    return d->left();
}

int KyMargins::right() const
{
    return d->right();
}

QPoint KyMargins::topLeft() const
{
    return d->topLeft();
}

QPoint KyMargins::bottomRight() const
{
    return d->bottomRight();
}

QSize KyMargins::totalMarginWH() const
{
    return d->totalMarginWH();
}

bool KyMargins::allNull() const
{
    return d->allNull();
}

bool KyMargins::operator==(const KyMargins &other) const
{
    return d == other.d || *d == *other.d;
}
