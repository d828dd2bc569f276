#include "KyVideoFrameIndex.h"

#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <limits>

namespace {

const QString &frameQueryItem()
{
    static const QString name = QStringLiteral("frame");
    return name;
}

// Frame numbers are ints; the arithmetic works in 64 bits and clamps, so an
// overflow cannot wrap a large frame number into a small valid one.
int clampedFrame(qint64 value)
{
    if (value < 0)
        return -1;
    return value > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(value);
}

// The compound operators keep negative numbers, but must not overflow either.
int saturatedFrame(qint64 value)
{
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return value > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(value);
}

} // namespace

KyVideoFrameIndex::KyVideoFrameIndex(int frame)
    : m_frame(frame < 0 ? -1 : frame)
{
}

KyVideoFrameIndex::~KyVideoFrameIndex() = default;

KyVideoFrameIndex KyVideoFrameIndex::operator+(const KyVideoFrameIndex &other) const
{
    return KyVideoFrameIndex(clampedFrame(qint64(m_frame) + other.m_frame));
}

KyVideoFrameIndex KyVideoFrameIndex::operator-(const KyVideoFrameIndex &other) const
{
    return KyVideoFrameIndex(clampedFrame(qint64(m_frame) - other.m_frame));
}

KyVideoFrameIndex KyVideoFrameIndex::operator-() const
{
    return KyVideoFrameIndex(clampedFrame(-qint64(m_frame)));
}

KyVideoFrameIndex KyVideoFrameIndex::operator*(int factor) const
{
    return KyVideoFrameIndex(clampedFrame(qint64(m_frame) * factor));
}

KyVideoFrameIndex KyVideoFrameIndex::operator/(int divisor) const
{
    if (divisor == 0)
        return KyVideoFrameIndex();
    return KyVideoFrameIndex(clampedFrame(qint64(m_frame) / divisor));
}

KyVideoFrameIndex KyVideoFrameIndex::operator%(int divisor) const
{
    if (divisor == 0)
        return KyVideoFrameIndex();
    return KyVideoFrameIndex(clampedFrame(qint64(m_frame) % divisor));
}

double KyVideoFrameIndex::operator/(const KyVideoFrameIndex &divisor) const
{
    if (divisor.m_frame == 0)
        return 0.0;
    return double(qint64(m_frame) / divisor.m_frame);
}

KyVideoFrameIndex &KyVideoFrameIndex::operator+=(const KyVideoFrameIndex &other)
{
    m_frame = saturatedFrame(qint64(m_frame) + other.m_frame);
    return *this;
}

KyVideoFrameIndex &KyVideoFrameIndex::operator+=(int frames)
{
    m_frame = saturatedFrame(qint64(m_frame) + frames);
    return *this;
}

KyVideoFrameIndex &KyVideoFrameIndex::operator-=(const KyVideoFrameIndex &other)
{
    m_frame = saturatedFrame(qint64(m_frame) - other.m_frame);
    return *this;
}

KyVideoFrameIndex &KyVideoFrameIndex::operator*=(int factor)
{
    m_frame = saturatedFrame(qint64(m_frame) * factor);
    return *this;
}

KyVideoFrameIndex &KyVideoFrameIndex::operator/=(int divisor)
{
    if (divisor != 0)
        m_frame = saturatedFrame(qint64(m_frame) / divisor);
    return *this;
}

KyVideoFrameIndex &KyVideoFrameIndex::operator%=(int divisor)
{
    if (divisor != 0)
        m_frame = int(qint64(m_frame) % divisor);
    return *this;
}

KyVideoFrameIndex &KyVideoFrameIndex::operator++()
{
    m_frame = saturatedFrame(qint64(m_frame) + 1);
    return *this;
}

KyVideoFrameIndex KyVideoFrameIndex::operator++(int)
{
    KyVideoFrameIndex old(*this);
    ++*this;
    return old;
}

KyVideoFrameIndex &KyVideoFrameIndex::operator--()
{
    m_frame = saturatedFrame(qint64(m_frame) - 1);
    return *this;
}

KyVideoFrameIndex KyVideoFrameIndex::operator--(int)
{
    KyVideoFrameIndex old(*this);
    --*this;
    return old;
}

void KyVideoFrameIndex::addToFilename(QString &fileName) const
{
    if (isValid())
        fileName += QLatin1Char('-') + QString::number(m_frame);
}

void KyVideoFrameIndex::addToUrl(QUrl &url) const
{
    if (!isValid())
        return;
    QUrlQuery query(url);
    query.addQueryItem(frameQueryItem(), QString::number(m_frame));
    url.setQuery(query);
}

KyVideoFrameIndex KyVideoFrameIndex::extractFromUrl(const QUrl &url)
{
    const QString text = QUrlQuery(url).queryItemValue(frameQueryItem());
    if (text.isEmpty())
        return KyVideoFrameIndex();
    bool ok = false;
    const int frame = text.toInt(&ok);
    return ok ? KyVideoFrameIndex(frame) : KyVideoFrameIndex();
}

uint qHash(const KyVideoFrameIndex &index, uint seed) noexcept
{
    return qHash(index.frame()) ^ seed;
}
