#include "KyFotoBuilderVideoStrip.h"

#include "KyFotoBuilder.h"
#include "KyFotoKeyVideoStrip.h"
#include "KyVideo.h"
#include "KyVideoStripConfig.h"

#include <QDebug>

namespace {

const QString &videoStripScheme()
{
    static const QString scheme = QStringLiteral("videostrip");
    return scheme;
}

// Set while this thread builds the video of a strip, so that a video URL
// that reaches a strip again through another handler ends there too.
thread_local bool t_buildingStripVideo = false;

} // namespace

KyFotoBuilderVideoStrip::KyFotoBuilderVideoStrip() = default;

KyFotoBuilderVideoStrip::~KyFotoBuilderVideoStrip() = default;

bool KyFotoBuilderVideoStrip::splitUrl(const QUrl &url, QString *configuration, QUrl *video)
{
    if (url.scheme() != videoStripScheme())
        return false;
    const QString path = url.path(QUrl::FullyDecoded);
    const int slash = path.indexOf(QLatin1Char('/'));
    if (configuration)
        *configuration = slash < 0 ? path : path.left(slash);
    if (video)
        *video = slash < 0 ? QUrl() : QUrl(path.mid(slash + 1), QUrl::TolerantMode);
    return true;
}

KyFoto KyFotoBuilderVideoStrip::videoFoto(const QUrl &url) const
{
    QUrl video;
    if (!splitUrl(url, nullptr, &video))
        return KyFoto();
    if (video.scheme() == videoStripScheme() || t_buildingStripVideo) {
        qWarning().noquote() << "A video strip's video cannot be a video strip:" << url.toString().left(200);
        return KyFoto();
    }
    t_buildingStripVideo = true;
    const KyFotoList built = KyFotoBuilder::instance()->buildFotos(video);
    t_buildingStripVideo = false;
    return built.isEmpty() ? KyFoto() : built.first();
}

KyFotoList KyFotoBuilderVideoStrip::buildFotos(const QUrl &url) const
{
    QString configuration;
    if (!splitUrl(url, &configuration, nullptr))
        return {};
    // The video first, so that a strip nested in a strip is refused and
    // reported whatever its configuration says.
    const KyFoto video = videoFoto(url);
    if (!video.isValid())
        return {};
    const KyVideoStripConfig config(configuration);
    if (!config.isValid())
        return {};
    return {KyFoto(KyFotoKeyVideoStrip(KyVideo::create(video, true), config))};
}

bool KyFotoBuilderVideoStrip::canHandle(const QUrl &url) const
{
    return url.scheme() == videoStripScheme();
}

QString KyFotoBuilderVideoStrip::createAlbumName(const QUrl &) const
{
    return {};
}

KyFotoSourceNode KyFotoBuilderVideoStrip::findBestMatchingSource(const KyFotoList &) const
{
    return {};
}

KyFotoSourceNode KyFotoBuilderVideoStrip::findBiggestMatchingSource(const KyFoto &) const
{
    return {};
}

bool KyFotoBuilderVideoStrip::isAvailable(const KyFoto &) const
{
    return true;
}
