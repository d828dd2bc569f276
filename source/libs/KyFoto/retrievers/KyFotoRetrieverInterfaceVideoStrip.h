#pragma once

#include "KyFotoRetrieverInterfaceReadOnly.h"
#include "KyVideo.h"
#include "KyVideoStripConfig.h"
#include "kyfoto_export.h"

// The retriever interface of a video strip: painted from its video, never
// written.
class KYFOTO_EXPORT KyFotoRetrieverInterfaceVideoStrip : public KyFotoRetrieverInterfaceReadOnly
{
public:
    KyFotoRetrieverInterfaceVideoStrip(const KyVideo &video, const KyVideoStripConfig &config);
    ~KyFotoRetrieverInterfaceVideoStrip() override;

    KyFotoRetrieverInterface *clone() const override;
    KyFotoRetrieverData *retrieve(const QSize &size) const override;
    KyFotoRetrieverMetaData *retrieveMetaData() const override;
    bool operator==(const KyFotoRetrieverInterface &other) const override;
    unsigned int hash() const override;

private:
    KyVideo m_video;
    KyVideoStripConfig m_config;
};
