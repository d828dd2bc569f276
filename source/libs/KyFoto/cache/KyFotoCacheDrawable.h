#pragma once

#include "KyBackgroundJobPriority.h"
#include "KyCacheMonitoringInterface.h"
#include "KyCachingOption.h"
#include "KyDrawable.h"
#include "KyFetchDrawableResult.h"
#include "KyFoto.h"
#include "KyFotoCacheKey.h"
#include "KyFotoCacheResultHint.h"
#include "KyFotoCacheSizeDescription.h"
#include "kyfoto_export.h"

#include <QCache>
#include <QImage>
#include <QList>
#include <QReadWriteLock>
#include <QSize>

// Decoded pictures of photos, one per photo and size class, bounded by their
// decoded size in KiB with the least recently used evicted first. A request
// is served from memory, loaded by a background job (the caller gets a
// substitute meanwhile and is told through the change dispatcher when the
// picture is there), or at the immediate priority loaded before the request
// returns. Any thread may call; decoding never runs under the lock.
class KYFOTO_EXPORT KyFotoCacheDrawable : public KyCacheMonitoringInterface
{
    Q_OBJECT

public:
    explicit KyFotoCacheDrawable(QObject *parent = nullptr);
    ~KyFotoCacheDrawable() override;

    // The hint, when asked for, tells what was delivered.
    KyDrawable drawable(const KyFoto &foto, const QSize &wantedSize, const KyBackgroundJobPriority &priority,
                        const KyCachingOption &option, KyFotoCacheResultHint *hint = nullptr);
    // The class a wanted size is served from: the larger side up to 160, 500,
    // 1000 or 2000; above 2000 or negative, the full class.
    static KyFotoCacheSizeDescription normalizeSize(const QSize &size);

    // No announcement.
    void insertDrawable(const KyDrawable &drawable, const KyFotoCacheKey &key);
    // Decodes, inserts and announces; a null picture is neither.
    void loadAndInsertDrawable(const KyFoto &foto, const QSize &sizeToLoad, const KyFotoCacheKey &key,
                               const KyCachingOption &option);
    // A new picture of the photo: its 160 and 500 classes are replaced by
    // scaled copies and announced; the other classes stay. The picture is
    // then written where the photo lives before this returns.
    void storeDrawable(const KyFoto &foto, const KyDrawable &drawable);
    // Drops all five classes of the photo and announces each, cached or not,
    // so every viewer asks again.
    void remove(const KyFoto &foto);
    void invalidate(const KyFoto &foto);
    // That class exactly as given, announced.
    void remove(const KyFoto &foto, const KyFotoCacheSizeDescription &size);

    void clearCache() override;
    bool isEmpty() const override;
    // KiB.
    long currentCacheSize() const override;
    long maximumCacheSize() const override;
    // Evicts the least recently used down to the new maximum.
    void setMaximumCacheSize(int kib);

    // The shared loading placeholder (a sand glass).
    static KyDrawable placeHolder();
    static QImage placeHolder(const QSize &size);

    // The classes a new picture of a photo fills: 160, then 500.
    static const QList<KyFotoCacheSizeDescription> ourImportantCacheSizes;

protected:
    static KyDrawable createPlaceHolder();
    // KiB, rounded up, at most the maximum less one so that any picture fits.
    int calculateCost(const KyDrawable &drawable) const;
    // A one-to-one copy without data of its own is served from the photo it
    // copies.
    KyFoto dataProvidingFoto(const KyFoto &foto) const;
    KyDrawable getAlternativeDrawable(const KyFoto &foto, const KyFotoCacheSizeDescription &size);
    static QList<KyFotoCacheSizeDescription> createAlternativeSizes(const KyFotoCacheSizeDescription &size);
    KyDrawable getObject(const KyFotoCacheKey &key);
    KyDrawable loadFoto(const KyFoto &foto, const QSize &size, const KyCachingOption &option);
    KyFetchDrawableResult retrieveFoto(const KyFoto &foto, const QSize &size, const KyCachingOption &option);
    KyDrawable markFotoBroken(const KyFoto &foto, const QSize &size);
    static KyDrawable brokenPlaceholder(const QString &text, const QSize &size);
    void markFotoHealthy(const KyFoto &foto);
    void markFotoTemporarilyUnavailable(const KyFoto &foto);
    void dispatchNewAvailableBitmap(const KyFoto &foto, const QSize &size);
    bool isAnybodyWaitingFor(const KyFoto &foto) const;

private:
    mutable QReadWriteLock m_lock;
    QCache<KyFotoCacheKey, KyDrawable> m_entries;
};
