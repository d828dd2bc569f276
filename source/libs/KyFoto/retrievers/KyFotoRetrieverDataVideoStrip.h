#pragma once

#include "KyFotoRetrieverData.h"
#include "KyVideo.h"
#include "KyVideoStripConfig.h"
#include "kyfoto_export.h"

// A video strip's picture, painted from the frames of its video; its file in
// any format is that picture encoded.
class KYFOTO_EXPORT KyFotoRetrieverDataVideoStrip : public KyFotoRetrieverData
{
public:
    KyFotoRetrieverDataVideoStrip(const KyVideo &video, const KyVideoStripConfig &config);
    ~KyFotoRetrieverDataVideoStrip() override;

    // The painted strip, fitted into a valid size; at its own size otherwise.
    KyFetchDrawableResult drawable(const QSize &size) override;
    QByteArray file(const KyMediaFormat &format) override;
    KyFoto foto() const override;

private:
    KyVideo m_video;
    KyVideoStripConfig m_config;
};
