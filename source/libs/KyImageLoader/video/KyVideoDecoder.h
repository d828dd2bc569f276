#pragma once

#include "kyimageloader_export.h"

#include "KyFramesPerSecond.h"
#include "KyMediaFormatList.h"
#include "KyVideoFrameIndex.h"

#include <QImage>
#include <QSize>
#include <QString>

class KyDrawable;
class KyMediaDescriptor;
class KyMetaData;

// What every video decoder offers. A video stands in the photo model for one
// of its frames: the descriptor's frame, or the default frame this class
// chooses when the descriptor names none.
class KYIMAGELOADER_EXPORT KyVideoDecoder
{
public:
    KyVideoDecoder() = default;
    KyVideoDecoder(const KyVideoDecoder &) = delete;
    KyVideoDecoder &operator=(const KyVideoDecoder &) = delete;
    virtual ~KyVideoDecoder();

    virtual KyMediaFormatList supportedMediaFormats() const = 0;
    // The descriptor's frame, fitted into the requested size when it is valid.
    virtual QImage decode(const KyMediaDescriptor &descriptor, const QSize &size) = 0;
    virtual KyDrawable decodeDrawable(const KyMediaDescriptor &descriptor, const QSize &size);
    // What the photo model shows of a video as of a photo: its displayed
    // size, recording time, camera, frame and file.
    virtual KyMetaData metaData(const KyMediaDescriptor &descriptor) = 0;
    // The frames' size as shown (turned as the video says).
    virtual QSize size(const KyMediaDescriptor &descriptor) = 0;
    virtual KyFramesPerSecond framesPerSecond(const KyMediaDescriptor &descriptor) = 0;
    virtual int durationInMS(const KyMediaDescriptor &descriptor) = 0;
    virtual QString usedCodec(const KyMediaDescriptor &descriptor) = 0;
    // Let go of every open video, or of one, so its file is no longer held.
    virtual void freeResources() = 0;
    virtual void freeResource(const KyMediaDescriptor &descriptor) = 0;

    // Half the video, at most its fifth second: early enough to skip a
    // fade-in, late enough to be typical of the clip.
    KyVideoFrameIndex defaultFrameIndex(const KyMediaDescriptor &descriptor);
};
