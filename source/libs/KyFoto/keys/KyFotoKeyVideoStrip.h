#pragma once

#include "KyFotoKey.h"
#include "KyVideo.h"
#include "KyVideoStripConfig.h"
#include "kyfoto_export.h"

// The key of a strip of frames painted from a video. Its URL is built once:
// "videostrip:" with the configuration's text, "/" and the video's URL.
class KYFOTO_EXPORT KyFotoKeyVideoStrip : public KyFotoKey
{
public:
    KyFotoKeyVideoStrip(const KyVideo &video, const KyVideoStripConfig &config);
    KyFotoKeyVideoStrip(const KyFotoKeyVideoStrip &) = default;
    ~KyFotoKeyVideoStrip() override;

    KyFotoSourceAbilities abilities() const override;
    QUrl url() const override { return m_url; }
    // The video's description with the frame list before its last ".".
    QString description() const override;
    KyResourceIDSet resources() const override;
    // Kept below 200 characters by cutting the video's part.
    QString filenameHint() const override;
    KyMediaFormatList convertableFileFormats() const override;
    KyMediaFormat mediaFormat() const override;
    bool isLocalFile() const override { return false; }
    KyFotoKey *clone() const override;
    unsigned int hash() const override;
    bool isValid() const override;
    KyFotoKit createKit() const override;

    KyVideo video() const { return m_video; }
    KyVideoStripConfig config() const { return m_config; }

protected:
    KyFotoRetrieverInterface *createRetrieverInterface() const override;
    virtual QUrl createUrl() const;
    QString nameSuffix() const;

private:
    KyVideo m_video;
    KyVideoStripConfig m_config;
    QUrl m_url;
};
