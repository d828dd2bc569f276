#include "KyGPXTrack.h"

#include "KyGPXTrackFileRegistry.h"
#include "KyGPXTrackFileRegistryKey.h"
#include "KyGPXTrackImpl.h"
#include "KyXMLBuilder.h"
#include "KyXMLLoader.h"

#include <QDomDocument>
#include <QPainterPath>

namespace {
const QString trackTag = QStringLiteral("trk");
const QString includeTag = QStringLiteral("include");
const QString nameTag = QStringLiteral("name");
const QString descriptionTag = QStringLiteral("desc");
const QString segmentTag = QStringLiteral("trkseg");
const QString shapeTag = QStringLiteral("shape");
const QString enclavesTag = QStringLiteral("enclaves");

// The default folder stands for "no folder given": tracks stay inline.
bool isFolderGiven(const QDir &folder)
{
    return folder != QDir();
}
} // namespace

KyGPXTrack::KyGPXTrack()
    : d(new KyGPXTrackImpl)
{
}

KyGPXTrack::KyGPXTrack(const KyGPXTrackPoint &point)
    : d(new KyGPXTrackImpl)
{
    d->setName(point.description());
    d->setShape(KyGPXTrackShape(TRACK_SHAPE_POINT));
    if (point.position().isValid())
        d->setSegments({KyGPXTrackSegment(point)});
}

KyGPXTrack::KyGPXTrack(const QString &name, const QString &description, const QList<KyGPXTrackSegment> &segments,
                       const KyGPXTrackShape &shape)
    : d(new KyGPXTrackImpl(name, description, segments, shape))
{
}

KyGPXTrack::KyGPXTrack(const QDomElement &track, const QDir &folder)
    : d(new KyGPXTrackImpl)
{
    fromXml(track, folder);
}

KyGPXTrack::KyGPXTrack(const KyGPXTrack &other) = default;
KyGPXTrack::KyGPXTrack(KyGPXTrack &&other) noexcept = default;
KyGPXTrack &KyGPXTrack::operator=(const KyGPXTrack &other) = default;
KyGPXTrack &KyGPXTrack::operator=(KyGPXTrack &&other) noexcept = default;
KyGPXTrack::~KyGPXTrack() = default;

QString KyGPXTrack::name() const
{
    return d->name();
}

QString KyGPXTrack::description() const
{
    return d->description();
}

KyGPXTrackShape KyGPXTrack::shape() const
{
    return d->shape();
}

QList<KyGPXTrackSegment> KyGPXTrack::segments() const
{
    return d->segments();
}

QList<KyGPXTrack> KyGPXTrack::enclaves() const
{
    return d->enclaves();
}

void KyGPXTrack::setName(const QString &name)
{
    d->setName(name);
}

void KyGPXTrack::setShape(const KyGPXTrackShape &shape)
{
    d->setShape(shape);
}

void KyGPXTrack::setEnclaves(const QList<KyGPXTrack> &enclaves)
{
    d->setEnclaves(enclaves);
}

void KyGPXTrack::addEnclave(const KyGPXTrack &enclave)
{
    d->addEnclave(enclave);
}

KyGPXTrackShape KyGPXTrack::naturalShape() const
{
    return KyGPXTrackImpl::autoDetectShape(d->segments());
}

bool KyGPXTrack::hasShape(const KyGPXTrackShape &shape) const
{
    return d->shape() == shape;
}

bool KyGPXTrack::isValid() const
{
    return !d->segments().isEmpty();
}

int KyGPXTrack::countPoints() const
{
    return allPoints().size();
}

bool KyGPXTrack::isEnclave(const KyGPXTrack &other) const
{
    if (!hasShape(TRACK_SHAPE_POLYGON) || !other.hasShape(TRACK_SHAPE_POLYGON))
        return false;
    return allPoints().toPainterPath().contains(other.allPoints().toPainterPath());
}

bool KyGPXTrack::operator==(const KyGPXTrack &other) const
{
    // Const access: comparing never detaches either record.
    const KyGPXTrackImpl *mine = d.constData();
    const KyGPXTrackImpl *theirs = other.d.constData();
    return mine == theirs || *mine == *theirs;
}

bool KyGPXTrack::operator<(const KyGPXTrack &other) const
{
    const KyGeoPositionList mine = allPoints();
    const KyGeoPositionList theirs = other.allPoints();
    if (mine.size() == theirs.size() && !mine.isEmpty())
        return mine.first() < theirs.first();
    return mine.size() < theirs.size();
}

bool KyGPXTrack::operator>(const KyGPXTrack &other) const
{
    const KyGeoPositionList mine = allPoints();
    const KyGeoPositionList theirs = other.allPoints();
    if (mine.size() == theirs.size() && !mine.isEmpty())
        return mine.first() > theirs.first();
    return mine.size() > theirs.size();
}

KyGeoPositionList KyGPXTrack::allPoints() const
{
    return d->allPoints();
}

QList<KyGeoPositionList> KyGPXTrack::chunkedPoints() const
{
    return d->chunkedPoints();
}

bool KyGPXTrack::isSinglePoint() const
{
    return d->isSinglePoint();
}

KyGeoPosition KyGPXTrack::firstPoint() const
{
    return d->firstPoint();
}

KyGeoPosition KyGPXTrack::lastPoint() const
{
    return d->lastPoint();
}

QList<QDateTime> KyGPXTrack::allTimeStamps() const
{
    return d->allTimeStamps();
}

KyGPXTrack KyGPXTrack::decodeKml(const QString &name, const QString &description, const QString &coordinates,
                                const KyGPXTrackShape &shape)
{
    KyGPXTrack track;
    track.d = new KyGPXTrackImpl(KyGPXTrackImpl::decodeKml(name, description, coordinates, shape));
    return track;
}

void KyGPXTrack::toXml(QDomElement parent, const QDir &folder) const
{
    QDomElement track = buildTrackElement(parent);
    if (isFolderGiven(folder) && folder.exists()) {
        const QString fileName =
            KyGPXTrackFileRegistry::instance()->createAssignedFile(KyGPXTrackFileRegistryKey(*this, folder));
        // No file could be written: the document keeps the track itself
        // rather than naming a file that is not there.
        if (!fileName.isEmpty()) {
            KyXMLBuilder::buildDomElement(track, includeTag, fileName);
            return;
        }
    }
    buildXmlBody(track);
}

void KyGPXTrack::saveAsGpxFile(const QFileInfo &file) const
{
    QDomDocument document;
    QDomElement root = KyXMLBuilder::buildRootElement(document, QStringLiteral("gpx"));
    QDomElement track = buildTrackElement(root);
    buildXmlBody(track);
    KyXMLBuilder::saveUTF8(document, file, nullptr);
}

void KyGPXTrack::fromXml(const QDomElement &track, const QDir &folder)
{
    // Only the file name counts, for reading and for the registry alike: an
    // include never reaches outside the folder.
    QString includeName;
    for (QDomElement child = track.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == includeTag) {
            if (!isFolderGiven(folder))
                continue;
            includeName = QFileInfo(child.text()).fileName();
            const QFileInfo file(folder, includeName);
            const QDomElement root = KyXMLLoader::loadDocumentElement(file);
            // Read with the default folder, so an include inside a track file
            // is not followed.
            fromXml(root.firstChildElement(trackTag), QDir());
        } else if (tag == nameTag) {
            d->setName(child.text());
        } else if (tag == descriptionTag) {
            d->setDescription(child.text());
        } else if (tag == segmentTag) {
            d->addSegment(KyGPXTrackSegment(child));
        } else if (tag == shapeTag) {
            d->setShape(KyGPXTrackShape(child.text()));
        } else if (tag == enclavesTag) {
            for (QDomElement inner = child.firstChildElement(); !inner.isNull(); inner = inner.nextSiblingElement()) {
                KyGPXTrack enclave;
                enclave.fromXml(inner, QDir());
                d->addEnclave(enclave);
            }
        }
    }
    if (d->shape() == TRACK_SHAPE_AUTO)
        d->setShape(KyGPXTrackImpl::autoDetectShape(d->segments()));
    if (!includeName.isEmpty())
        KyGPXTrackFileRegistry::instance()->registerFile(KyGPXTrackFileRegistryKey(*this, folder), includeName);
}

void KyGPXTrack::buildXmlBody(QDomElement track) const
{
    KyXMLBuilder::buildDomElement(track, nameTag, d->name());
    KyXMLBuilder::buildDomElement(track, shapeTag, d->shape().encodeCSV());
    for (const KyGPXTrackSegment &segment : d->segments())
        segment.toXml(track);
    const QList<KyGPXTrack> enclaves = d->enclaves();
    if (enclaves.isEmpty())
        return;
    QDomElement enclavesElement = KyXMLBuilder::buildDomElement(track, enclavesTag);
    for (const KyGPXTrack &enclave : enclaves)
        enclave.toXml(enclavesElement, QDir());
}

QDomElement KyGPXTrack::buildTrackElement(QDomElement parent) const
{
    return KyXMLBuilder::buildDomElement(parent, trackTag);
}
