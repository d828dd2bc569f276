#include "KyGPXConfiguredTrackList.h"

#include "KyTrackSelectionFactory.h"

#include <algorithm>

KyGPXConfiguredTrackList::KyGPXConfiguredTrackList() = default;

KyGPXConfiguredTrackList::KyGPXConfiguredTrackList(const QList<KyGPXConfiguredTrack> &tracks)
    : QList<KyGPXConfiguredTrack>(tracks)
{
}

KyGPXConfiguredTrackList::KyGPXConfiguredTrackList(const KyGPXConfiguredTrack &track)
{
    append(track);
}

KyGPXConfiguredTrackList::KyGPXConfiguredTrackList(const QDomElement &element, const QString &tagName,
                                                   const QDir &dir)
{
    for (QDomElement child = element.firstChildElement(tagName); !child.isNull();
         child = child.nextSiblingElement(tagName))
        append(KyGPXConfiguredTrack(child, dir));
}

KyGPXConfiguredTrackList::KyGPXConfiguredTrackList(const KyGPXConfiguredTrackList &other) = default;
KyGPXConfiguredTrackList::KyGPXConfiguredTrackList(KyGPXConfiguredTrackList &&other) noexcept = default;
KyGPXConfiguredTrackList &KyGPXConfiguredTrackList::operator=(const KyGPXConfiguredTrackList &other) = default;
KyGPXConfiguredTrackList &KyGPXConfiguredTrackList::operator=(KyGPXConfiguredTrackList &&other) noexcept = default;
KyGPXConfiguredTrackList::~KyGPXConfiguredTrackList() = default;

KyGPXTrackConfiguration KyGPXConfiguredTrackList::configuration(int index) const
{
    if (!checkRange(index))
        return KyGPXConfiguredTrack().configuration();
    return at(index).configuration();
}

bool KyGPXConfiguredTrackList::setConfiguration(int index, const KyGPXTrackConfiguration &configuration)
{
    KyGPXTrackConfiguration wanted(configuration);
    if (wanted.trackShape() == TRACK_SHAPE_UNKNOWN)
        wanted.setTrackShape(KyGPXTrackShape(TRACK_SHAPE_AUTO));
    if (!checkRange(index) || at(index).configuration() == wanted)
        return false;
    (*this)[index].setConfiguration(wanted);
    return true;
}

bool KyGPXConfiguredTrackList::moveTrack(int from, int to)
{
    if (!checkRange(from) || !checkRange(to))
        return false;
    move(from, to);
    return true;
}

KyGPXTrackSelectionComparisonResult KyGPXConfiguredTrackList::compare(const KyGPXConfiguredTrackList &other) const
{
    KyGPXTrackSelectionComparisonResult result;
    const int common = std::min(size(), other.size());
    for (int i = 0; i < common; ++i) {
        const KyGPXTrackAspect aspects = at(i).differentAspects(other.at(i));
        if (aspects != TRACK_ASPECT_NONE) {
            result.addChangingTrack(i);
            result.addChangingAspects(aspects);
        }
    }
    return result;
}

bool KyGPXConfiguredTrackList::wouldChangeHaloToVisibleAgainst(const KyGPXConfiguredTrackList &other) const
{
    const int common = std::min(size(), other.size());
    for (int i = 0; i < common; ++i) {
        if (at(i).wouldChangeHaloToVisibleAgainst(other.at(i)))
            return true;
    }
    return false;
}

void KyGPXConfiguredTrackList::toXml(QDomElement &element, const QString &tagName, const QDir &dir) const
{
    for (const KyGPXConfiguredTrack &track : *this)
        track.toXml(element, tagName, dir);
}

KyGPXConfiguredTrackList KyGPXConfiguredTrackList::fromFile()
{
    return KyTrackSelectionFactory::instance()->askUserReadFile();
}
