#include "KyFotoList.h"

#include "KyBackgroundJobPriority.h"
#include "KyCachingOption.h"
#include "KyDrawable.h"
#include "KyFotoAccess.h"
#include "KyFotoBuilder.h"
#include "KyFotoCacheSizeDescription.h"
#include "KyFotoKeyFileInfo.h"
#include "KyFotoMimeData.h"
#include "KyFotoRelationshipNature.h"
#include "KyFotoSafeContainer.h"
#include "KyMediaDescriptor.h"
#include "KyMediaFormat.h"
#include "KyMediaLoader.h"
#include "KyVideoFrameIndex.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QtDebug>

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
        // Keeping a pasted picture needs the container to save it as a new
        // photo of its own, which it cannot do yet.
        qWarning() << "a pasted picture cannot be kept in the project's folders yet; it is ignored";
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
