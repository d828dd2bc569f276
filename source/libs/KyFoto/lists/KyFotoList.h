#pragma once

#include "KyFoto.h"
#include "kyfoto_export.h"

#include <QList>
#include <QMetaType>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <initializer_list>

class KyFotoMimeData;
class KyFotoSafeContainer;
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

protected:
    void handleApplePhotos(const QMimeData *data);
};

Q_DECLARE_METATYPE(KyFotoList)

// Every photo, each on a line of its own.
KYFOTO_EXPORT QDebug operator<<(QDebug stream, const KyFotoList &fotos);
