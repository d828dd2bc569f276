#pragma once

#include "kyimageloader_export.h"

#include "KyFramesPerSecond.h"
#include "KyMediaFormatList.h"
#include "KySingleton.h"
#include "KyVideoFrameIndex.h"

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class KyDrawable;
class KyMediaDescriptor;
class KyMetaData;
class KyVideoDecoder;
class QFileInfo;

// The video decoders by media format. Filled once when it is created and
// only read afterwards, so lookups take no lock; each decoder keeps its own
// open videos safe.
class KYIMAGELOADER_EXPORT KyVideoDecoderRegistry : public KySingleton<KyVideoDecoderRegistry>
{
    friend class KySingleton<KyVideoDecoderRegistry>;

public:
    virtual ~KyVideoDecoderRegistry();
    KyVideoDecoderRegistry(const KyVideoDecoderRegistry &) = delete;
    KyVideoDecoderRegistry &operator=(const KyVideoDecoderRegistry &) = delete;

    // Null when no decoder reads the format.
    KyVideoDecoder *decoder(const KyMediaFormat &format) const;
    KyMediaFormatList supportedMediaFormats() const;
    // By the file name alone, ignoring letter case; the file need not exist.
    bool hasSupportedFileFormat(const QFileInfo &file) const;

    // Each asks the decoder of the descriptor's format; without one they
    // answer a null drawable, empty metadata, an invalid size, rate 0, duration 0, an empty
    // codec name, frame 0, or do nothing.
    virtual KyDrawable decodeDrawable(const KyMediaDescriptor &descriptor, const QSize &size) const;
    virtual KyMetaData metaData(const KyMediaDescriptor &descriptor) const;
    virtual QString usedCodec(const KyMediaDescriptor &descriptor) const;
    QSize size(const KyMediaDescriptor &descriptor) const;
    KyFramesPerSecond framesPerSecond(const KyMediaDescriptor &descriptor) const;
    int durationInMS(const KyMediaDescriptor &descriptor) const;
    KyVideoFrameIndex defaultFrameIndex(const KyMediaDescriptor &descriptor) const;
    void freeResource(const KyMediaDescriptor &descriptor) const;
    void freeResources() const;

protected:
    KyVideoDecoderRegistry();

private:
    KyVideoDecoder *decoderFor(const KyMediaDescriptor &descriptor) const;

    std::vector<std::unique_ptr<KyVideoDecoder>> m_decoders;
    QHash<qint64, KyVideoDecoder *> m_decodersByFormat;
    KyMediaFormatList m_supportedFormats;
};
