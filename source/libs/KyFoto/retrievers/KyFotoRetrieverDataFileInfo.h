#pragma once

#include "KyFotoRetrieverData.h"
#include "KyMediaDescriptor.h"
#include "kyfoto_export.h"

// A local file or one frame of a local video, decoded by the media loader.
class KYFOTO_EXPORT KyFotoRetrieverDataFileInfo : public KyFotoRetrieverData
{
public:
    explicit KyFotoRetrieverDataFileInfo(const KyMediaDescriptor &medium);
    ~KyFotoRetrieverDataFileInfo() override;

    // Missing when the file is gone, broken when it does not decode.
    KyFetchDrawableResult drawable(const QSize &size) override;
    // The stored bytes for the file's own format, else the conversion; empty
    // for a format the loader cannot read or a file that cannot be read.
    QByteArray file(const KyMediaFormat &format) override;
    KyFoto foto() const override;

private:
    KyMediaDescriptor m_medium;
};
