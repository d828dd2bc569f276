#include "KyVideoStripConfig.h"

#include "KyDrawable.h"
#include "KyFotoList.h"
#include "KyMediaFormat.h"
#include "KyVideoStripConfigImpl.h"
#include "KyXMLBuilder.h"
#include "KyXMLParser.h"

#include <QDebug>
#include <QDomElement>
#include <QPointF>
#include <QUrlQuery>

namespace {

const QString &refAreaIDName()
{
    static const QString name = QStringLiteral("refAreaID");
    return name;
}

} // namespace

KyVideoStripConfig::KyVideoStripConfig()
    : d(null().d)
{
}

KyVideoStripConfig::KyVideoStripConfig(const KyVideoFrameIndexList &frames, const KyAngle &rotation,
                                       bool horizontal, bool decoration, const QColor &stripColor,
                                       const QString &refAreaID)
    : d(new KyVideoStripConfigImpl)
{
    d->painterConfig = KyVideoStripPainterConfig(frames, rotation, horizontal, decoration, stripColor);
    d->refAreaID = refAreaID;
}

KyVideoStripConfig::KyVideoStripConfig(const QDomElement &element)
    : d(new KyVideoStripConfigImpl)
{
    d->painterConfig = KyVideoStripPainterConfig(element);
    const QDomElement frames = element.firstChildElement(QStringLiteral("frames"));
    if (!frames.isNull())
        d->refAreaID = KyXMLParser::attribute(frames, refAreaIDName());
}

KyVideoStripConfig::KyVideoStripConfig(const QString &text)
    : d(new KyVideoStripConfigImpl)
{
    const QUrlQuery query(text);
    d->painterConfig = KyVideoStripPainterConfig(query);
    d->refAreaID = query.queryItemValue(refAreaIDName(), QUrl::FullyDecoded);
}

KyVideoStripConfig::KyVideoStripConfig(const KyVideoStripConfig &other) = default;
KyVideoStripConfig::KyVideoStripConfig(KyVideoStripConfig &&other) noexcept = default;
KyVideoStripConfig &KyVideoStripConfig::operator=(const KyVideoStripConfig &other) = default;
KyVideoStripConfig &KyVideoStripConfig::operator=(KyVideoStripConfig &&other) noexcept = default;
KyVideoStripConfig::~KyVideoStripConfig() = default;

const KyVideoStripConfig &KyVideoStripConfig::null()
{
    static const KyVideoStripConfig instance(KyVideoFrameIndexList(), KyAngle(0), false, true, QColor(Qt::black),
                                             QString());
    return instance;
}

KyFotoAssemblyInstruction *KyVideoStripConfig::clone() const
{
    return new KyVideoStripConfig(*this);
}

KyDrawable KyVideoStripConfig::assemble(const KyFoto &video) const
{
    return d->painterConfig.assemble(video);
}

QRect KyVideoStripConfig::targetRect(const QRect &rect) const
{
    return d->painterConfig.targetRect(rect);
}

QString KyVideoStripConfig::refAreaID() const
{
    return d->refAreaID;
}

QColor KyVideoStripConfig::stripColor() const
{
    return d->painterConfig.stripColor();
}

KyVideoStripPainterConfig KyVideoStripConfig::painterConfig() const
{
    return d->painterConfig;
}

void KyVideoStripConfig::setPainterConfig(const KyVideoStripPainterConfig &config)
{
    d->painterConfig = config;
}

void KyVideoStripConfig::setRefAreaID(const QString &refAreaID)
{
    d->refAreaID = refAreaID;
}

KyVideoFrameIndexList KyVideoStripConfig::frameIndices() const { return d->painterConfig.frameIndices(); }
int KyVideoStripConfig::frameCount() const { return d->painterConfig.frameCount(); }
KyAngle KyVideoStripConfig::rotation() const { return d->painterConfig.rotation(); }
bool KyVideoStripConfig::layoutIsHorizontal() const { return d->painterConfig.layoutIsHorizontal(); }
bool KyVideoStripConfig::showVideoStrip() const { return d->painterConfig.showVideoStrip(); }
bool KyVideoStripConfig::isValid() const { return d->painterConfig.isValid(); }
void KyVideoStripConfig::setFrames(const KyVideoFrameIndexList &frames) { d->painterConfig.setFrames(frames); }
void KyVideoStripConfig::setRotation(const KyAngle &rotation) { d->painterConfig.setRotation(rotation); }
void KyVideoStripConfig::setLayoutHorizontal(bool horizontal) { d->painterConfig.setLayoutHorizontal(horizontal); }
void KyVideoStripConfig::setShowFilmStrip(bool decoration) { d->painterConfig.setShowFilmStrip(decoration); }
void KyVideoStripConfig::setStripColor(const QColor &color) { d->painterConfig.setStripColor(color); }
void KyVideoStripConfig::checkFrames() { d->painterConfig.checkFrames(); }

void KyVideoStripConfig::replaceFrame(const KyVideoFrameIndex &frame, int position)
{
    d->painterConfig.replaceFrame(frame, position);
}

void KyVideoStripConfig::setFrameCount(int count, const KyVideo &video)
{
    d->painterConfig.setFrameCount(count, video);
}

KyVideoFrameIndex KyVideoStripConfig::guessInsertFrame(const KyVideo &video) const
{
    return d->painterConfig.guessInsertFrame(video);
}

int KyVideoStripConfig::indexAt(const QPointF &point) const { return d->painterConfig.indexAt(point); }
KyFotoList KyVideoStripConfig::frames(const KyVideo &video) const { return d->painterConfig.frames(video); }

QList<QImage> KyVideoStripConfig::frameImages(const KyVideo &video) const
{
    return d->painterConfig.frameImages(video);
}

QList<QImage> KyVideoStripConfig::frameImages(const KyVideo &video, const QSize &size,
                                              KyBackgroundJobPriority priority, KyFotoCacheResultHint *hint) const
{
    return d->painterConfig.frameImages(video, size, priority, hint);
}

QSize KyVideoStripConfig::targetSize(const KyVideo &video) const { return d->painterConfig.targetSize(video); }
KyMediaFormat KyVideoStripConfig::sugestedMediaFormat() const { return d->painterConfig.sugestedMediaFormat(); }
QString KyVideoStripConfig::filenameHint() const { return d->painterConfig.filenameHint(); }
unsigned int KyVideoStripConfig::hash() const { return d->painterConfig.hash(); }

bool KyVideoStripConfig::operator==(const KyVideoStripConfig &other) const
{
    return d == other.d || (d->painterConfig == other.d->painterConfig && d->refAreaID == other.d->refAreaID);
}

void KyVideoStripConfig::toXML(QDomElement &element) const
{
    if (!isValid())
        return;
    QDomElement frames = KyXMLBuilder::buildDomElement(element, QStringLiteral("frames"));
    d->painterConfig.toXML(frames);
    frames.setAttribute(refAreaIDName(), d->refAreaID);
}

QString KyVideoStripConfig::toCsv() const
{
    QUrlQuery query = d->painterConfig.toUrlQuery();
    query.addQueryItem(refAreaIDName(), d->refAreaID);
    return query.toString();
}

QDebug operator<<(QDebug stream, const KyVideoStripConfig &config)
{
    QDebugStateSaver saver(stream);
    stream.nospace() << "KyVideoStripConfigImpl Parameter : " << int(config.layoutIsHorizontal()) << " "
                     << int(config.showVideoStrip()) << " KyVideoStripConfigImpl Framecount : "
                     << config.frameCount();
    return stream;
}
