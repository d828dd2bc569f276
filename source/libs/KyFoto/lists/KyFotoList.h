#pragma once

#include "KyFoto.h"
#include "KyFotoSortOption.h"
#include "kyfoto_export.h"

#include <QList>
#include <QMetaType>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <initializer_list>

class KyDateRange;
class KyFotoMimeData;
class KyFotoSafeContainer;
class KyFotoSourceAbilities;
class KyGeoPositionList;
class KyGeoPositionRect;
class KyMediaFormat;
class KyOrientation;
class KyPortraitAndLandscapeCount;
class KyVideoFrameIndexList;
class QImage;

// The list of photos that every photo-related part of the suite hands around:
// a drop, a folder, a page, a selection. A plain value list: order counts and
// duplicates stay unless an operation says otherwise. Equality of two photos
// is their keys' equality.
class KYFOTO_EXPORT KyFotoList : public QList<KyFoto>
{
public:
    KyFotoList() = default;
    KyFotoList(const KyFotoList &) = default;
    KyFotoList(KyFotoList &&) noexcept = default;
    KyFotoList &operator=(const KyFotoList &) = default;
    KyFotoList &operator=(KyFotoList &&) noexcept = default;
    ~KyFotoList() = default;

    KyFotoList(std::initializer_list<KyFoto> fotos) : QList<KyFoto>(fotos) {}
    // Lists that other code built as plain Qt lists.
    KyFotoList(const QList<KyFoto> &fotos) : QList<KyFoto>(fotos) {}
    KyFotoList(QList<KyFoto> &&fotos) noexcept : QList<KyFoto>(std::move(fotos)) {}
    // Also an invalid photo makes a list of one.
    explicit KyFotoList(const KyFoto &foto);
    // A file given twice becomes one photo.
    explicit KyFotoList(const QList<QFileInfo> &files);
    // Whatever the photo builders make of each URL, in order, duplicates kept.
    explicit KyFotoList(const QList<QUrl> &urls);
    // A path given twice becomes one photo; an empty path an invalid one.
    explicit KyFotoList(const QStringList &paths);
    // The given frames of a video on this disk, in their order; empty for
    // anything else.
    KyFotoList(const KyFoto &video, const KyVideoFrameIndexList &frames);
    // The photos of a drop or of the clipboard. A pasted picture becomes a
    // photo only through the project's safe container.
    KyFotoList(const QMimeData *data, KyFotoSafeContainer *container);

    // One local-file photo per URL, whether the file exists or not, without
    // asking the photo builders.
    static KyFotoList urlsDoNotHaveToExist(const QList<QUrl> &urls);
    static KyFotoList createListWithNInvalidFotos(int n);
    // A picture, or URLs of which the photo builders accept one.
    static bool containsFotos(const QMimeData *data);
    static bool containsVideos(const QMimeData *data);
    static bool couldDecode(const QMimeData *data);
    // Reads the clipboard: GUI thread only.
    static bool couldDecodeClipboard();
    // Whether the topmost source of some element has the photo's URL.
    static bool hasSourceOf(const KyFotoList &list, const KyFoto &foto);

    using QList<KyFoto>::operator+=;
    // No duplicate check.
    KyFotoList &operator+=(const QList<QFileInfo> &files);
    void appendUnique(const KyFoto &foto);
    // Duplicates inside the other list are dropped too.
    void appendUnique(const KyFotoList &fotos);
    QSet<KyFoto> asSet() const;
    KyFotoList without(const KyFotoList &other) const;
    KyFotoList without(const QSet<KyFoto> &other) const;
    bool intersects(const KyFotoList &other) const;
    // Only the first element equal to each photo of the other list goes.
    void removeTheseFotos(const KyFotoList &other);
    // Every element equal to an unhealthy photo goes; true when one did.
    bool removeUnhealthy();
    KyFotoList takeFirstN(int n);
    KyFotoList reverted() const;
    bool hasSourceOf(const KyFoto &foto) const { return hasSourceOf(*this, foto); }

    QList<QUrl> toUrlList() const;
    QStringList toUrlStringList() const;
    QList<QVariant> toUrlVariantList() const;
    // Local files that exist now; a video frame gives its video's file.
    QList<QFileInfo> localFiles() const;
    // Every local photo's file, whether it exists or not.
    QList<QFileInfo> toLocalFileInfoList() const;
    // The caller (the drag or the clipboard) owns the result.
    KyFotoMimeData *toMimeData() const;
    // Full resolution, decoded in the calling thread when not cached.
    QList<QImage> images() const;
    KyResourceIDSet resources() const;
    // Photos that are no frame give no index.
    KyVideoFrameIndexList extractFrameIndices() const;

    // --- filters and queries ----------------------------------------------
    // Subsets keep the list's order. Whatever reads metadata reads it at
    // once in the calling thread when it is not cached: for a long list,
    // load it first (sorted() does).
    KyFotoList ableFotos(const KyFotoSourceAbilities &abilities) const;
    KyFotoList writableFotos() const;
    KyFotoList existingFotos() const;
    KyFotoList onlyHealthy() const;
    KyFotoList onlyLocalFiles() const;
    // Valid photos elsewhere than on this disk, or whose local file is gone.
    KyFotoList nonLocalFiles() const;
    KyFotoList filterValid(bool valid) const;
    KyFotoList filterVideos(bool videos) const;
    KyFotoList withoutVideos() const;
    // Too long or too big for the order service.
    KyFotoList videosNotSuitableForTransfer() const;
    KyFotoList videosToLong() const;
    KyFotoList videoFrames() const;
    KyFotoList withoutVideoFrames() const;
    KyFotoList filter(const KyMediaFormat &formats, bool keep) const;
    // Square photos are of the square orientation here.
    KyFotoList filter(const KyOrientation &orientations) const;
    KyFotoList filterGeoReferenced() const;
    // A minimum of 0 keeps the unrated photos too.
    KyFotoList filterMinimumRating(int minimum) const;
    // What the container keeps in its persistent folder, itself or as a copy.
    KyFotoList fotosInSafeContainer(const KyFotoSafeContainer *container) const;

    // The top of every valid photo's chain of parents, each once, in no
    // particular order; a photo without a parent is its own top.
    KyFotoList anchestors() const;
    // This list followed by anchestors(): a photo without parent comes twice.
    KyFotoList includingAnchestors() const;
    // Every parent, grandparent and so on of the photos that the container
    // holds, each once, in no particular order.
    KyFotoList parentsInThisSafeContainer(const KyFotoSafeContainer *container) const;

    int countVideos(bool videos) const;
    bool containsVideosOnly() const;
    bool containsFotosOnly() const;
    bool isSuitableForVideoInfoWindow() const;
    KyGeoPositionList geoPositions() const;
    bool containsGeoPositions() const;
    KyGeoPositionRect gpsBoundingBox() const;
    // True for an empty list.
    bool allHaveAdobeRating() const;
    bool someHaveAdobeRating() const;
    bool someHaveVemoRating() const;
    bool someHaveAnyRating() const;
    // The first of the best rated photos of the orientations; an invalid
    // photo when none is rated above 0.
    KyFoto bestRatedFoto(const KyOrientation &orientations) const;
    // A square photo counts as landscape; a photo that cannot be asked
    // counts at random, as landscape four times in five.
    KyPortraitAndLandscapeCount countPortraitAndLandscape() const;
    // Of the dates taken, else the files' dates. Without load, photos whose
    // metadata is not cached yet only get it loaded in the background and
    // count as undated.
    KyDateRange dateRange(bool load) const;
    KyDateRange fileCreationRange() const;
    // In blocks of 4 KB started.
    qint64 sizeOfLocalFilesOnDiskKB() const;
    // Adds an estimate of one byte per pixel for the photos not on this disk.
    qint64 speculativeSizeOfFilesOnDiskKB() const;

    // --- sorting and selection ----------------------------------------------
    // Orders by date or rating load the missing metadata first, on worker
    // threads. Photos that compare equal have no defined order.
    KyFotoList sorted(KyFotoSortOption option, bool ascending) const;
    KyFotoSortOption effectiveSortOption(KyFotoSortOption option) const;
    // More photos with a date taken in their metadata than without.
    bool mostFotosHaveExif() const;
    // n photos spread evenly over the list; the whole list when n is not
    // below its size.
    KyFotoList perfectSlice(int n) const;
    // At most n consecutive groups of nearly equal size, none empty.
    QList<KyFotoList> splitEvenly(int n) const;
    // Up to n photos: the best rated ones first, the rest spread evenly, each
    // part in list order.
    KyFotoList representativeSubset(int n) const;

protected:
    void handleApplePhotos(const QMimeData *data);

    // Reads the metadata of the photos not in the metadata cache on worker
    // threads and waits for it, with a progress dialog for long loads while
    // the main window is up.
    void loadAllMetadata() const;
    // The photos whose metadata is not cached, as they are loaded: in groups
    // of metaDataLoadingGroupSize, each group one background task.
    QList<KyFotoList> uncachedMetaDataGroups() const;
    static constexpr int metaDataLoadingGroupSize = 50;
    static constexpr int metaDataProgressThreshold = 100;
};

Q_DECLARE_METATYPE(KyFotoList)

// Every photo, each on a line of its own.
KYFOTO_EXPORT QDebug operator<<(QDebug stream, const KyFotoList &fotos);
