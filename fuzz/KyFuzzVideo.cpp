#include "KyFuzzEntries.h"

#include "KyFfmpegBridge.h"
#include "KyFfmpegBridgeLame.h"
#include "KyMediaDescriptor.h"
#include "KyMetaData.h"
#include "KyVideoDecoderFfmpeg.h"

#include <memory>

// The first byte picks the bridge (seeking or sequential) and the name the
// file gets, since FFmpeg's probing weighs the extension; the rest is the
// file. The frame requests step forward, back and past the end, as
// scrubbing does.
int kyFuzzVideoFile(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const char *const names[] = {"videos/input.mp4", "videos/input.mts", "videos/input.avi",
                                        "videos/input.mkv", "videos/input.ogg", "videos/input.wmv",
                                        "videos/input.mpg", "videos/input.mov"};
    const uint8_t selector = data[0];
    const QString path = kyFuzzWriteFile(QLatin1String(names[(selector >> 1) % 8]), data + 1, size - 1);
    std::unique_ptr<KyFfmpegBridge> bridge;
    if (selector & 1)
        bridge = std::make_unique<KyFfmpegBridgeLame>(path);
    else
        bridge = std::make_unique<KyFfmpegBridge>(path);
    if (!bridge->isOpen())
        return 0;
    bridge->durationInMS();
    bridge->framesPerSecond();
    bridge->codecName();
    bridge->cameraModel();
    bridge->creationTime();
    bridge->rotatedDisplaySize();
    for (qint64 frame : {0, 7, 2, 40, 1000})
        bridge->frameAt(frame);
    bridge.reset();
    // The file's date and camera texts go into an Exif record.
    KyVideoDecoderFfmpeg decoder;
    decoder.metaData(KyMediaDescriptor(QFileInfo(path), KyVideoFrameIndex(3))).allData();
    return 0;
}
