#pragma once

#include "kyproductproperties_export.h"

#include <QColor>
#include <QDomElement>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

// A spiral (wire-loop) binding: the loops, their size and spacing, the image
// a loop is drawn from (one per colour variant) and an optional hook notch at
// the middle of the binding where no loops are drawn.
//
// The images are cached in the object, so one object must not be drawn from
// two threads at once. The descriptions hand out copies, and each renderer
// draws from its own.
class KYPRODUCTPROPERTIES_EXPORT KySpiralConfig
{
public:
    KySpiralConfig() = default;
    // The "spirals" element; a null element reads like one without attributes.
    explicit KySpiralConfig(const QDomElement &element);
    KySpiralConfig(const KySpiralConfig &) = default;
    KySpiralConfig(KySpiralConfig &&) noexcept = default;
    KySpiralConfig &operator=(const KySpiralConfig &) = default;
    KySpiralConfig &operator=(KySpiralConfig &&) noexcept = default;
    virtual ~KySpiralConfig();

    int spiralCount() const { return m_spiralCount; }
    int hookWidth() const { return m_hookWidth; }
    int hookHeight() const { return m_hookHeight; }
    bool hasSpiral() const { return m_spiralCount > 0; }
    bool hasHook() const { return m_hookWidth != 0 && m_hookHeight != 0; }

    // Only count and hook take part: two spirals that differ in their loop
    // images still bind the same way.
    bool operator==(const KySpiralConfig &other) const;
    bool operator!=(const KySpiralConfig &other) const { return !operator==(other); }
    // By count, then hook width, then hook height.
    bool operator<(const KySpiralConfig &other) const;

    // Takes the loop image of the colour variant when there is one. Call it
    // before the first image is drawn: the loop image already cached stays.
    void setSpiralColor(const QString &variant);

    // The rectangle the loop row is painted into: loops of the configured
    // width and spacing side by side, transposed for Qt::Vertical; invalid
    // for any other orientation.
    QSize spiralSize(Qt::Orientation orientation) const;
    // The loop row; null for any other orientation and when the loop image
    // cannot be loaded.
    QImage spiralImage(Qt::Orientation orientation) const;
    // The hook notch: an ellipse in the pages view's background colour, to
    // be centred on the page edge so that half of it shows.
    QImage spiralHookImage() const;

protected:
    // The loop image from the design-content thumbnails, scaled to the loop
    // size. Loading is tried again on every call until it succeeds.
    QImage bindingLoopImage() const;
    QImage spiralBindingLoopHorizontal(int count) const;
    QImage spiralBindingLoopVertical(int count) const;

private:
    mutable QImage m_loopImage;
    mutable QImage m_hookImage;
    mutable QColor m_hookColor;
    int m_spiralCount = 0;
    int m_hookWidth = 0;
    int m_hookHeight = 0;
    int m_loopHeight = 0;
    int m_loopWidth = 0;
    int m_loopDistance = 0;
    QString m_loopImageName;
    QHash<QString, QString> m_loopImagesByVariant;
};
