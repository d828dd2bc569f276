#include "KyPortraitAndLandscapeCount.h"

#include <QDebug>
#include <QString>

#include <cstdlib>
#include <limits>

KyPortraitAndLandscapeCount::KyPortraitAndLandscapeCount(int portraitCount, int landscapeCount)
    : m_portraitCount(portraitCount)
    , m_landscapeCount(landscapeCount)
{
}

KyPortraitAndLandscapeCount::~KyPortraitAndLandscapeCount() = default;

KyPortraitAndLandscapeCount KyPortraitAndLandscapeCount::createBadCount()
{
    return KyPortraitAndLandscapeCount(std::numeric_limits<int>::min(), std::numeric_limits<int>::min());
}

int KyPortraitAndLandscapeCount::diffPortrait(const KyPortraitAndLandscapeCount &other) const
{
    return m_portraitCount - other.m_portraitCount;
}

int KyPortraitAndLandscapeCount::diffLandscape(const KyPortraitAndLandscapeCount &other) const
{
    return m_landscapeCount - other.m_landscapeCount;
}

int KyPortraitAndLandscapeCount::diffTotal(const KyPortraitAndLandscapeCount &other) const
{
    return totalCount() - other.totalCount();
}

int KyPortraitAndLandscapeCount::metricDistance(const KyPortraitAndLandscapeCount &other) const
{
    // The fields of a bad count reach the lowest int: in int the differences
    // would overflow and a bad template could look like the best one.
    const long long dP = static_cast<long long>(m_portraitCount) - other.m_portraitCount;
    const long long dL = static_cast<long long>(m_landscapeCount) - other.m_landscapeCount;
    const long long distance = std::llabs(dL) + std::llabs(dP) + 100LL * std::llabs(dL + dP);
    return distance > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(distance);
}

KyPortraitAndLandscapeCount KyPortraitAndLandscapeCount::operator+(const KyPortraitAndLandscapeCount &other) const
{
    return KyPortraitAndLandscapeCount(m_portraitCount + other.m_portraitCount,
                                       m_landscapeCount + other.m_landscapeCount);
}

KyPortraitAndLandscapeCount KyPortraitAndLandscapeCount::operator-(const KyPortraitAndLandscapeCount &other) const
{
    return KyPortraitAndLandscapeCount(m_portraitCount - other.m_portraitCount,
                                       m_landscapeCount - other.m_landscapeCount);
}

KyPortraitAndLandscapeCount KyPortraitAndLandscapeCount::operator*(int factor) const
{
    return KyPortraitAndLandscapeCount(m_portraitCount * factor, m_landscapeCount * factor);
}

bool KyPortraitAndLandscapeCount::operator==(const KyPortraitAndLandscapeCount &other) const
{
    return m_portraitCount == other.m_portraitCount && m_landscapeCount == other.m_landscapeCount;
}

QDebug operator<<(QDebug stream, const KyPortraitAndLandscapeCount &count)
{
    QDebugStateSaver saver(stream);
    stream.noquote().nospace()
        << QStringLiteral("(LS / P): (%1 / %2)").arg(count.landscapeCount()).arg(count.portraitCount());
    return stream;
}
