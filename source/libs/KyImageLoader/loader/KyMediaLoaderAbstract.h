#pragma once

#include "KyImageOption.h"
#include "KyImageOrientation.h"
#include "KyMediaFormatList.h"
#include "kyimageloader_export.h"

#include <QDateTime>
#include <QImage>
#include <QSize>

class KyDrawable;
class KyMediaDescriptor;
class KyMetaData;
class QBuffer;

// What every loader of local media offers: pixels, sizes, dates and stored
// files. The image loader serves still images, the video loader videos, and
// the media loader hands each request to the one that takes the format.
class KYIMAGELOADER_EXPORT KyMediaLoaderAbstract
{
public:
    KyMediaLoaderAbstract() = default;
    KyMediaLoaderAbstract(const KyMediaLoaderAbstract &) = delete;
    KyMediaLoaderAbstract &operator=(const KyMediaLoaderAbstract &) = delete;
    virtual ~KyMediaLoaderAbstract();

    virtual KyMediaFormatList writableMediaFormats() const = 0;
    virtual KyMediaFormatList supportedMediaFormats() const = 0;
    virtual bool supportsMediaFormat(const KyMediaFormat &format) const = 0;
    virtual KyDrawable drawable(const KyMediaDescriptor &descriptor, const QSize &requestedSize,
                                const KyImageOption &option) const = 0;
    // Upright unless a loader knows better.
    virtual KyImageOrientation imageOrientation(const KyMediaDescriptor &descriptor) const;
    // As displayed; a loader that turns pictures overrides it.
    virtual QSize size(const KyMediaDescriptor &descriptor) const;
    // As stored.
    virtual QSize unrotatedSize(const KyMediaDescriptor &descriptor) const = 0;
    virtual QDateTime recordingDate(const KyMediaDescriptor &descriptor) const = 0;
    virtual bool save(const KyMediaDescriptor &descriptor, const KyDrawable &drawable,
                      const KyMetaData &metaData) const = 0;
    virtual bool save(const KyMediaDescriptor &descriptor, const KyMetaData &metaData) const = 0;
    virtual bool save(const KyMediaDescriptor &descriptor, const KyDrawable &drawable) const = 0;
    virtual bool save(QBuffer *buffer, const KyMediaFormat &format, const KyDrawable &drawable) const = 0;
    virtual bool save(QBuffer *buffer, const KyMediaFormat &format, const KyDrawable &drawable,
                      const KyMetaData &metaData) const = 0;
    virtual void invalidateMetaData(const KyMediaDescriptor &descriptor) const = 0;

    // By the file's suffix.
    KyMediaFormat mediaFormat(const KyMediaDescriptor &descriptor) const;
    bool hasSupportedMediaFormat(const KyMediaDescriptor &descriptor) const;
    bool isSupportedFormat(const KyMediaFormat &format) const;
    bool isSupportedWritableFormat(const KyMediaFormat &format) const;
    QImage bitmap(const KyMediaDescriptor &descriptor, const QSize &requestedSize) const;
    // The formats a file of this format can be converted into, preferred
    // first: itself when it can be written (videos and raw files always),
    // then every writable bitmap format that keeps its transparency.
    KyMediaFormatList convertableFormats(const KyMediaFormat &format) const;
    // The earlier of the modification time and the platform's creation time:
    // a copied photo gets a fresh creation time but keeps its modification
    // time.
    QDateTime fileCreationDate(const KyMediaDescriptor &descriptor) const;
};
