#include "KyFotoCacheDrawable.h"

#include "KyBackgroundJobManager.h"
#include "KyBackgroundJobStoreDrawable.h"
#include "KyFontCreator.h"
#include "KyFotoAccess.h"
#include "KyFotoCacheLoadingJob.h"
#include "KyFotoCacheManager.h"
#include "KyFotoChangeDispatcher.h"
#include "KyFotoRelationshipNature.h"
#include "KyFotoRetriever.h"
#include "KyFotoRetrieverData.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>
#include <cmath>
#include <memory>

const QList<KyFotoCacheSizeDescription> KyFotoCacheDrawable::ourImportantCacheSizes = {
    KyFotoCacheSizeDescription(160), KyFotoCacheSizeDescription(500)};

namespace {

// Costs above this (about 10 MiB) are worth a line in the log.
constexpr double kyDrawableCacheLargeCost = 10000.0;

QList<KyFotoCacheSizeDescription> kyDrawableCacheAllClasses()
{
    return {KyFotoCacheSizeDescription(160), KyFotoCacheSizeDescription(500), KyFotoCacheSizeDescription(1000),
            KyFotoCacheSizeDescription(2000), KyFotoCacheSizeDescription()};
}

// Whether the photo's data is still where it lives. Only local files can be
// found missing so far; the photo builder will answer for every kind.
bool kyDrawableCacheIsAvailable(const KyFoto &foto)
{
    if (!foto.isLocalFile())
        return true;
    return QFileInfo::exists(foto.localFilePath());
}

} // namespace

KyFotoCacheDrawable::KyFotoCacheDrawable(QObject *parent)
    : KyCacheMonitoringInterface(parent)
    , m_lock(QReadWriteLock::Recursive)
    , m_entries(100)
{
}

KyFotoCacheDrawable::~KyFotoCacheDrawable() = default;

KyFotoCacheSizeDescription KyFotoCacheDrawable::normalizeSize(const QSize &size)
{
    const int m = std::max(size.width(), size.height());
    if (m < 0)
        return KyFotoCacheSizeDescription();
    if (m <= 160)
        return KyFotoCacheSizeDescription(160);
    if (m <= 500)
        return KyFotoCacheSizeDescription(500);
    if (m <= 1000)
        return KyFotoCacheSizeDescription(1000);
    if (m <= 2000)
        return KyFotoCacheSizeDescription(2000);
    return KyFotoCacheSizeDescription();
}

KyDrawable KyFotoCacheDrawable::drawable(const KyFoto &foto, const QSize &wantedSize,
                                         const KyBackgroundJobPriority &priority, const KyCachingOption &option,
                                         KyFotoCacheResultHint *hint)
{
    if (!foto.isValid()) {
        if (hint)
            *hint = FOTO_CACHE_RESULT_NOTHING;
        return KyDrawable();
    }
    const bool useCache = option.matches(CACHING_OPTION_USE_CACHE);
    const bool doNotLoad = option.matches(CACHING_OPTION_DO_NOT_LOAD);
    const bool forceJob = option.matches(CACHING_OPTION_FORCE_JOB);
    const KyFoto keyFoto = option.matches(CACHING_OPTION_FOLLOW_COPIES) ? dataProvidingFoto(foto) : foto;
    const KyFotoCacheSizeDescription sizeClass = normalizeSize(wantedSize);
    const QSize loadSize = useCache ? QSize(sizeClass) : wantedSize;
    const KyFotoCacheKey key(keyFoto, sizeClass);

    KyBackgroundJobPriority effectivePriority = priority;
    KyDrawable result;
    if (useCache) {
        result = getObject(key);
        if (result.isNull() && (!doNotLoad || forceJob)) {
            KyBackgroundJobManager::instance()->schedule(
                KyFotoCacheLoadingJob(foto, loadSize, key, option, effectivePriority), effectivePriority);
            result = getObject(key);
        }
        if (result.isNull() && !doNotLoad && effectivePriority == BACKGROUND_JOB_PRIORITY_IMMEDIATE
            && !KyFotoCacheManager::instance()->cacheClearAllowed())
            result = loadFoto(foto, loadSize, option);
    } else {
        // Without the cache the picture has the exact wanted size, which is
        // no class: it is loaded here and never inserted, or a later request
        // of that class would be served a picture of the wrong size.
        effectivePriority = BACKGROUND_JOB_PRIORITY_IMMEDIATE;
        if (!doNotLoad)
            result = loadFoto(foto, loadSize, option);
    }

    KyFotoCacheResultHint delivered;
    if (!result.isNull() && !result.isPlaceholder()) {
        delivered = FOTO_CACHE_RESULT_FOUND;
    } else if (!result.isNull()) {
        delivered = FOTO_CACHE_RESULT_PLACEHOLDER;
        // A placeholder of a photo that is healthy again goes, so the next
        // request loads the photo anew.
        QWriteLocker locker(&m_lock);
        if (KyFotoAccess::fotoHealth(foto) < FOTO_HEALTH_MISSING)
            m_entries.remove(key);
    } else if (doNotLoad) {
        delivered = FOTO_CACHE_RESULT_NOT_CACHED;
    } else if (effectivePriority == BACKGROUND_JOB_PRIORITY_IMMEDIATE) {
        delivered = FOTO_CACHE_RESULT_NOTHING;
    } else {
        KyDrawable alternative;
        if (option.matches(CACHING_OPTION_ALLOW_ALTERNATIVE))
            alternative = getAlternativeDrawable(keyFoto, normalizeSize(loadSize));
        if (!alternative.isNull()) {
            result = alternative;
            delivered = FOTO_CACHE_RESULT_ALTERNATIVE;
        } else {
            result = placeHolder().scaled(loadSize.isValid() ? loadSize : QSize(1000, 1000));
            delivered = FOTO_CACHE_RESULT_PLACEHOLDER;
        }
    }
    if (hint)
        *hint = delivered;
    return result;
}

void KyFotoCacheDrawable::insertDrawable(const KyDrawable &drawable, const KyFotoCacheKey &key)
{
    QWriteLocker locker(&m_lock);
    m_entries.insert(key, new KyDrawable(drawable), calculateCost(drawable));
}

void KyFotoCacheDrawable::loadAndInsertDrawable(const KyFoto &foto, const QSize &sizeToLoad,
                                                const KyFotoCacheKey &key, const KyCachingOption &option)
{
    const KyDrawable loaded = loadFoto(foto, sizeToLoad, option);
    if (loaded.isNull())
        return;
    insertDrawable(loaded, key);
    dispatchNewAvailableBitmap(foto, sizeToLoad);
}

void KyFotoCacheDrawable::storeDrawable(const KyFoto &foto, const KyDrawable &drawable)
{
    {
        QWriteLocker locker(&m_lock);
        for (const KyFotoCacheSizeDescription &size : ourImportantCacheSizes) {
            const KyDrawable scaled = drawable.scaled(size);
            m_entries.insert(KyFotoCacheKey(foto, size), new KyDrawable(scaled), calculateCost(scaled));
        }
    }
    // Announced once the lock is free: a listener that waits for another
    // thread which needs the cache would otherwise deadlock.
    for (const KyFotoCacheSizeDescription &size : ourImportantCacheSizes)
        dispatchNewAvailableBitmap(foto, size);
    KyBackgroundJobManager::instance()->schedule(KyBackgroundJobStoreDrawable(foto, drawable),
                                                 BACKGROUND_JOB_PRIORITY_IMMEDIATE);
}

void KyFotoCacheDrawable::remove(const KyFoto &foto)
{
    const QList<KyFotoCacheSizeDescription> classes = kyDrawableCacheAllClasses();
    {
        QWriteLocker locker(&m_lock);
        for (const KyFotoCacheSizeDescription &size : classes)
            m_entries.remove(KyFotoCacheKey(foto, size));
    }
    for (const KyFotoCacheSizeDescription &size : classes)
        dispatchNewAvailableBitmap(foto, size);
}

void KyFotoCacheDrawable::invalidate(const KyFoto &foto)
{
    remove(foto);
}

void KyFotoCacheDrawable::remove(const KyFoto &foto, const KyFotoCacheSizeDescription &size)
{
    {
        QWriteLocker locker(&m_lock);
        m_entries.remove(KyFotoCacheKey(foto, size));
    }
    dispatchNewAvailableBitmap(foto, size);
}

void KyFotoCacheDrawable::clearCache()
{
    QWriteLocker locker(&m_lock);
    m_entries.clear();
}

// The sizes are read under the lock too: a cache monitor asks from its own
// thread while loading jobs insert.
bool KyFotoCacheDrawable::isEmpty() const
{
    QReadLocker locker(&m_lock);
    return m_entries.isEmpty();
}

long KyFotoCacheDrawable::currentCacheSize() const
{
    QReadLocker locker(&m_lock);
    return m_entries.totalCost();
}

long KyFotoCacheDrawable::maximumCacheSize() const
{
    QReadLocker locker(&m_lock);
    return m_entries.maxCost();
}

void KyFotoCacheDrawable::setMaximumCacheSize(int kib)
{
    QWriteLocker locker(&m_lock);
    m_entries.setMaxCost(std::max(0, kib));
}

KyDrawable KyFotoCacheDrawable::placeHolder()
{
    static const KyDrawable shared = createPlaceHolder();
    return shared;
}

QImage KyFotoCacheDrawable::placeHolder(const QSize &size)
{
    return placeHolder().scaled(size).image();
}

KyDrawable KyFotoCacheDrawable::createPlaceHolder()
{
    // A sand glass drawn here: the suite's icon set is not part of this
    // library.
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(90, 90, 90), 3));
        painter.drawLine(QPointF(14, 6), QPointF(50, 6));
        painter.drawLine(QPointF(14, 58), QPointF(50, 58));
        painter.setBrush(QColor(235, 235, 235));
        painter.drawPolygon(QPolygonF({QPointF(18, 8), QPointF(46, 8), QPointF(32, 32)}));
        painter.drawPolygon(QPolygonF({QPointF(32, 32), QPointF(46, 56), QPointF(18, 56)}));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 160, 70));
        painter.drawPolygon(QPolygonF({QPointF(32, 44), QPointF(43, 54), QPointF(21, 54)}));
    }
    KyDrawable placeholder(image);
    placeholder.setIsPlaceholder(true);
    return placeholder;
}

int KyFotoCacheDrawable::calculateCost(const KyDrawable &drawable) const
{
    const double cost = std::ceil(double(drawable.numBytes()) / 1024.0);
    const int maximum = m_entries.maxCost();
    const int limit = std::max(0, maximum - 1);
    if (cost > kyDrawableCacheLargeCost) {
        qDebug() << "Total Cache content " << m_entries.totalCost() << " of " << maximum;
        qDebug() << " cost=" << cost << " max=" << limit << "w*h=" << drawable.width() << " * " << drawable.height();
    }
    return cost > double(limit) ? limit : int(cost);
}

KyFoto KyFotoCacheDrawable::dataProvidingFoto(const KyFoto &foto) const
{
    const KyFotoRelationshipNature oneToOne(RELATIONSHIP_ONE_TO_ONE_COPY);
    KyFoto current = foto;
    while (current.isValid() && !KyFotoAccess::isManifestated(current))
        current = KyFotoAccess::parent(current, oneToOne);
    return current.isValid() ? current : foto;
}

KyDrawable KyFotoCacheDrawable::getAlternativeDrawable(const KyFoto &foto, const KyFotoCacheSizeDescription &size)
{
    QWriteLocker locker(&m_lock);
    for (const KyFotoCacheSizeDescription &alternative : createAlternativeSizes(size)) {
        if (const KyDrawable *found = m_entries.object(KyFotoCacheKey(foto, alternative)))
            return *found;
    }
    return KyDrawable();
}

QList<KyFotoCacheSizeDescription> KyFotoCacheDrawable::createAlternativeSizes(const KyFotoCacheSizeDescription &size)
{
    return KyFotoCacheSizeDescription::findSortedFallbackSizeDescriptions(size);
}

KyDrawable KyFotoCacheDrawable::getObject(const KyFotoCacheKey &key)
{
    QWriteLocker locker(&m_lock);
    const KyDrawable *found = m_entries.object(key);
    return found ? *found : KyDrawable();
}

KyFetchDrawableResult KyFotoCacheDrawable::retrieveFoto(const KyFoto &foto, const QSize &size,
                                                        const KyCachingOption &option)
{
    KyFotoRetriever retriever = KyFotoCacheManager::instance()->retriever(foto);
    const std::unique_ptr<KyFotoRetrieverData> data(retriever.retrieve(size));
    if (!data)
        return KyFetchDrawableResult(KyDrawable(), KyFotoHealth(0));
    data->setCachingOption(option);
    return data->drawable(size);
}

KyDrawable KyFotoCacheDrawable::loadFoto(const KyFoto &foto, const QSize &size, const KyCachingOption &option)
{
    const KyFetchDrawableResult result = retrieveFoto(foto, size, option);
    switch (result.health()) {
    case FOTO_HEALTH_HEALTHY:
        markFotoHealthy(foto);
        break;
    case FOTO_HEALTH_MISSING:
    case FOTO_HEALTH_BROKEN:
        return markFotoBroken(foto, size);
    case FOTO_HEALTH_TEMPORARILY_UNAVAILABLE:
        markFotoTemporarilyUnavailable(foto);
        break;
    default:
        break;
    }
    return result.drawable();
}

KyDrawable KyFotoCacheDrawable::markFotoBroken(const KyFoto &foto, const QSize &size)
{
    KyFotoHealth health = FOTO_HEALTH_BROKEN;
    QString text = QCoreApplication::translate("KyFotoCacheDrawable", "Defekt");
    if (foto.localFilePath().endsWith(QLatin1String(".icloud")))
        text = QCoreApplication::translate("KyFotoCacheDrawable", "iCloud");
    if (!kyDrawableCacheIsAvailable(foto)) {
        health = FOTO_HEALTH_MISSING;
        text = QCoreApplication::translate("KyFotoCacheDrawable", "Fehlt");
    }
    KyFotoAccess::setFotoHealth(foto, health);
    return brokenPlaceholder(text, size);
}

KyDrawable KyFotoCacheDrawable::brokenPlaceholder(const QString &text, const QSize &size)
{
    const QSize paintSize = size.isValid() && !size.isEmpty() ? size : QSize(200, 200);
    // The pixel limit keeps a full-class request from painting a huge image.
    const QSize imageSize = KyDrawable::cappedToPixelLimit(paintSize);
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        QPainterPath path;
        path.addRoundedRect(QRectF(0, 0, imageSize.width() - 1, imageSize.height() - 1), 5, 5, Qt::AbsoluteSize);
        painter.setPen(Qt::red);
        painter.fillPath(path, Qt::white);
        painter.drawPath(path);
        // Fonts need the GUI application; a tool without one gets the card
        // without its word rather than a crash.
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            QFont font(KyFontCreator::instance()->defaultUIFontFamily());
            font.setPointSize(std::max(1, std::min(imageSize.width(), imageSize.height()) / 8));
            painter.setFont(font);
            painter.drawText(QRect(0, 0, imageSize.width(), imageSize.height()), Qt::AlignCenter, text);
        }
    }
    KyDrawable placeholder(image);
    placeholder.setIsPlaceholder(true);
    return placeholder;
}

void KyFotoCacheDrawable::markFotoHealthy(const KyFoto &foto)
{
    KyFotoAccess::setFotoHealth(foto, FOTO_HEALTH_HEALTHY);
}

void KyFotoCacheDrawable::markFotoTemporarilyUnavailable(const KyFoto &foto)
{
    KyFotoAccess::setFotoHealth(foto, FOTO_HEALTH_TEMPORARILY_UNAVAILABLE);
}

void KyFotoCacheDrawable::dispatchNewAvailableBitmap(const KyFoto &foto, const QSize &size)
{
    KyFotoChangeDispatcher::instance()->dispatchNewAvailableBitmap(foto, size);
}

bool KyFotoCacheDrawable::isAnybodyWaitingFor(const KyFoto &foto) const
{
    return KyFotoChangeDispatcher::instance()->isAnybodyWaitingFor(foto);
}
