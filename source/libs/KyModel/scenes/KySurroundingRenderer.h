#pragma once

#include "kymodel_export.h"

#include <QPointF>
#include <QRectF>

class KyPage;
class KyRenderingRule;

// Draws the 3D surrounding of one kind (book cover, frame, binding, gift
// object) around or over pages. One renderer serves every page its
// description fits, so it keeps no page of its own.
class KYMODEL_EXPORT KySurroundingRenderer
{
public:
    KySurroundingRenderer() = default;
    KySurroundingRenderer(const KySurroundingRenderer &) = delete;
    KySurroundingRenderer &operator=(const KySurroundingRenderer &) = delete;
    virtual ~KySurroundingRenderer();

    virtual bool paintOnTop() const = 0;
    // Drops what was prepared for the last drawing, before a page changes.
    virtual void prepareRedraw() = 0;
    // The surrounding's rectangle in page coordinates.
    virtual QRectF calcSurroundingRect(const KyPage *page, const KyRenderingRule &rule) const = 0;
    // Where the page's content sits inside the surrounding.
    virtual QPointF contentOffset(const KyPage *page, const KyRenderingRule &rule) const = 0;
};
