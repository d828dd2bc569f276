#include "KyVideoDecoder.h"

#include "KyDrawable.h"

#include <QtGlobal>

KyVideoDecoder::~KyVideoDecoder() = default;

KyDrawable KyVideoDecoder::decodeDrawable(const KyMediaDescriptor &descriptor, const QSize &size)
{
    return KyDrawable(decode(descriptor, size));
}

KyVideoFrameIndex KyVideoDecoder::defaultFrameIndex(const KyMediaDescriptor &descriptor)
{
    const int duration = durationInMS(descriptor);
    const KyFramesPerSecond rate = framesPerSecond(descriptor);
    const double seconds = qMin(duration / 1000.0 * 0.5, 5.0);
    return rate.ms2frameIndex(qint64(seconds * 1000.0));
}
