#pragma once

#include "KyVideoDecoder.h"

#include <QHash>
#include <QMutex>

#include <memory>

class KyFfmpegBridge;

// Videos through FFmpeg. The bridges of the files asked about stay open, up
// to about fifty, so that scrubbing through a video does not reopen it.
//
// The decoder's lock guards only its table of bridges; each bridge has its
// own, so different videos decode in parallel while requests for one video
// take turns. A bridge let go of while another thread still decodes with it
// lives until that thread is done.
class KYIMAGELOADER_EXPORT KyVideoDecoderFfmpeg : public KyVideoDecoder
{
public:
    KyVideoDecoderFfmpeg();
    ~KyVideoDecoderFfmpeg() override;

    KyMediaFormatList supportedMediaFormats() const override;
    QImage decode(const KyMediaDescriptor &descriptor, const QSize &size) override;
    KyMetaData metaData(const KyMediaDescriptor &descriptor) override;
    QSize size(const KyMediaDescriptor &descriptor) override;
    KyFramesPerSecond framesPerSecond(const KyMediaDescriptor &descriptor) override;
    int durationInMS(const KyMediaDescriptor &descriptor) override;
    QString usedCodec(const KyMediaDescriptor &descriptor) override;
    void freeResources() override;
    void freeResource(const KyMediaDescriptor &descriptor) override;

    // Open bridges above this count are all let go of before the next opens.
    static constexpr int MaximumOpenBridges = 50;

private:
    std::shared_ptr<KyFfmpegBridge> bridge(const KyMediaDescriptor &descriptor);

    QMutex m_mutex;
    QHash<QString, std::shared_ptr<KyFfmpegBridge>> m_bridges;
};
