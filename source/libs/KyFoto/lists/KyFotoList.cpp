#include "KyFotoList.h"

#include "KyBackgroundJobPriority.h"
#include "KyCachingOption.h"
#include "KyDrawable.h"
#include "KyFotoAccess.h"
#include "KyFotoBuilder.h"
#include "KyFotoCacheSizeDescription.h"
#include "KyFotoKeyFileInfo.h"
#include "KyFotoManifestationStatus.h"
#include "KyFotoMimeData.h"
#include "KyFotoRelationshipNature.h"
#include "KyFotoSafeContainer.h"
#include "KyFotoSafeContainerLocation.h"
#include "KyMediaDescriptor.h"
#include "KyMediaFormat.h"
#include "KyMediaLoader.h"
#include "KyVideoFrameIndex.h"
#include "KyVideoFrameIndexList.h"
// filters, queries, sorting and selection
#include "KyBackgroundJob.h"
#include "KyBackgroundJobManager.h"
#include "KyBackgroundTask.h"
#include "KyDateRange.h"
#include "KyFotoCacheManager.h"
#include "KyFotoHealth.h"
#include "KyFotoMetaDataCache.h"
#include "KyFotoMetaDataLoadingJob.h"
#include "KyFotoSourceAbilities.h"
#include "KyGeoPosition.h"
#include "KyGeoPositionList.h"
#include "KyGeoPositionRect.h"
#include "KyMainWindowHandle.h"
#include "KyOrientation.h"
#include "KyPictureTakenOption.h"
#include "KyPortraitAndLandscapeCount.h"
#include "KyProgressDialogController.h"
#include "KyVideo.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QThread>
#include <QWidget>
#include <QtDebug>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// QFileInfo has no qHash of its own; two infos of one absolute path are the
// candidates for equality.
struct KyFileInfoByPath
{
    QFileInfo info;
    bool operator==(const KyFileInfoByPath &other) const { return info == other.info; }
};

uint qHash(const KyFileInfoByPath &file, uint seed = 0) noexcept
{
    return ::qHash(file.info.absoluteFilePath(), seed);
}

bool kyFotoIsUnhealthy(const KyFoto &foto)
{
    return !foto.isValid() || KyFotoAccess::fotoHealth(foto) != FOTO_HEALTH_HEALTHY;
}

} // namespace

KyFotoList::KyFotoList(const KyFoto &foto)
{
    append(foto);
}

KyFotoList::KyFotoList(const QList<QFileInfo> &files)
{
    QSet<KyFileInfoByPath> seen;
    reserve(files.size());
    for (const QFileInfo &file : files) {
        const KyFileInfoByPath candidate{file};
        if (seen.contains(candidate))
            continue;
        seen.insert(candidate);
        append(KyFoto(file));
    }
}

KyFotoList::KyFotoList(const QList<QUrl> &urls)
{
    const KyFotoBuilder *builder = KyFotoBuilder::instance();
    for (const QUrl &url : urls)
        append(builder->buildFotos(url));
}

KyFotoList::KyFotoList(const QStringList &paths)
{
    for (const QString &path : paths)
        appendUnique(KyFoto(KyFotoKeyFileInfo(path, KyVideoFrameIndex())));
}

KyFotoList::KyFotoList(const KyFoto &video, const KyVideoFrameIndexList &frames)
{
    if (!video.isLocalFile() || !KyFotoAccess::isVideo(video))
        return;
    const QFileInfo file = video.localFileInfo();
    reserve(frames.size());
    for (const KyVideoFrameIndex &frame : frames)
        append(KyFoto(KyFotoKeyFileInfo(file, frame)));
}

KyFotoList::KyFotoList(const QMimeData *data, KyFotoSafeContainer *container)
{
    if (!data)
        return;
    if (const auto *own = qobject_cast<const KyFotoMimeData *>(data)) {
        *this = own->fotoList();
        return;
    }
    if (data->hasFormat(KyFotoMimeData::MIME_TYPE_KY_APPLE_PHOTOS)) {
        handleApplePhotos(data);
        return;
    }
    if (data->hasUrls()) {
        appendUnique(KyFotoList(data->urls()));
        return;
    }
    if (data->hasImage()) {
        if (!container) {
            qWarning() << "kann nur funktinieren, wenn ein SafeContainer angegeben wird.";
            return;
        }
        // A pasted picture has no file of its own: the container keeps it as
        // a new photo.
        const QImage image = qvariant_cast<QImage>(data->imageData());
        if (image.isNull()) {
            qWarning() << "the pasted data holds no picture that can be read; it is ignored";
            return;
        }
        const KyFoto pasted = container->saveChildWithNewBitmap(
            KyFoto(), image, KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY));
        // A picture that could not be written is no photo to hand on.
        if (KyFotoAccess::manifestationStatus(pasted) == MANIFESTATION_FAILED)
            return;
        appendUnique(pasted);
    }
}

KyFotoList KyFotoList::urlsDoNotHaveToExist(const QList<QUrl> &urls)
{
    KyFotoList fotos;
    fotos.reserve(urls.size());
    for (const QUrl &url : urls)
        fotos.append(KyFoto(KyMediaDescriptor(url, KyVideoFrameIndex())));
    return fotos;
}

KyFotoList KyFotoList::createListWithNInvalidFotos(int n)
{
    KyFotoList fotos;
    for (int i = 0; i < n; ++i)
        fotos.append(KyFoto());
    return fotos;
}

bool KyFotoList::containsFotos(const QMimeData *data)
{
    if (!data)
        return false;
    if (data->hasImage())
        return true;
    if (!data->hasUrls())
        return false;
    const KyFotoBuilder *builder = KyFotoBuilder::instance();
    const QList<QUrl> urls = data->urls();
    return std::any_of(urls.cbegin(), urls.cend(), [builder](const QUrl &url) { return builder->canHandle(url); });
}

bool KyFotoList::containsVideos(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return false;
    const KyFotoBuilder *builder = KyFotoBuilder::instance();
    for (const QUrl &url : KyFotoMimeData::carefulUrls(data)) {
        if (!builder->canHandle(url))
            continue;
        const KyMediaDescriptor medium(QFileInfo(url.toLocalFile()), KyVideoFrameIndex());
        if (KyMediaLoader::instance()->mediaFormat(medium).isVideo())
            return true;
    }
    return false;
}

bool KyFotoList::couldDecode(const QMimeData *data)
{
    return data && (data->hasUrls() || qobject_cast<const KyFotoMimeData *>(data));
}

bool KyFotoList::couldDecodeClipboard()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard && couldDecode(clipboard->mimeData(QClipboard::Clipboard));
}

bool KyFotoList::hasSourceOf(const KyFotoList &list, const KyFoto &foto)
{
    const QString wanted = foto.url().toString();
    return std::any_of(list.cbegin(), list.cend(), [&wanted](const KyFoto &element) {
        return KyFotoAccess::source(element, KyFotoRelationshipNature(RELATIONSHIP_ANY)).url().toString() == wanted;
    });
}

KyFotoList &KyFotoList::operator+=(const QList<QFileInfo> &files)
{
    reserve(size() + files.size());
    for (const QFileInfo &file : files)
        append(KyFoto(file));
    return *this;
}

void KyFotoList::appendUnique(const KyFoto &foto)
{
    if (!contains(foto))
        append(foto);
}

void KyFotoList::appendUnique(const KyFotoList &fotos)
{
    for (const KyFoto &foto : fotos)
        appendUnique(foto);
}

QSet<KyFoto> KyFotoList::asSet() const
{
    return QSet<KyFoto>(cbegin(), cend());
}

KyFotoList KyFotoList::without(const KyFotoList &other) const
{
    KyFotoList rest;
    for (const KyFoto &foto : *this) {
        if (!other.contains(foto))
            rest.append(foto);
    }
    return rest;
}

KyFotoList KyFotoList::without(const QSet<KyFoto> &other) const
{
    KyFotoList rest;
    for (const KyFoto &foto : *this) {
        if (!other.contains(foto))
            rest.append(foto);
    }
    return rest;
}

bool KyFotoList::intersects(const KyFotoList &other) const
{
    return std::any_of(cbegin(), cend(), [&other](const KyFoto &foto) { return other.contains(foto); });
}

void KyFotoList::removeTheseFotos(const KyFotoList &other)
{
    for (const KyFoto &foto : other)
        removeOne(foto);
}

bool KyFotoList::removeUnhealthy()
{
    // The registry is asked once per distinct photo; removeAll takes every
    // element equal to it.
    const KyFotoList unhealthy = [this] {
        KyFotoList found;
        for (const KyFoto &foto : *this) {
            if (!found.contains(foto) && kyFotoIsUnhealthy(foto))
                found.append(foto);
        }
        return found;
    }();
    for (const KyFoto &foto : unhealthy)
        removeAll(foto);
    return !unhealthy.isEmpty();
}

KyFotoList KyFotoList::takeFirstN(int n)
{
    if (n <= 0)
        return KyFotoList();
    const int count = std::min(n, size());
    KyFotoList taken(mid(0, count));
    erase(begin(), begin() + count);
    return taken;
}

KyFotoList KyFotoList::reverted() const
{
    KyFotoList reversed;
    reversed.reserve(size());
    std::copy(crbegin(), crend(), std::back_inserter(reversed));
    return reversed;
}

QList<QUrl> KyFotoList::toUrlList() const
{
    QList<QUrl> urls;
    urls.reserve(size());
    for (const KyFoto &foto : *this)
        urls.append(foto.url());
    return urls;
}

QStringList KyFotoList::toUrlStringList() const
{
    QStringList texts;
    texts.reserve(size());
    for (const KyFoto &foto : *this)
        texts.append(foto.url().toString());
    return texts;
}

QList<QVariant> KyFotoList::toUrlVariantList() const
{
    QList<QVariant> variants;
    variants.reserve(size());
    for (const QUrl &url : toUrlList())
        variants.append(QVariant(url));
    return variants;
}

QList<QFileInfo> KyFotoList::localFiles() const
{
    QList<QFileInfo> files;
    for (const QUrl &url : toUrlList()) {
        const QFileInfo file(url.toLocalFile());
        if (file.exists())
            files.append(file);
    }
    return files;
}

QList<QFileInfo> KyFotoList::toLocalFileInfoList() const
{
    QList<QFileInfo> files;
    for (const KyFoto &foto : *this) {
        if (foto.isLocalFile())
            files.append(foto.localFileInfo());
    }
    return files;
}

KyFotoMimeData *KyFotoList::toMimeData() const
{
    return new KyFotoMimeData(*this);
}

QList<QImage> KyFotoList::images() const
{
    QList<QImage> pictures;
    pictures.reserve(size());
    const KyCachingOption option(13);
    for (const KyFoto &foto : *this)
        pictures.append(
            KyFotoAccess::fullRes(foto, BACKGROUND_JOB_PRIORITY_IMMEDIATE, option).image());
    return pictures;
}

KyResourceIDSet KyFotoList::resources() const
{
    KyResourceIDSet all;
    for (const KyFoto &foto : *this)
        all.unite(foto.resources());
    return all;
}

KyVideoFrameIndexList KyFotoList::extractFrameIndices() const
{
    KyVideoFrameIndexList indices;
    for (const KyFoto &foto : *this) {
        const KyVideoFrameIndex index = foto.frameIndex();
        if (index.isValid())
            indices.append(index);
    }
    return indices;
}

void KyFotoList::handleApplePhotos(const QMimeData *data)
{
    const KyFotoBuilder *builder = KyFotoBuilder::instance();
    for (const QUrl &url : KyFotoMimeData::carefulUrls(data))
        appendUnique(builder->buildFotos(url));
}

QDebug operator<<(QDebug stream, const KyFotoList &fotos)
{
    for (const KyFoto &foto : fotos)
        stream << foto << "\n";
    return stream;
}

// ===== filters and queries =====================================================

namespace {

constexpr KyBackgroundJobPriority kyFotoListQueryPriority = BACKGROUND_JOB_PRIORITY_IMMEDIATE;

template <typename Keep>
KyFotoList kyFotoListKeeping(const KyFotoList &fotos, Keep keep)
{
    KyFotoList kept;
    for (const KyFoto &foto : fotos) {
        if (keep(foto))
            kept.append(foto);
    }
    return kept;
}

// The top of a photo's chain of parents. A chain that comes back to a photo
// it passed ends there instead of walking for ever.
KyFoto kyFotoListTopAncestor(const KyFoto &foto)
{
    const KyFotoRelationshipNature any(RELATIONSHIP_ANY);
    QSet<KyFoto> met{foto};
    KyFoto top = foto;
    for (;;) {
        const KyFoto parent = KyFotoAccess::parent(top, any);
        if (!parent.isValid() || met.contains(parent))
            return top;
        met.insert(parent);
        top = parent;
    }
}

// Rounding half up of a non-negative quotient, as the even slices need it.
int kyFotoListRoundedQuotient(double numerator, double denominator)
{
    return static_cast<int>(std::floor(numerator / denominator + 0.5));
}

} // namespace

KyFotoList KyFotoList::ableFotos(const KyFotoSourceAbilities &abilities) const
{
    // The invalid photo's key grants every ability and its health is not
    // known, yet nothing can be done with it.
    return kyFotoListKeeping(*this, [&](const KyFoto &foto) {
        return foto.isValid() && !KyFotoAccess::isVideoFrame(foto) && KyFotoAccess::can(foto, abilities)
            && KyFotoAccess::fotoHealth(foto) < FOTO_HEALTH_MISSING;
    });
}

KyFotoList KyFotoList::writableFotos() const
{
    return kyFotoListKeeping(*this, [](const KyFoto &foto) {
        return !KyFotoAccess::isVideoFrame(foto) && KyFotoAccess::isWritable(foto);
    });
}

KyFotoList KyFotoList::existingFotos() const
{
    return kyFotoListKeeping(*this, [](const KyFoto &foto) { return KyFotoAccess::fotoExistsToDataBase(foto); });
}

KyFotoList KyFotoList::onlyHealthy() const
{
    return kyFotoListKeeping(*this, [](const KyFoto &foto) { return !KyFotoAccess::isFotoUnhealthy(foto); });
}

KyFotoList KyFotoList::onlyLocalFiles() const
{
    return kyFotoListKeeping(*this, [](const KyFoto &foto) { return foto.isLocalFile(); });
}

KyFotoList KyFotoList::nonLocalFiles() const
{
    return kyFotoListKeeping(*this, [](const KyFoto &foto) {
        if (!foto.isValid())
            return false;
        const QUrl url = foto.url();
        return !url.isLocalFile() || !QFileInfo::exists(url.toLocalFile());
    });
}

KyFotoList KyFotoList::filterValid(bool valid) const
{
    return kyFotoListKeeping(*this, [valid](const KyFoto &foto) { return foto.isValid() == valid; });
}

KyFotoList KyFotoList::filterVideos(bool videos) const
{
    return kyFotoListKeeping(*this, [videos](const KyFoto &foto) { return KyFotoAccess::isVideo(foto) == videos; });
}

KyFotoList KyFotoList::withoutVideos() const
{
    return filterVideos(false);
}

KyFotoList KyFotoList::videosNotSuitableForTransfer() const
{
    return kyFotoListKeeping(*this, [](const KyFoto &foto) {
        return KyFotoAccess::isVideo(foto) && KyVideo::create(foto, true).isNotSuitableForTransfer();
    });
}

KyFotoList KyFotoList::videosToLong() const
{
    return kyFotoListKeeping(*this, [](const KyFoto &foto) {
        return KyFotoAccess::isVideo(foto) && KyVideo::create(foto, true).isTooLongForTransfer();
    });
}

KyFotoList KyFotoList::videoFrames() const
{
    return kyFotoListKeeping(*this, [](const KyFoto &foto) { return KyFotoAccess::isVideoFrame(foto); });
}

KyFotoList KyFotoList::withoutVideoFrames() const
{
    return kyFotoListKeeping(*this, [](const KyFoto &foto) { return !KyFotoAccess::isVideoFrame(foto); });
}

KyFotoList KyFotoList::filter(const KyMediaFormat &formats, bool keep) const
{
    return kyFotoListKeeping(*this,
                             [&](const KyFoto &foto) { return foto.mediaFormat().matches(formats) == keep; });
}

KyFotoList KyFotoList::filter(const KyOrientation &orientations) const
{
    return kyFotoListKeeping(*this, [&](const KyFoto &foto) {
        return orientations.matches(KyFotoAccess::orientation(foto, kyFotoListQueryPriority, false));
    });
}

KyFotoList KyFotoList::filterGeoReferenced() const
{
    return kyFotoListKeeping(*this, [](const KyFoto &foto) {
        return KyFotoAccess::isGeoTagged(foto, kyFotoListQueryPriority, false);
    });
}

KyFotoList KyFotoList::filterMinimumRating(int minimum) const
{
    if (minimum == 0)
        return *this;
    return kyFotoListKeeping(*this, [minimum](const KyFoto &foto) {
        return KyFotoAccess::adobeOrVemoRating(foto, kyFotoListQueryPriority, false) >= minimum;
    });
}

KyFotoList KyFotoList::fotosInSafeContainer(const KyFotoSafeContainer *container) const
{
    if (!container)
        return KyFotoList();
    const KyFotoSafeContainerLocation persistent(SAFE_CONTAINER_LOCATION_PERSISTENT);
    return kyFotoListKeeping(*this,
                             [&](const KyFoto &foto) { return container->isSafedInLocation(foto, persistent); });
}

KyFotoList KyFotoList::parentsInThisSafeContainer(const KyFotoSafeContainer *container) const
{
    if (!container)
        return KyFotoList();
    const KyFotoRelationshipNature any(RELATIONSHIP_ANY);
    QSet<KyFoto> parents;
    for (const KyFoto &foto : *this) {
        // A chain that comes back to a photo it passed ends there.
        QSet<KyFoto> met{foto};
        for (KyFoto parent = KyFotoAccess::parent(foto, any); parent.isValid() && !met.contains(parent);
             parent = KyFotoAccess::parent(parent, any)) {
            met.insert(parent);
            if (container->isSavedHere(parent))
                parents.insert(parent);
        }
    }
    return KyFotoList(parents.values());
}

KyFotoList KyFotoList::anchestors() const
{
    QSet<KyFoto> tops;
    for (const KyFoto &foto : *this) {
        if (foto.isValid())
            tops.insert(kyFotoListTopAncestor(foto));
    }
    return KyFotoList(tops.values());
}

KyFotoList KyFotoList::includingAnchestors() const
{
    KyFotoList all = *this;
    all += anchestors();
    return all;
}

int KyFotoList::countVideos(bool videos) const
{
    return static_cast<int>(
        std::count_if(begin(), end(), [videos](const KyFoto &foto) { return KyFotoAccess::isVideo(foto) == videos; }));
}

bool KyFotoList::containsVideosOnly() const
{
    return !isEmpty() && std::all_of(begin(), end(), [](const KyFoto &foto) { return KyFotoAccess::isVideo(foto); });
}

bool KyFotoList::containsFotosOnly() const
{
    return !isEmpty() && std::none_of(begin(), end(), [](const KyFoto &foto) { return KyFotoAccess::isVideo(foto); });
}

bool KyFotoList::isSuitableForVideoInfoWindow() const
{
    return std::any_of(begin(), end(), [](const KyFoto &foto) { return KyFotoAccess::isVideo(foto); });
}

KyGeoPositionList KyFotoList::geoPositions() const
{
    KyGeoPositionList positions;
    for (const KyFoto &foto : *this) {
        const KyGeoPosition position = KyFotoAccess::geoPosition(foto, kyFotoListQueryPriority, false);
        if (position.isValid())
            positions.append(position);
    }
    return positions;
}

bool KyFotoList::containsGeoPositions() const
{
    return !geoPositions().isEmpty();
}

KyGeoPositionRect KyFotoList::gpsBoundingBox() const
{
    KyGeoPositionRect box;
    for (const KyFoto &foto : *this)
        box.expandTo(KyFotoAccess::geoPosition(foto, kyFotoListQueryPriority, false));
    return box;
}

bool KyFotoList::allHaveAdobeRating() const
{
    return std::all_of(begin(), end(), [](const KyFoto &foto) {
        return KyFotoAccess::hasAdobeRating(foto, kyFotoListQueryPriority, false);
    });
}

bool KyFotoList::someHaveAdobeRating() const
{
    return std::any_of(begin(), end(), [](const KyFoto &foto) {
        return KyFotoAccess::hasAdobeRating(foto, kyFotoListQueryPriority, false);
    });
}

bool KyFotoList::someHaveVemoRating() const
{
    return std::any_of(begin(), end(), [](const KyFoto &foto) {
        return KyFotoAccess::hasVemoRating(foto, kyFotoListQueryPriority, false);
    });
}

bool KyFotoList::someHaveAnyRating() const
{
    return someHaveAdobeRating() || someHaveVemoRating();
}

KyFoto KyFotoList::bestRatedFoto(const KyOrientation &orientations) const
{
    KyFoto best;
    int bestRating = 0;
    for (const KyFoto &foto : filter(orientations)) {
        const int rating = KyFotoAccess::adobeOrVemoRating(foto, kyFotoListQueryPriority, false);
        if (rating > bestRating) {
            bestRating = rating;
            best = foto;
        }
    }
    return best;
}

KyPortraitAndLandscapeCount KyFotoList::countPortraitAndLandscape() const
{
    KyPortraitAndLandscapeCount count(0, 0);
    for (const KyFoto &foto : *this) {
        bool landscape;
        if (foto.isValid()) {
            const QSize size = KyFotoAccess::preferredSize(foto, kyFotoListQueryPriority, false);
            landscape = size.width() >= size.height();
        } else {
            // Most photos are wide: an unknown one is guessed so.
            landscape = QRandomGenerator::system()->bounded(5) != 0;
        }
        if (landscape)
            count.addLandscape(1);
        else
            count.addPortrait(1);
    }
    return count;
}

KyDateRange KyFotoList::dateRange(bool load) const
{
    if (isEmpty())
        return KyDateRange();
    const KyBackgroundJobPriority priority = load ? kyFotoListQueryPriority : BACKGROUND_JOB_PRIORITY_NORMAL;
    // The range starts at the first date met, not at fixed far dates: a
    // photo dated before or after those would get a range it is not in.
    QDate minimum;
    QDate maximum;
    for (const KyFoto &foto : *this) {
        const QDate date = KyFotoAccess::pictureTaken(foto, priority, false, PICTURE_TAKEN_OPTION_ANYWHERE).date();
        if (!date.isValid())
            continue;
        minimum = minimum.isValid() ? std::min(minimum, date) : date;
        maximum = maximum.isValid() ? std::max(maximum, date) : date;
    }
    return minimum.isValid() ? KyDateRange(minimum, maximum) : KyDateRange();
}

KyDateRange KyFotoList::fileCreationRange() const
{
    QList<QFileInfo> files = localFiles();
    if (files.isEmpty())
        return KyDateRange();
    std::sort(files.begin(), files.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.birthTime() < b.birthTime(); });
    return KyDateRange(files.first().birthTime().date(), files.last().birthTime().date());
}

qint64 KyFotoList::sizeOfLocalFilesOnDiskKB() const
{
    constexpr qint64 block = 4096;
    qint64 kilobytes = 0;
    for (const QFileInfo &file : localFiles())
        kilobytes += (file.size() + block - 1) / block * (block / 1024);
    return kilobytes;
}

qint64 KyFotoList::speculativeSizeOfFilesOnDiskKB() const
{
    qint64 kilobytes = sizeOfLocalFilesOnDiskKB();
    for (const KyFoto &foto : nonLocalFiles()) {
        const QSize size = KyFotoAccess::preferredSize(foto, kyFotoListQueryPriority, false);
        kilobytes += static_cast<qint64>(size.width()) * size.height() / 1000;
    }
    return kilobytes;
}

// ===== sorting and selection ===================================================

namespace {

// What the comparators of one photo look at, read once per photo: a sort
// compares each photo many times, and every look through the facade would
// take the metadata cache's lock again.
struct KyFotoSortEntry
{
    KyFoto foto;
    QString name;
    qint64 fileEpoch = 0;
    qint64 metaDataEpoch = 0;
    int rating = 0;
};

bool kyFotoSortByName(const KyFotoSortEntry &a, const KyFotoSortEntry &b)
{
    return QString::localeAwareCompare(a.name, b.name) < 0;
}

bool kyFotoSortByFileDate(const KyFotoSortEntry &a, const KyFotoSortEntry &b)
{
    if (a.fileEpoch == b.fileEpoch)
        return kyFotoSortByName(a, b);
    return a.fileEpoch < b.fileEpoch;
}

bool kyFotoSortByDateTaken(const KyFotoSortEntry &a, const KyFotoSortEntry &b)
{
    if (a.metaDataEpoch != 0 && b.metaDataEpoch != 0 && a.metaDataEpoch != b.metaDataEpoch)
        return a.metaDataEpoch < b.metaDataEpoch;
    return kyFotoSortByFileDate(a, b);
}

bool kyFotoSortByRating(const KyFotoSortEntry &a, const KyFotoSortEntry &b)
{
    if (a.rating == b.rating)
        return kyFotoSortByDateTaken(a, b);
    return a.rating > b.rating;
}

// Loads the metadata of one group of photos. A group is taken once, either
// by a worker or by the thread that waits for it: that thread runs the
// groups no worker has started, so it never waits for a job that only a
// free worker could run, even when it is a worker itself.
class KyFotoListMetaDataGroupJob : public KyBackgroundJob
{
public:
    KyFotoListMetaDataGroupJob(const KyFotoList &fotos, std::shared_ptr<std::atomic<bool>> taken)
        : m_fotos(fotos)
        , m_taken(std::move(taken))
    {
    }
    KyBackgroundJob *clone() const override { return new KyFotoListMetaDataGroupJob(*this); }
    bool doStuff() const override
    {
        if (m_taken->exchange(true))
            return true;
        for (const KyFoto &foto : m_fotos) {
            if (isCancelled())
                return false;
            KyFotoMetaDataLoadingJob(foto).doStuff();
        }
        return true;
    }
    void runHere() const
    {
        if (m_taken->exchange(true))
            return;
        for (const KyFoto &foto : m_fotos)
            KyFotoMetaDataLoadingJob(foto).doStuff();
    }

private:
    KyFotoList m_fotos;
    std::shared_ptr<std::atomic<bool>> m_taken;
};

bool kyFotoListOnMainThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

// Only one list at a time shows its loading.
QSemaphore &kyFotoListProgressPermit()
{
    static QSemaphore permit(1);
    return permit;
}

} // namespace

KyFotoList KyFotoList::sorted(KyFotoSortOption option, bool ascending) const
{
    // Deciding the automatic order reads half of the metadata or more: it
    // is read on the workers first, not one photo after the other here.
    if (option == FOTO_SORT_AUTOMATIC) {
        loadAllMetadata();
        option = effectiveSortOption(option);
    }
    const bool byName = option == FOTO_SORT_BY_NAME;
    const bool byMetaData =
        option == FOTO_SORT_BY_FILE_DATE || option == FOTO_SORT_BY_RATING || option == FOTO_SORT_BY_DATE_TAKEN;
    if (!byName && !byMetaData) {
        KyFotoList copy = *this;
        if (!ascending)
            std::reverse(copy.begin(), copy.end());
        return copy;
    }
    if (byMetaData)
        loadAllMetadata();

    const KyFotoRelationshipNature any(RELATIONSHIP_ANY);
    std::vector<KyFotoSortEntry> entries;
    entries.reserve(static_cast<size_t>(size()));
    for (const KyFoto &foto : *this) {
        KyFotoSortEntry entry;
        entry.foto = foto;
        entry.name = KyFotoAccess::source(foto, any).sortString();
        if (byMetaData) {
            entry.fileEpoch =
                KyFotoAccess::pictureTakenEpoch(foto, kyFotoListQueryPriority, false, PICTURE_TAKEN_OPTION_FILE_DATE_ONLY);
        }
        if (option == FOTO_SORT_BY_DATE_TAKEN || option == FOTO_SORT_BY_RATING) {
            entry.metaDataEpoch =
                KyFotoAccess::pictureTakenEpoch(foto, kyFotoListQueryPriority, false, PICTURE_TAKEN_OPTION_META_DATA_ONLY);
        }
        if (option == FOTO_SORT_BY_RATING)
            entry.rating = KyFotoAccess::adobeOrVemoRating(foto, kyFotoListQueryPriority, false);
        entries.push_back(std::move(entry));
    }

    // The date-taken order falls back to the file date only for photos
    // without a date taken, so it is not transitive over mixed lists. A
    // merge sort stays within the list whatever the answers; the quick sort
    // of std::sort may run past its end on such an order.
    bool (*before)(const KyFotoSortEntry &, const KyFotoSortEntry &) = kyFotoSortByName;
    if (option == FOTO_SORT_BY_FILE_DATE)
        before = kyFotoSortByFileDate;
    else if (option == FOTO_SORT_BY_RATING)
        before = kyFotoSortByRating;
    else if (option == FOTO_SORT_BY_DATE_TAKEN)
        before = kyFotoSortByDateTaken;
    std::stable_sort(entries.begin(), entries.end(), before);

    KyFotoList result;
    result.reserve(size());
    for (const KyFotoSortEntry &entry : entries)
        result.append(entry.foto);
    if (!ascending)
        std::reverse(result.begin(), result.end());
    return result;
}

KyFotoSortOption KyFotoList::effectiveSortOption(KyFotoSortOption option) const
{
    if (option != FOTO_SORT_AUTOMATIC)
        return option;
    return mostFotosHaveExif() ? FOTO_SORT_BY_DATE_TAKEN : FOTO_SORT_BY_NAME;
}

bool KyFotoList::mostFotosHaveExif() const
{
    const int half = size() / 2;
    int dated = 0;
    int undated = 0;
    for (const KyFoto &foto : *this) {
        if (KyFotoAccess::pictureTakenEpoch(foto, kyFotoListQueryPriority, false, PICTURE_TAKEN_OPTION_META_DATA_ONLY) != 0)
            ++dated;
        else
            ++undated;
        if (dated > half || undated > half)
            break;
    }
    return dated > undated;
}

QList<KyFotoList> KyFotoList::uncachedMetaDataGroups() const
{
    const KyFotoCacheManager *manager = KyFotoCacheManager::instance();
    QList<KyFotoList> groups;
    KyFotoList group;
    // A photo listed twice, or two copies of one file, cost one reading.
    QSet<KyFoto> asked;
    for (const KyFoto &foto : *this) {
        if (!foto.isValid())
            continue;
        const KyFoto provider = KyFotoMetaDataCache::dataProvidingFoto(foto);
        if (asked.contains(provider) || manager->containsMetaData(provider))
            continue;
        asked.insert(provider);
        group.append(provider);
        if (group.size() == metaDataLoadingGroupSize) {
            groups.append(group);
            group.clear();
        }
    }
    if (!group.isEmpty())
        groups.append(group);
    return groups;
}

void KyFotoList::loadAllMetadata() const
{
    const QList<KyFotoList> groups = uncachedMetaDataGroups();
    if (groups.isEmpty())
        return;
    int jobs = 0;
    for (const KyFotoList &group : groups)
        jobs += group.size();

    // The assistant that makes books on its own has no stand-in here yet:
    // only the main window's visibility decides. The dialog is up before the
    // first group starts.
    const QWidget *window = KyMainWindowHandle::instance()->mainWindow();
    const bool showProgress = jobs > metaDataProgressThreshold && kyFotoListOnMainThread() && window
        && window->isVisible() && kyFotoListProgressPermit().tryAcquire();
    std::unique_ptr<KyProgressDialogController> progress;
    if (showProgress) {
        progress = std::make_unique<KyProgressDialogController>();
        progress->openProgress(QCoreApplication::translate("KyFotoList", "Aufnahmedaten feststellen"), 1, 0, nullptr);
        QCoreApplication::processEvents();
    }

    QList<KyFotoListMetaDataGroupJob> groupJobs;
    QList<KyBackgroundTask> tasks;
    KyBackgroundJobManager *manager = KyBackgroundJobManager::instance();
    for (const KyFotoList &group : groups) {
        groupJobs.append(KyFotoListMetaDataGroupJob(group, std::make_shared<std::atomic<bool>>(false)));
        tasks.append(manager->schedule(groupJobs.last(), BACKGROUND_JOB_PRIORITY_URGENT));
    }
    for (const KyFotoListMetaDataGroupJob &job : groupJobs) {
        job.runHere();
        if (progress)
            QCoreApplication::processEvents();
    }
    for (const KyBackgroundTask &task : tasks) {
        while (!task.wait(progress ? 50 : -1))
            QCoreApplication::processEvents();
    }
    if (progress) {
        progress->closeProgress();
        kyFotoListProgressPermit().release();
    }
}

KyFotoList KyFotoList::perfectSlice(int n) const
{
    if (n <= 0)
        return KyFotoList();
    if (n >= size())
        return *this;
    KyFotoList slice;
    slice.reserve(n);
    for (int i = 0; i < n; ++i)
        slice.append(at(kyFotoListRoundedQuotient(static_cast<double>(size()) * i, n)));
    return slice;
}

QList<KyFotoList> KyFotoList::splitEvenly(int n) const
{
    QList<KyFotoList> groups;
    int remaining = size();
    int next = 0;
    for (int i = 0; i < n; ++i) {
        const int count = kyFotoListRoundedQuotient(remaining, n - i);
        if (count > 0)
            groups.append(mid(next, count));
        next += count;
        remaining -= count;
    }
    return groups;
}

KyFotoList KyFotoList::representativeSubset(int n) const
{
    if (n <= 0)
        return KyFotoList();
    KyFotoList pool = *this;
    KyFotoList chosen;
    for (int minimum = 5; minimum >= 1; --minimum) {
        const KyFotoList rated = pool.filterMinimumRating(minimum);
        if (rated.size() < n)
            continue;
        pool = rated;
        if (minimum < 5) {
            const KyFotoList better = pool.filterMinimumRating(minimum + 1);
            chosen += better;
            pool = pool.without(better);
            n -= better.size();
        }
        break;
    }
    if (n == 0)
        return chosen;
    const int step = pool.size() / (n + 1);
    if (step < 1) {
        chosen += pool;
        return chosen;
    }
    for (int i = 0; i < n; ++i)
        chosen.append(pool.at(step / 2 + i * step));
    return chosen;
}
