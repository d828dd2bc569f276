#include "KyFotoRetrieverMetaData.h"

#include "KyFotoMetaData.h"
#include "KyMediaDescriptor.h"
#include "KyMetaData.h"
#include "KyVideoDecoderRegistry.h"

KyFotoRetrieverMetaData::~KyFotoRetrieverMetaData() = default;

KyFotoMetaData KyFotoRetrieverMetaData::buildFotoMetaData(const KyMediaDescriptor &descriptor)
{
    const KyMediaFormat format = descriptor.mediaFormat();
    if (format.isVideo())
        return buildVideoMetaData(descriptor);
    if (format == MEDIA_FORMAT_TIFF)
        return buildTiffMetaData(descriptor);
    if (format.exiv2Supported())
        return KyFotoMetaData(KyMetaData(descriptor.fileInfo()));
    return buildWicMetaData(descriptor);
}

KyFotoMetaData KyFotoRetrieverMetaData::buildVideoMetaData(const KyMediaDescriptor &descriptor)
{
    return KyFotoMetaData(KyVideoDecoderRegistry::instance()->metaData(descriptor));
}

KyFotoMetaData KyFotoRetrieverMetaData::buildWicMetaData(const KyMediaDescriptor &descriptor)
{
    return KyFotoMetaData(KyMetaData(descriptor.fileInfo()));
}

KyFotoMetaData KyFotoRetrieverMetaData::buildTiffMetaData(const KyMediaDescriptor &descriptor)
{
    return KyFotoMetaData(KyMetaData(descriptor.fileInfo()));
}

KyFotoMetaData KyFotoRetrieverMetaData::buildNSImageMetaData(const KyMediaDescriptor &descriptor)
{
    return buildFotoMetaData(descriptor);
}
