#pragma once

#include "KyFotoMetaData.h"
#include "KyFotoRetrieverMetaData.h"
#include "KyVideo.h"
#include "KyVideoStripConfig.h"
#include "kyfoto_export.h"

// A video strip's metadata: its video's, with the strip's own size where
// the strip changes it.
class KYFOTO_EXPORT KyFotoRetrieverMetaDataVideoStrip : public KyFotoRetrieverMetaData
{
public:
    KyFotoRetrieverMetaDataVideoStrip(const KyVideo &video, const KyVideoStripConfig &config);
    ~KyFotoRetrieverMetaDataVideoStrip() override;

    KyFotoMetaData metaData() override;

private:
    KyVideo m_video;
    KyVideoStripConfig m_config;
    KyFotoMetaData m_metaData;
};
