#pragma once

#include "KyVideoStripPainterConfig.h"
#include "kyfoto_export.h"

#include <QImage>
#include <QList>
#include <QSize>

class KyVideo;
class QPainter;

// Paints a video strip: the frames in a row or a column and, for a film
// decoration, perforated bands in the strip colour with gaps between the
// frames; optionally a highlighted ring around one frame.
class KYFOTO_EXPORT KyVideoStripPainter
{
public:
    KyVideoStripPainter(const QList<QImage> &images, const KyVideoStripPainterConfig &config);
    // Decodes the configuration's frames of the video at full resolution.
    KyVideoStripPainter(const KyVideo &video, const KyVideoStripPainterConfig &config);
    KyVideoStripPainter(const QImage &image, const KyVideoStripPainterConfig &config);
    KyVideoStripPainter(const KyVideoStripPainter &) = default;
    KyVideoStripPainter(KyVideoStripPainter &&) noexcept = default;
    KyVideoStripPainter &operator=(const KyVideoStripPainter &) = default;
    KyVideoStripPainter &operator=(KyVideoStripPainter &&) noexcept = default;
    virtual ~KyVideoStripPainter();

    // A null image when there is nothing to paint or the strip would be too
    // large to hold.
    QImage paint() const;
    QSize totalSize() const;

    void setSelectionFrameIndex(int index);
    int slectionFrameIndex() const;

protected:
    void drawHorizontal(QPainter &painter, double &x, double &y) const;
    void drawVertical(QPainter &painter, double &x, double &y) const;
    void drawSelectionFrame(double x, double y, QPainter *painter) const;
    double effectiveRelativeGapBetweenFotos() const;
    double effectiveRelativeLateralPerforationWidth() const;
    int fotoCount() const;
    bool showStrip() const;
    bool stripIsHorizontal() const;
    QSize sizeOfOneFrame() const;

private:
    void punchHoles(QPainter &painter, const QList<QRectF> &holes, const QColor &outline) const;

    QList<QImage> m_images;
    KyVideoStripPainterConfig m_config;
    int m_selectionFrameIndex = -1;
};
