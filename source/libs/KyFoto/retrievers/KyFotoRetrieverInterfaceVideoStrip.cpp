#include "KyFotoRetrieverInterfaceVideoStrip.h"

#include "KyFotoRetrieverDataVideoStrip.h"
#include "KyFotoRetrieverMetaDataVideoStrip.h"

KyFotoRetrieverInterfaceVideoStrip::KyFotoRetrieverInterfaceVideoStrip(const KyVideo &video,
                                                                       const KyVideoStripConfig &config)
    : m_video(video)
    , m_config(config)
{
}

KyFotoRetrieverInterfaceVideoStrip::~KyFotoRetrieverInterfaceVideoStrip() = default;

KyFotoRetrieverInterface *KyFotoRetrieverInterfaceVideoStrip::clone() const
{
    return new KyFotoRetrieverInterfaceVideoStrip(*this);
}

KyFotoRetrieverData *KyFotoRetrieverInterfaceVideoStrip::retrieve(const QSize &) const
{
    return new KyFotoRetrieverDataVideoStrip(m_video, m_config);
}

KyFotoRetrieverMetaData *KyFotoRetrieverInterfaceVideoStrip::retrieveMetaData() const
{
    return new KyFotoRetrieverMetaDataVideoStrip(m_video, m_config);
}

bool KyFotoRetrieverInterfaceVideoStrip::operator==(const KyFotoRetrieverInterface &other) const
{
    const auto *strip = dynamic_cast<const KyFotoRetrieverInterfaceVideoStrip *>(&other);
    return strip && strip->m_video == m_video && strip->m_config == m_config;
}

unsigned int KyFotoRetrieverInterfaceVideoStrip::hash() const
{
    return m_config.hash() ^ m_video.foto().hash();
}
