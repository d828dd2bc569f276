#pragma once

#include "KyAngle.h"
#include "KyBackgroundJobPriority.h"
#include "KyFotoAssemblyInstruction.h"
#include "KyFotoCacheResultHint.h"
#include "KyVideoFrameIndexList.h"
#include "kyfoto_export.h"

#include <QImage>
#include <QList>
#include <QSharedDataPointer>

class KyFotoList;
class KyMediaFormat;
class KyVideo;
class KyVideoStripPainterConfigImpl;
class QDebug;
class QDomElement;
class QPointF;
class QUrlQuery;

// Which frames of a video a strip shows and how: their turn, row or column,
// and whether the strip is dressed as a piece of film in its colour. As an
// assembly instruction it paints a video-strip photo from its video.
class KYFOTO_EXPORT KyVideoStripPainterConfig : public KyFotoAssemblyInstruction
{
public:
    // The null configuration.
    KyVideoStripPainterConfig();
    KyVideoStripPainterConfig(const KyVideoFrameIndexList &frames, const KyAngle &rotation, bool horizontal,
                              bool decoration, const QColor &stripColor);
    // Reads the first child element "frames"; without one: no frames,
    // unturned, horizontal, decorated, black.
    explicit KyVideoStripPainterConfig(const QDomElement &element);
    // Missing flags read as false and a missing colour as invalid (painted
    // black).
    explicit KyVideoStripPainterConfig(const QUrlQuery &query);
    KyVideoStripPainterConfig(const KyVideoStripPainterConfig &other);
    KyVideoStripPainterConfig(KyVideoStripPainterConfig &&other) noexcept;
    KyVideoStripPainterConfig &operator=(const KyVideoStripPainterConfig &other);
    KyVideoStripPainterConfig &operator=(KyVideoStripPainterConfig &&other) noexcept;
    ~KyVideoStripPainterConfig() override;

    // No frames, unturned, vertical, decorated, black; one instance.
    static const KyVideoStripPainterConfig &null();

    bool isNeutralToBitmap() const override { return false; }
    bool isNeutralToMetaData() const override;
    KyFotoAssemblyInstruction *clone() const override;
    // The strip painted from the photo taken as the video itself.
    KyDrawable assemble(const KyFoto &video) const override;
    // The room one frame of the rectangle's size takes inside such a strip.
    QRect targetRect(const QRect &rect) const override;
    QColor stripColor() const override;

    KyVideoFrameIndexList frameIndices() const;
    int frameCount() const;
    KyAngle rotation() const;
    bool layoutIsHorizontal() const;
    bool showVideoStrip() const;
    bool isValid() const;

    void setFrames(const KyVideoFrameIndexList &frames);
    void setRotation(const KyAngle &rotation);
    void setLayoutHorizontal(bool horizontal);
    void setShowFilmStrip(bool decoration);
    void setStripColor(const QColor &color);
    void checkFrames();

    // Nothing happens outside 0 <= position < frameCount().
    void replaceFrame(const KyVideoFrameIndex &frame, int position);
    // Drops frames from the end, or appends frames 100, 101, ... after the
    // last one (the video's default frame for an empty list), wrapped at
    // the video's end.
    void setFrameCount(int count, const KyVideo &video);
    KyVideoFrameIndex guessInsertFrame(const KyVideo &video) const;
    // The frame under a point given relative to the strip's length, -1
    // outside 0..1.
    int indexAt(const QPointF &point) const;

    KyFotoList frames(const KyVideo &video) const;
    // Decoded at full resolution in the calling thread, then turned.
    QList<QImage> frameImages(const KyVideo &video) const;
    // Through the picture cache at that size; the hints of all frames are
    // or-ed into *hint.
    QList<QImage> frameImages(const KyVideo &video, const QSize &size, KyBackgroundJobPriority priority,
                              KyFotoCacheResultHint *hint) const;
    // Decodes the frames.
    QSize targetSize(const KyVideo &video) const;
    KyMediaFormat sugestedMediaFormat() const;
    QString filenameHint() const;
    unsigned int hash() const;

    bool operator==(const KyVideoStripPainterConfig &other) const;
    bool operator!=(const KyVideoStripPainterConfig &other) const { return !operator==(other); }

    void toXML(QDomElement &element) const;
    QUrlQuery toUrlQuery() const;

private:
    QSharedDataPointer<KyVideoStripPainterConfigImpl> d;
};

KYFOTO_EXPORT QDebug operator<<(QDebug stream, const KyVideoStripPainterConfig &config);
