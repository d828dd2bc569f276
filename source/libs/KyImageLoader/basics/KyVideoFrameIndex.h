#pragma once

#include "kyimageloader_export.h"

#include <QtGlobal>

class QString;
class QUrl;

// A frame of a video, addressed by its number from 0; -1 names no frame.
// Constructors and the arithmetic that returns a new index keep every
// negative result at -1; the compound operators change the number as it is.
// Dividing by zero yields the invalid index (or 0 for the quotient of two
// indices) and leaves a compound operand unchanged.
class KYIMAGELOADER_EXPORT KyVideoFrameIndex
{
public:
    KyVideoFrameIndex() = default;
    KyVideoFrameIndex(int frame);
    KyVideoFrameIndex(const KyVideoFrameIndex &) = default;
    KyVideoFrameIndex(KyVideoFrameIndex &&) noexcept = default;
    KyVideoFrameIndex &operator=(const KyVideoFrameIndex &) = default;
    KyVideoFrameIndex &operator=(KyVideoFrameIndex &&) noexcept = default;
    virtual ~KyVideoFrameIndex();

    int frame() const { return m_frame; }
    bool isValid() const { return m_frame >= 0; }

    bool operator==(const KyVideoFrameIndex &other) const { return m_frame == other.m_frame; }
    bool operator!=(const KyVideoFrameIndex &other) const { return m_frame != other.m_frame; }
    bool operator<(const KyVideoFrameIndex &other) const { return m_frame < other.m_frame; }
    bool operator<=(const KyVideoFrameIndex &other) const { return m_frame <= other.m_frame; }
    bool operator>(const KyVideoFrameIndex &other) const { return m_frame > other.m_frame; }
    bool operator>=(const KyVideoFrameIndex &other) const { return m_frame >= other.m_frame; }

    KyVideoFrameIndex operator+(const KyVideoFrameIndex &other) const;
    KyVideoFrameIndex operator-(const KyVideoFrameIndex &other) const;
    KyVideoFrameIndex operator-() const;
    KyVideoFrameIndex operator*(int factor) const;
    KyVideoFrameIndex operator/(int divisor) const;
    KyVideoFrameIndex operator%(int divisor) const;
    // The truncated integer quotient of the two frame numbers.
    double operator/(const KyVideoFrameIndex &divisor) const;

    KyVideoFrameIndex &operator+=(const KyVideoFrameIndex &other);
    KyVideoFrameIndex &operator+=(int frames);
    KyVideoFrameIndex &operator-=(const KyVideoFrameIndex &other);
    KyVideoFrameIndex &operator*=(int factor);
    KyVideoFrameIndex &operator/=(int divisor);
    KyVideoFrameIndex &operator%=(int divisor);
    KyVideoFrameIndex &operator++();
    KyVideoFrameIndex operator++(int);
    KyVideoFrameIndex &operator--();
    KyVideoFrameIndex operator--(int);

    // "clip.mp4" becomes "clip.mp4-25" for frame 25; no frame, no change.
    void addToFilename(QString &fileName) const;
    // Adds the query item "frame" behind the existing ones.
    void addToUrl(QUrl &url) const;
    static KyVideoFrameIndex extractFromUrl(const QUrl &url);

private:
    int m_frame = -1;
};

KYIMAGELOADER_EXPORT uint qHash(const KyVideoFrameIndex &index, uint seed = 0) noexcept;
