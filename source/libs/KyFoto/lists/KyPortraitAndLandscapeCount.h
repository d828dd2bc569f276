#pragma once

#include "kyfoto_export.h"

class QDebug;

// How many upright and how many wide items a set holds: the photos of a page
// or the photo areas of a template. The automatic layout picks the template
// whose count lies nearest to the photos' count.
class KYFOTO_EXPORT KyPortraitAndLandscapeCount
{
public:
    KyPortraitAndLandscapeCount(int portraitCount = 0, int landscapeCount = 0);
    KyPortraitAndLandscapeCount(const KyPortraitAndLandscapeCount &) = default;
    KyPortraitAndLandscapeCount(KyPortraitAndLandscapeCount &&) noexcept = default;
    KyPortraitAndLandscapeCount &operator=(const KyPortraitAndLandscapeCount &) = default;
    KyPortraitAndLandscapeCount &operator=(KyPortraitAndLandscapeCount &&) noexcept = default;
    virtual ~KyPortraitAndLandscapeCount();

    // Marks a count that could not be made; equal only to another bad count.
    static KyPortraitAndLandscapeCount createBadCount();

    int portraitCount() const { return m_portraitCount; }
    void setPortraitCount(int count) { m_portraitCount = count; }
    int landscapeCount() const { return m_landscapeCount; }
    void setLandscapeCount(int count) { m_landscapeCount = count; }
    void addPortrait(int amount) { m_portraitCount += amount; }
    void addLandscape(int amount) { m_landscapeCount += amount; }

    int totalCount() const { return m_portraitCount + m_landscapeCount; }
    int diffPortrait(const KyPortraitAndLandscapeCount &other) const;
    int diffLandscape(const KyPortraitAndLandscapeCount &other) const;
    int diffTotal(const KyPortraitAndLandscapeCount &other) const;
    // Also true when both counts are equal.
    bool hasLessPortraitThanLandscape() const { return m_portraitCount <= m_landscapeCount; }

    // A different number of items weighs a hundred times more than items that
    // changed orientation. Counted wide enough for a bad count, and capped at
    // the largest int, so that a bad count is the farthest of all.
    int metricDistance(const KyPortraitAndLandscapeCount &other) const;

    KyPortraitAndLandscapeCount operator+(const KyPortraitAndLandscapeCount &other) const;
    KyPortraitAndLandscapeCount operator-(const KyPortraitAndLandscapeCount &other) const;
    KyPortraitAndLandscapeCount operator*(int factor) const;
    bool operator==(const KyPortraitAndLandscapeCount &other) const;
    bool operator!=(const KyPortraitAndLandscapeCount &other) const { return !(*this == other); }

private:
    int m_portraitCount = 0;
    int m_landscapeCount = 0;
};

// "(LS / P): (landscape / portrait)"
KYFOTO_EXPORT QDebug operator<<(QDebug stream, const KyPortraitAndLandscapeCount &count);
