#pragma once

#include "kyimageloader_export.h"

#include "KyFramesPerSecond.h"
#include "KyMediaLoaderAbstract.h"
#include "KySingleton.h"
#include "KyVideoFrameIndex.h"

// The loader of videos: the media loader hands it every request for a video
// format, and it asks the video decoder registry. Videos are never written.
class KYIMAGELOADER_EXPORT KyVideoLoader : public KyMediaLoaderAbstract, public KySingleton<KyVideoLoader>
{
    friend class KySingleton<KyVideoLoader>;

public:
    ~KyVideoLoader() override;

    // Equal to the supported formats, though saving always fails.
    KyMediaFormatList writableMediaFormats() const override;
    KyMediaFormatList supportedMediaFormats() const override;
    bool supportsMediaFormat(const KyMediaFormat &format) const override;
    // The descriptor's frame (or the default frame) fitted into the size;
    // the option is of no use for videos.
    KyDrawable drawable(const KyMediaDescriptor &descriptor, const QSize &size,
                        const KyImageOption &option) const override;
    // Videos carry their turn in the size and frames already, so the base's
    // upright orientation and stored size as displayed size hold.
    QSize unrotatedSize(const KyMediaDescriptor &descriptor) const override;
    // Videos name no recording time the loader trusts: the file's creation.
    QDateTime recordingDate(const KyMediaDescriptor &descriptor) const override;
    bool save(const KyMediaDescriptor &descriptor, const KyDrawable &drawable,
              const KyMetaData &metaData) const override;
    bool save(const KyMediaDescriptor &descriptor, const KyMetaData &metaData) const override;
    bool save(const KyMediaDescriptor &descriptor, const KyDrawable &drawable) const override;
    bool save(QBuffer *buffer, const KyMediaFormat &format, const KyDrawable &drawable) const override;
    bool save(QBuffer *buffer, const KyMediaFormat &format, const KyDrawable &drawable,
              const KyMetaData &metaData) const override;
    // Nothing is cached for videos.
    void invalidateMetaData(const KyMediaDescriptor &descriptor) const override;

    int durationInMS(const KyMediaDescriptor &descriptor) const;
    KyFramesPerSecond framesPerSecond(const KyMediaDescriptor &descriptor) const;
    KyVideoFrameIndex defaultFrameIndex(const KyMediaDescriptor &descriptor) const;

protected:
    KyVideoLoader();
};
