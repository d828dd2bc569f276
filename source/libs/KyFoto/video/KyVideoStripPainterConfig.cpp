#include "KyVideoStripPainterConfig.h"

#include "KyCachingOption.h"
#include "KyDrawable.h"
#include "KyFotoAccess.h"
#include "KyFotoList.h"
#include "KyMediaFormat.h"
#include "KyVideo.h"
#include "KyVideoStripPainter.h"
#include "KyVideoStripPainterConfigImpl.h"
#include "KyXMLParser.h"

#include <QDebug>
#include <QDomElement>
#include <QPointF>
#include <QTransform>
#include <QUrlQuery>

namespace {

const QString &stripFramesElementName()
{
    static const QString name = QStringLiteral("frames");
    return name;
}

int queryInt(const QUrlQuery &query, const QString &key)
{
    return query.queryItemValue(key, QUrl::FullyDecoded).toInt();
}

QImage turnedStripFrame(const QImage &image, const KyAngle &rotation)
{
    if (rotation.isNull() || image.isNull())
        return image;
    return image.transformed(rotation.createTransform(), Qt::SmoothTransformation);
}

} // namespace

KyVideoStripPainterConfig::KyVideoStripPainterConfig()
    : KyFotoAssemblyInstruction()
    , d(null().d)
{
}

KyVideoStripPainterConfig::KyVideoStripPainterConfig(const KyVideoFrameIndexList &frames, const KyAngle &rotation,
                                                     bool horizontal, bool decoration, const QColor &stripColor)
    : d(new KyVideoStripPainterConfigImpl)
{
    d->frames = frames;
    d->rotation = rotation;
    d->horizontal = horizontal;
    d->decoration = decoration;
    d->stripColor = stripColor;
}

KyVideoStripPainterConfig::KyVideoStripPainterConfig(const QDomElement &element)
    : d(new KyVideoStripPainterConfigImpl)
{
    d->horizontal = true;
    const QDomElement frames = element.firstChildElement(stripFramesElementName());
    if (frames.isNull())
        return;
    d->frames = KyVideoFrameIndexList::decode(frames);
    d->rotation = KyXMLParser::readAngle(frames, QStringLiteral("frameRotation"), 0);
    d->horizontal = KyXMLParser::boolAttribute(frames, QStringLiteral("IsHorizontal"), true);
    d->decoration = KyXMLParser::boolAttribute(frames, QStringLiteral("decoration"), true);
    d->stripColor = KyXMLParser::colorAttribute(frames, QStringLiteral("stripColor"), QColor(Qt::black));
}

KyVideoStripPainterConfig::KyVideoStripPainterConfig(const QUrlQuery &query)
    : d(new KyVideoStripPainterConfigImpl)
{
    d->frames = KyVideoFrameIndexList::fromCsv(query.queryItemValue(QStringLiteral("frames"), QUrl::FullyDecoded));
    // KyAngle brings any whole number, negative ones too, into 0..359 without
    // negating it first (which would overflow for the smallest int).
    d->rotation = KyAngle(queryInt(query, QStringLiteral("rotate")));
    d->horizontal = queryInt(query, QStringLiteral("horizontal")) != 0;
    d->decoration = queryInt(query, QStringLiteral("decorate")) != 0;
    d->stripColor = query.hasQueryItem(QStringLiteral("stripColor"))
                        ? QColor(QLatin1Char('#') + query.queryItemValue(QStringLiteral("stripColor"),
                                                                          QUrl::FullyDecoded))
                        : QColor();
}

KyVideoStripPainterConfig::KyVideoStripPainterConfig(const KyVideoStripPainterConfig &other) = default;
KyVideoStripPainterConfig::KyVideoStripPainterConfig(KyVideoStripPainterConfig &&other) noexcept = default;
KyVideoStripPainterConfig &KyVideoStripPainterConfig::operator=(const KyVideoStripPainterConfig &other) = default;
KyVideoStripPainterConfig &KyVideoStripPainterConfig::operator=(KyVideoStripPainterConfig &&other) noexcept = default;
KyVideoStripPainterConfig::~KyVideoStripPainterConfig() = default;

const KyVideoStripPainterConfig &KyVideoStripPainterConfig::null()
{
    static const KyVideoStripPainterConfig instance(KyVideoFrameIndexList(), KyAngle(0), false, true,
                                                    QColor(Qt::black));
    return instance;
}

bool KyVideoStripPainterConfig::isNeutralToMetaData() const
{
    return d->frames.size() <= 1 && !d->decoration;
}

KyFotoAssemblyInstruction *KyVideoStripPainterConfig::clone() const
{
    return new KyVideoStripPainterConfig(*this);
}

KyDrawable KyVideoStripPainterConfig::assemble(const KyFoto &video) const
{
    const KyVideoStripPainter painter(KyVideo::create(video, true), *this);
    return KyDrawable(painter.paint());
}

QRect KyVideoStripPainterConfig::targetRect(const QRect &rect) const
{
    QImage blank(rect.size(), QImage::Format_Mono);
    const KyVideoStripPainter painter(blank, *this);
    return QRect(QPoint(0, 0), painter.totalSize());
}

QColor KyVideoStripPainterConfig::stripColor() const
{
    return d->stripColor;
}

KyVideoFrameIndexList KyVideoStripPainterConfig::frameIndices() const
{
    return d->frames;
}

int KyVideoStripPainterConfig::frameCount() const
{
    return d->frames.size();
}

KyAngle KyVideoStripPainterConfig::rotation() const
{
    return d->rotation;
}

bool KyVideoStripPainterConfig::layoutIsHorizontal() const
{
    return d->horizontal;
}

bool KyVideoStripPainterConfig::showVideoStrip() const
{
    return d->decoration;
}

bool KyVideoStripPainterConfig::isValid() const
{
    return !d->frames.isEmpty();
}

void KyVideoStripPainterConfig::setFrames(const KyVideoFrameIndexList &frames)
{
    d->frames = frames;
}

void KyVideoStripPainterConfig::setRotation(const KyAngle &rotation)
{
    d->rotation = rotation;
}

void KyVideoStripPainterConfig::setLayoutHorizontal(bool horizontal)
{
    d->horizontal = horizontal;
}

void KyVideoStripPainterConfig::setShowFilmStrip(bool decoration)
{
    d->decoration = decoration;
}

void KyVideoStripPainterConfig::setStripColor(const QColor &color)
{
    d->stripColor = color;
}

void KyVideoStripPainterConfig::checkFrames()
{
    d.detach();
}

void KyVideoStripPainterConfig::replaceFrame(const KyVideoFrameIndex &frame, int position)
{
    if (position < 0 || position >= d->frames.size())
        return;
    d->frames[position] = frame;
}

void KyVideoStripPainterConfig::setFrameCount(int count, const KyVideo &video)
{
    const int difference = frameCount() - count;
    if (difference > 0) {
        KyVideoFrameIndexList frames = d->frames;
        frames.erase(frames.end() - qMin(difference, frames.size()), frames.end());
        d->frames = frames;
        return;
    }
    if (difference == 0)
        return;
    const KyVideoFrameIndex base = guessInsertFrame(video);
    const int videoFrames = video.numFrames();
    if (videoFrames <= 0)
        return;
    KyVideoFrameIndexList frames = d->frames;
    for (int i = 0; i < -difference; ++i)
        frames.append(KyVideoFrameIndex(int((qint64(base.frame()) + 100 + i) % videoFrames)));
    d->frames = frames;
}

KyVideoFrameIndex KyVideoStripPainterConfig::guessInsertFrame(const KyVideo &video) const
{
    return d->frames.isEmpty() ? video.defaultFrameIndex() : d->frames.last();
}

int KyVideoStripPainterConfig::indexAt(const QPointF &point) const
{
    const double x = d->horizontal ? point.x() : point.y();
    if (x >= 0.0 && x <= 1.0)
        return int(frameCount() * x);
    return -1;
}

KyFotoList KyVideoStripPainterConfig::frames(const KyVideo &video) const
{
    return video.frames(d->frames);
}

QList<QImage> KyVideoStripPainterConfig::frameImages(const KyVideo &video) const
{
    QList<QImage> images = frames(video).images();
    for (QImage &image : images)
        image = turnedStripFrame(image, d->rotation);
    return images;
}

QList<QImage> KyVideoStripPainterConfig::frameImages(const KyVideo &video, const QSize &size,
                                                     KyBackgroundJobPriority priority,
                                                     KyFotoCacheResultHint *hint) const
{
    QList<QImage> images;
    const KyFotoList fotos = frames(video);
    images.reserve(fotos.size());
    for (const KyFoto &foto : fotos) {
        KyFotoCacheResultHint frameHint = FOTO_CACHE_RESULT_NOT_CACHED;
        const KyDrawable drawable = KyFotoAccess::drawable(foto, size, priority, KyCachingOption(13), &frameHint);
        images.append(turnedStripFrame(drawable.image(), d->rotation));
        if (hint)
            *hint = KyFotoCacheResultHint(*hint | frameHint);
    }
    return images;
}

QSize KyVideoStripPainterConfig::targetSize(const KyVideo &video) const
{
    return KyVideoStripPainter(video, *this).totalSize();
}

KyMediaFormat KyVideoStripPainterConfig::sugestedMediaFormat() const
{
    return KyMediaFormat(d->decoration ? MEDIA_FORMAT_PNG : MEDIA_FORMAT_JPEG);
}

QString KyVideoStripPainterConfig::filenameHint() const
{
    return d->frames.toCsv();
}

unsigned int KyVideoStripPainterConfig::hash() const
{
    unsigned int h = unsigned(d->rotation.degrees()) ^ d->frames.hash();
    if (d->horizontal)
        h ^= 2605u;
    if (d->decoration)
        h ^= 2511u;
    return h;
}

bool KyVideoStripPainterConfig::operator==(const KyVideoStripPainterConfig &other) const
{
    return d == other.d
           || (d->frames == other.d->frames && d->rotation == other.d->rotation
               && d->decoration == other.d->decoration && d->horizontal == other.d->horizontal
               && d->stripColor == other.d->stripColor);
}

void KyVideoStripPainterConfig::toXML(QDomElement &element) const
{
    if (d->frames.isEmpty())
        return;
    d->frames.encode(element);
    element.setAttribute(QStringLiteral("frameRotation"), d->rotation.degrees());
    element.setAttribute(QStringLiteral("decoration"), d->decoration ? 1 : 0);
    element.setAttribute(QStringLiteral("IsHorizontal"), d->horizontal ? 1 : 0);
    element.setAttribute(QStringLiteral("stripColor"), d->stripColor.name(QColor::HexRgb));
}

QUrlQuery KyVideoStripPainterConfig::toUrlQuery() const
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("frames"), d->frames.toCsv());
    query.addQueryItem(QStringLiteral("rotate"), QString::number(d->rotation.degrees()));
    query.addQueryItem(QStringLiteral("decorate"), d->decoration ? QStringLiteral("1") : QStringLiteral("0"));
    query.addQueryItem(QStringLiteral("horizontal"), d->horizontal ? QStringLiteral("1") : QStringLiteral("0"));
    query.addQueryItem(QStringLiteral("stripColor"),
                       QString::number(d->stripColor.alpha(), 16) + d->stripColor.name(QColor::HexRgb).mid(1));
    return query;
}

QDebug operator<<(QDebug stream, const KyVideoStripPainterConfig &config)
{
    QDebugStateSaver saver(stream);
    stream.nospace() << "KyVideoStripPainterConfigImpl Parameter : " << int(config.layoutIsHorizontal()) << " "
                     << int(config.showVideoStrip()) << " KyVideoStripPainterConfigImpl Framecount : "
                     << config.frameCount();
    return stream;
}
