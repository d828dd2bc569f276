#pragma once

#include "kyfoto_export.h"

class KyFotoMetaData;
class KyMediaDescriptor;
class KyNativeMetaDataExiv2;

// What a retriever read of one photo's metadata for one request; the caller
// owns it. The base knows how to read the metadata of a local file of any
// format; the kinds decide where their photo's metadata comes from.
class KYFOTO_EXPORT KyFotoRetrieverMetaData
{
public:
    KyFotoRetrieverMetaData() = default;
    KyFotoRetrieverMetaData(const KyFotoRetrieverMetaData &) = delete;
    KyFotoRetrieverMetaData &operator=(const KyFotoRetrieverMetaData &) = delete;
    virtual ~KyFotoRetrieverMetaData();

    virtual KyFotoMetaData metaData() = 0;
    // By the file's format: videos through the video decoders, TIFF through
    // the image loader, what exiv2 reads through exiv2, the rest through
    // the imaging-component queries. A file that cannot be read gives what
    // its reader makes of it, never a crash.
    virtual KyFotoMetaData buildFotoMetaData(const KyMediaDescriptor &descriptor);
    // The date, the stored size and the camera model the video decoders
    // read.
    virtual KyFotoMetaData buildVideoMetaData(const KyMediaDescriptor &descriptor);
    virtual KyFotoMetaData buildWicMetaData(const KyMediaDescriptor &descriptor);

protected:
    // In memory, with the size the image loader reports, which TIFF
    // metadata often lacks.
    KyFotoMetaData buildTiffMetaData(const KyMediaDescriptor &descriptor);
    KyFotoMetaData buildNSImageMetaData(const KyMediaDescriptor &descriptor);
    static KyFotoMetaData toFotoMetaData(const KyNativeMetaDataExiv2 &native);
};
