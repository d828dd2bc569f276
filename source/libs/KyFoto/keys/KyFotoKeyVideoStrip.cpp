#include "KyFotoKeyVideoStrip.h"

#include "KyFotoKit.h"
#include "KyFotoRetrieverInterfaceVideoStrip.h"
#include "KyFotoSourceAbilities.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"
#include "KyMediaLoader.h"

KyFotoKeyVideoStrip::KyFotoKeyVideoStrip(const KyVideo &video, const KyVideoStripConfig &config)
    : m_video(video)
    , m_config(config)
{
    m_url = createUrl();
}

KyFotoKeyVideoStrip::~KyFotoKeyVideoStrip() = default;

QUrl KyFotoKeyVideoStrip::createUrl() const
{
    return QUrl(QStringLiteral("videostrip:") + m_config.toCsv() + QLatin1Char('/')
                    + m_video.foto().url().toString(),
                QUrl::TolerantMode);
}

QString KyFotoKeyVideoStrip::nameSuffix() const
{
    return QLatin1Char('-') + m_config.filenameHint();
}

KyFotoSourceAbilities KyFotoKeyVideoStrip::abilities() const
{
    return KyFotoSourceAbilities(KyFotoSourceAbilitiesEnum(0x1A));
}

QString KyFotoKeyVideoStrip::description() const
{
    QString text = m_video.foto().description();
    const int dot = text.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        text.insert(dot, nameSuffix());
    return text;
}

KyResourceIDSet KyFotoKeyVideoStrip::resources() const
{
    KyResourceIDSet set = m_video.foto().resources();
    set.insert(m_url.toString());
    return set;
}

QString KyFotoKeyVideoStrip::filenameHint() const
{
    const QString base = m_video.foto().filenameHint();
    const QString suffix = nameSuffix();
    if (base.size() + suffix.size() < 200)
        return base + suffix;
    const int keep = base.size() - suffix.size() - 4;
    return (keep < 0 ? base : base.left(keep)) + QStringLiteral("-etc") + suffix;
}

KyMediaFormatList KyFotoKeyVideoStrip::convertableFileFormats() const
{
    return KyMediaLoader::instance()->convertableFormats(mediaFormat());
}

KyMediaFormat KyFotoKeyVideoStrip::mediaFormat() const
{
    return m_config.sugestedMediaFormat();
}

KyFotoKey *KyFotoKeyVideoStrip::clone() const
{
    return new KyFotoKeyVideoStrip(*this);
}

unsigned int KyFotoKeyVideoStrip::hash() const
{
    const unsigned int h = m_video.foto().hash();
    return m_config.hash() ^ (h == 0 ? 4000000000u : h - 1u);
}

bool KyFotoKeyVideoStrip::isValid() const
{
    return m_video.isValid();
}

KyFotoKit KyFotoKeyVideoStrip::createKit() const
{
    return KyFotoKit(m_video.foto(), m_config);
}

KyFotoRetrieverInterface *KyFotoKeyVideoStrip::createRetrieverInterface() const
{
    return new KyFotoRetrieverInterfaceVideoStrip(m_video, m_config);
}
