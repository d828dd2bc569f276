#include "KyFotoRetrieverMetaDataVideoStrip.h"

#include "KyFotoAccess.h"

KyFotoRetrieverMetaDataVideoStrip::KyFotoRetrieverMetaDataVideoStrip(const KyVideo &video,
                                                                     const KyVideoStripConfig &config)
    : m_video(video)
    , m_config(config)
{
}

KyFotoRetrieverMetaDataVideoStrip::~KyFotoRetrieverMetaDataVideoStrip() = default;

KyFotoMetaData KyFotoRetrieverMetaDataVideoStrip::metaData()
{
    if (!m_metaData.isValid()) {
        m_metaData = KyFotoAccess::metaData(m_video.foto(), BACKGROUND_JOB_PRIORITY_IMMEDIATE, false);
        if (!m_config.isNeutralToMetaData())
            m_metaData.setPreferredSize(m_config.targetSize(m_video));
    }
    return m_metaData;
}
