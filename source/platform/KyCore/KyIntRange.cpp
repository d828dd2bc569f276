#include "KyIntRange.h"

#include <QImage>

KyIntRange::KyIntRange(int minimum, int maximum)
    : KyRange<int>(minimum, maximum)
{
}

KyIntRange::KyIntRange(const KyRange<int> &range)
    : KyRange<int>(range.minimum(), range.maximum())
{
}

qint64 KyIntRange::countElements() const
{
    if (!isValid())
        return 0;
    return qint64(m_maximum) - qint64(m_minimum) + 1;
}

KyIntRange::const_iterator KyIntRange::begin() const
{
    return const_iterator(m_minimum);
}

KyIntRange::const_iterator KyIntRange::end() const
{
    return const_iterator(qint64(m_minimum) + countElements());
}

KyIntRange KyIntRange::rowsOfImage(const QImage &image)
{
    return KyIntRange(0, image.height() - 1);
}

KyIntRange KyIntRange::columnsOfImage(const QImage &image)
{
    return KyIntRange(0, image.width() - 1);
}

QList<KyIntRange> KyIntRange::splitEvenlyForCpuCores(int cores) const
{
    QList<KyIntRange> pieces;
    const qint64 count = countElements();
    if (count == 0)
        return pieces;
    // idealThreadCount() answers -1 when it cannot tell.
    const qint64 pieceCount = qMin<qint64>(qMax(cores, 1), count);
    const qint64 smallSize = count / pieceCount;
    const qint64 largerPieces = count % pieceCount;
    pieces.reserve(int(pieceCount));
    qint64 start = m_minimum;
    for (qint64 i = 0; i < pieceCount; ++i) {
        const qint64 size = smallSize + (i < largerPieces ? 1 : 0);
        pieces << KyIntRange(int(start), int(start + size - 1));
        start += size;
    }
    return pieces;
}

KyIntRange KyIntRange::stretched(int factor) const
{
    return KyIntRange(m_minimum * factor, m_maximum * factor);
}

KyIntRange KyIntRange::shifted(int offset) const
{
    return KyIntRange(m_minimum + offset, m_maximum + offset);
}
