#pragma once

#include "kyimageloader_export.h"

#include "KyFramesPerSecond.h"
#include "KyImageOption.h"
#include "KyImageOrientation.h"
#include "KyMediaFormatList.h"
#include "KySingleton.h"
#include "KyVideoFrameIndex.h"

#include <QSize>

class KyDrawable;
class KyMediaDescriptor;
class QBuffer;

// The loader of videos: the media loader hands it every request for a video
// format, and it asks the video decoder registry. Videos are never written.
class KYIMAGELOADER_EXPORT KyVideoLoader : public KySingleton<KyVideoLoader>
{
    friend class KySingleton<KyVideoLoader>;

public:
    virtual ~KyVideoLoader();
    KyVideoLoader(const KyVideoLoader &) = delete;
    KyVideoLoader &operator=(const KyVideoLoader &) = delete;

    // Equal to the supported formats, though saving always fails.
    virtual KyMediaFormatList writableMediaFormats() const;
    virtual KyMediaFormatList supportedMediaFormats() const;
    virtual bool supportsMediaFormat(const KyMediaFormat &format) const;
    // The descriptor's frame (or the default frame) fitted into the size;
    // the option is of no use for videos.
    virtual KyDrawable drawable(const KyMediaDescriptor &descriptor, const QSize &size,
                                const KyImageOption &option) const;
    // Videos carry their turn in the size and frames already.
    virtual KyImageOrientation imageOrientation(const KyMediaDescriptor &descriptor) const;
    virtual QSize size(const KyMediaDescriptor &descriptor) const;
    virtual QSize unrotatedSize(const KyMediaDescriptor &descriptor) const;
    virtual bool save(const KyMediaDescriptor &descriptor, const KyDrawable &drawable) const;
    virtual bool save(QBuffer *buffer, const KyMediaFormat &format, const KyDrawable &drawable) const;

    int durationInMS(const KyMediaDescriptor &descriptor) const;
    KyFramesPerSecond framesPerSecond(const KyMediaDescriptor &descriptor) const;
    KyVideoFrameIndex defaultFrameIndex(const KyMediaDescriptor &descriptor) const;

protected:
    KyVideoLoader();
};
