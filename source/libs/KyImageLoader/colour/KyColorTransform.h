#pragma once

#include <QByteArray>

class QImage;

// One lcms transform from a source profile into sRGB over 8-bit BGRA rows
// (QImage's RGB32 and ARGB32), safe to apply from several threads at once.
class KyColorTransform
{
public:
    // Null (isValid false) when the profile cannot be used.
    explicit KyColorTransform(const QByteArray &profile);
    ~KyColorTransform();
    KyColorTransform(const KyColorTransform &) = delete;
    KyColorTransform &operator=(const KyColorTransform &) = delete;

    bool isValid() const { return m_transform != nullptr; }
    bool isCmyk() const { return m_cmyk; }

    // Converts rows [first, end) of source into the same rows of target
    // (same size, RGB32 or ARGB32); alpha is kept.
    void apply(const QImage &source, QImage &target, int first, int end) const;

private:
    void *m_transform = nullptr;
    bool m_cmyk = false;
};
