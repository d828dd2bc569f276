#pragma once

#include "KyMargins.h"
#include "kyproductbase_export.h"

#include <QDebug>
#include <QPoint>
#include <QPointF>
#include <QSize>

// An article's answer to a page-size question: the usable size of the page,
// the bleed around it and, for slipcase covers, the usable size of the
// slipcase cover.
class KYPRODUCTBASE_EXPORT KyPageSizeSpec
{
public:
    KyPageSizeSpec() = default;
    KyPageSizeSpec(const QSize &usableSize, const KyMargins &bleedMargins);

    QSize usableSize() const { return m_usableSize; }
    KyMargins bleedMargins() const { return m_bleedMargins; }
    QSize usableSlipcaseCoverSize() const { return m_usableSlipcaseCoverSize; }
    void setUsableSize(const QSize &size) { m_usableSize = size; }
    void setUsableSlipcaseCoverSize(const QSize &size) { m_usableSlipcaseCoverSize = size; }

    // The printed size: the usable size with the bleed around it.
    QSize totalSize() const;
    QPoint topLeftOffsetOfUsablePrintArea() const;
    // Centres a slipcase cover vertically on the page; (0, 0) without one.
    QPointF slipcaseTranslationPoint() const;

    // The slipcase cover size is derived data and takes no part.
    bool operator==(const KyPageSizeSpec &other) const;
    bool operator!=(const KyPageSizeSpec &other) const { return !operator==(other); }

private:
    QSize m_usableSize;
    KyMargins m_bleedMargins;
    QSize m_usableSlipcaseCoverSize;
};

KYPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const KyPageSizeSpec &spec);
