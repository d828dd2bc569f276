#include "KyFotoRetrieverDataVideoStrip.h"

#include "KyDrawable.h"
#include "KyFoto.h"
#include "KyFotoKeyVideoStrip.h"
#include "KyVideoStripPainter.h"

KyFotoRetrieverDataVideoStrip::KyFotoRetrieverDataVideoStrip(const KyVideo &video, const KyVideoStripConfig &config)
    : m_video(video)
    , m_config(config)
{
}

KyFotoRetrieverDataVideoStrip::~KyFotoRetrieverDataVideoStrip() = default;

KyFetchDrawableResult KyFotoRetrieverDataVideoStrip::drawable(const QSize &size)
{
    QImage image = KyVideoStripPainter(m_video, m_config.painterConfig()).paint();
    if (size.isValid() && !image.isNull())
        image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return KyFetchDrawableResult(KyDrawable(image));
}

QByteArray KyFotoRetrieverDataVideoStrip::file(const KyMediaFormat &format)
{
    return convertThisFileToFormat(format);
}

KyFoto KyFotoRetrieverDataVideoStrip::foto() const
{
    return KyFoto(KyFotoKeyVideoStrip(m_video, m_config));
}
