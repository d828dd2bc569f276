#pragma once

#include "kyimageloader_export.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;
class KyScalingOption;

// The picture behind a drawable: a bitmap or a vector document. Objects are
// owned by one drawable record; a record that is copied on write clones its
// picture, so a picture never changes while a second record sees it.
class KYIMAGELOADER_EXPORT KyDrawableInterface
{
public:
    KyDrawableInterface() = default;
    KyDrawableInterface(const KyDrawableInterface &) = delete;
    KyDrawableInterface &operator=(const KyDrawableInterface &) = delete;
    virtual ~KyDrawableInterface();

    virtual KyDrawableInterface *clone() const = 0;
    // Fitted into the size with the aspect ratio kept; an invalid size gives
    // an unscaled copy.
    virtual KyDrawableInterface *scaled(const QSize &size) const = 0;
    virtual QImage imageScaledToHeight(int height) const = 0;
    virtual QImage image() const = 0;
    virtual QByteArray svg() const = 0;
    // The whole picture into the target.
    virtual bool draw(QPainter *painter, const QRectF &target, const KyScalingOption &option) const;
    // False when nothing was drawn; the painter is then left as it was.
    virtual bool draw(QPainter *painter, const QRectF &source, const QRectF &target,
                      const KyScalingOption &option) const = 0;
    virtual QRectF rectF() const = 0;
    virtual bool isNull() const = 0;
    virtual bool isVector() const;
    virtual bool hasAlphaChannel() const = 0;
    virtual bool hasAlpha() const = 0;
    virtual int numBytes() const = 0;
    virtual void optimizeForDrawing() = 0;
};
