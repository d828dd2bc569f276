#include "KyBackgroundJobManager.h"
#include "KyFetchDrawableResult.h"
#include "KyFoto.h"
#include "KyFotoAccess.h"
#include "KyFotoCacheDrawable.h"
#include "KyFotoCacheKey.h"
#include "KyFotoCacheLoadingJob.h"
#include "KyFotoCacheManager.h"
#include "KyFotoChangeListener.h"
#include "KyFotoKey.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoRelationshipNature.h"
#include "KyFotoRetrieverData.h"
#include "KyFotoRetrieverInterface.h"
#include "KyFotoRetrieverMetaDataNull.h"
#include "KyFotoStatusRegistry.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"
#include "KyTestSupport.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <random>
#include <thread>
#include <vector>

namespace {

// How the photos of the test store behave, by URL: their own size and the
// health their retriever reports; every decode is counted.
struct CacheStorePhoto {
    QSize fullSize = QSize(800, 600);
    KyFotoHealth health = FOTO_HEALTH_HEALTHY;
    QRgb colour = qRgb(0, 128, 0);
};

class CacheTestStore
{
public:
    static CacheTestStore &instance()
    {
        static CacheTestStore store;
        return store;
    }
    void set(const QUrl &url, const CacheStorePhoto &photo)
    {
        QMutexLocker locker(&m_lock);
        m_photos.insert(url, photo);
    }
    CacheStorePhoto decode(const QUrl &url)
    {
        QMutexLocker locker(&m_lock);
        ++m_decodes[url];
        return m_photos.value(url);
    }
    int decodes(const QUrl &url)
    {
        QMutexLocker locker(&m_lock);
        return m_decodes.value(url);
    }

private:
    QMutex m_lock;
    QHash<QUrl, CacheStorePhoto> m_photos;
    QHash<QUrl, int> m_decodes;
};

class CacheTestData : public KyFotoRetrieverData
{
public:
    explicit CacheTestData(const QUrl &url)
        : m_url(url)
    {
    }
    KyFetchDrawableResult drawable(const QSize &size) override
    {
        const CacheStorePhoto photo = CacheTestStore::instance().decode(m_url);
        if (photo.health == FOTO_HEALTH_TEMPORARILY_UNAVAILABLE)
            return KyFetchDrawableResult::temporarilyUnavailable();
        if (photo.health != FOTO_HEALTH_HEALTHY)
            return KyFetchDrawableResult(KyDrawable(), photo.health);
        QImage image(size.isValid() ? photo.fullSize.scaled(size, Qt::KeepAspectRatio) : photo.fullSize,
                     QImage::Format_RGB32);
        image.fill(photo.colour);
        return KyFetchDrawableResult(KyDrawable(image));
    }
    QByteArray file(const KyMediaFormat &) override { return QByteArray(); }
    KyFoto foto() const override { return KyFoto(); }

private:
    QUrl m_url;
};

class CacheTestRetrieverInterface : public KyFotoRetrieverInterface
{
public:
    explicit CacheTestRetrieverInterface(const QUrl &url)
        : m_url(url)
    {
    }
    KyFotoRetrieverInterface *clone() const override { return new CacheTestRetrieverInterface(m_url); }
    bool operator==(const KyFotoRetrieverInterface &other) const override
    {
        const auto *same = dynamic_cast<const CacheTestRetrieverInterface *>(&other);
        return same && same->m_url == m_url;
    }
    unsigned int hash() const override { return qHash(m_url); }
    KyFotoRetrieverData *retrieve(const QSize &) const override { return new CacheTestData(m_url); }
    KyFotoRetrieverMetaData *retrieveMetaData() const override { return new KyFotoRetrieverMetaDataNull; }

private:
    QUrl m_url;
};

class CacheTestKey : public KyFotoKey
{
public:
    explicit CacheTestKey(const QUrl &url)
        : m_url(url)
    {
    }
    QUrl url() const override { return m_url; }
    QString description() const override { return m_url.path(); }
    KyResourceIDSet resources() const override { return {m_url.toString()}; }
    QString filenameHint() const override { return QStringLiteral("cachetest"); }
    KyMediaFormatList convertableFileFormats() const override { return {}; }
    KyMediaFormat mediaFormat() const override { return KyMediaFormat(); }
    bool isLocalFile() const override { return false; }
    KyFotoKey *clone() const override { return new CacheTestKey(*this); }
    unsigned int hash() const override { return qHash(m_url.toString()); }

protected:
    KyFotoRetrieverInterface *createRetrieverInterface() const override
    {
        return new CacheTestRetrieverInterface(m_url);
    }

private:
    QUrl m_url;
};

KyFoto storeFoto(const QString &name, const CacheStorePhoto &photo = CacheStorePhoto())
{
    const QUrl url(QStringLiteral("cachetest:/") + name);
    CacheTestStore::instance().set(url, photo);
    return KyFoto(CacheTestKey(url));
}

int decodesOf(const KyFoto &foto)
{
    return CacheTestStore::instance().decodes(foto.url());
}

KyFotoCacheManager *cacheManager()
{
    return KyFotoCacheManager::instance();
}

// Exposes the protected steps that are worth testing on their own.
class CacheDrawableProbe : public KyFotoCacheDrawable
{
public:
    using KyFotoCacheDrawable::brokenPlaceholder;
    using KyFotoCacheDrawable::calculateCost;
    using KyFotoCacheDrawable::getObject;
};

class KyFotoCacheDrawableFetch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(KyBackgroundJobManager::instance()->waitForAll(10000));
        cacheManager()->setCacheClearAllowed(true);
        cacheManager()->clearCache();
        cacheManager()->setMaximumCacheSize(64 * 1024);
    }
    void TearDown() override
    {
        EXPECT_TRUE(KyBackgroundJobManager::instance()->waitForAll(10000));
        cacheManager()->setCacheClearAllowed(true);
        cacheManager()->clearCache();
    }

    KyDrawable fetch(const KyFoto &foto, const QSize &size, KyBackgroundJobPriority priority, int option,
                     KyFotoCacheResultHint *hint)
    {
        return cacheManager()->drawable(foto, size, priority, KyCachingOption(option), hint);
    }
    // What the cache holds of the photo at that class, without loading.
    KyFotoCacheResultHint cached(const KyFoto &foto, const QSize &size, KyDrawable *drawable = nullptr)
    {
        KyFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
        const KyDrawable found = fetch(foto, size, BACKGROUND_JOB_PRIORITY_NORMAL,
                                       CACHING_OPTION_USE_CACHE | CACHING_OPTION_DO_NOT_LOAD, &hint);
        if (drawable)
            *drawable = found;
        return hint;
    }
    void waitForJobs() { ASSERT_TRUE(KyBackgroundJobManager::instance()->waitForAll(10000)); }
};

// ---------------------------------------------------------------- size classes

struct NormalizeRow {
    const char *name;
    QSize wanted;
    QSize expected;
};

class KyFotoCacheDrawableNormalize : public ::testing::TestWithParam<NormalizeRow>
{
};

TEST_P(KyFotoCacheDrawableNormalize, MapsTheLargerSideToItsClass)
{
    EXPECT_EQ(QSize(KyFotoCacheDrawable::normalizeSize(GetParam().wanted)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, KyFotoCacheDrawableNormalize,
    ::testing::Values(NormalizeRow{"empty", QSize(0, 0), QSize(160, 160)},
                      NormalizeRow{"wide160", QSize(160, 100), QSize(160, 160)},
                      NormalizeRow{"just161", QSize(161, 1), QSize(500, 500)},
                      NormalizeRow{"tall500", QSize(100, 500), QSize(500, 500)},
                      NormalizeRow{"just1001", QSize(1000, 1001), QSize(2000, 2000)},
                      NormalizeRow{"exact2000", QSize(2000, 2000), QSize(2000, 2000)},
                      NormalizeRow{"above2000", QSize(2001, 10), QSize(-1, -1)},
                      NormalizeRow{"invalid", QSize(-1, -1), QSize(-1, -1)}),
    [](const ::testing::TestParamInfo<NormalizeRow> &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- cost and eviction

struct CostRow {
    const char *name;
    QSize size;
    QImage::Format format;
    int maximum;
    int expectedCost;
};

class KyFotoCacheDrawableCost : public ::testing::TestWithParam<CostRow>
{
};

TEST_P(KyFotoCacheDrawableCost, RoundsUpToKiBWithinTheMaximum)
{
    const CostRow &row = GetParam();
    CacheDrawableProbe cache;
    cache.setMaximumCacheSize(row.maximum);
    KyDrawable drawable;
    if (!row.size.isEmpty())
        drawable = KyDrawable(QImage(row.size, row.format));
    EXPECT_EQ(cache.calculateCost(drawable), row.expectedCost);
}

// Grayscale rows are padded to four bytes: 1 x 1 holds 4 bytes, 1025 x 1
// holds 1028.
INSTANTIATE_TEST_SUITE_P(
    Pictures, KyFotoCacheDrawableCost,
    ::testing::Values(CostRow{"null", QSize(), QImage::Format_Grayscale8, 1000, 0},
                      CostRow{"fourBytes", QSize(1, 1), QImage::Format_Grayscale8, 1000, 1},
                      CostRow{"oneKiB", QSize(1024, 1), QImage::Format_Grayscale8, 1000, 1},
                      CostRow{"justAboveOneKiB", QSize(1025, 1), QImage::Format_Grayscale8, 1000, 2},
                      CostRow{"fiveMiBUnbounded", QSize(1280, 1024), QImage::Format_RGB32, 1 << 20, 5120},
                      CostRow{"fiveMiBCapped", QSize(1280, 1024), QImage::Format_RGB32, 1000, 999}),
    [](const ::testing::TestParamInfo<CostRow> &info) { return std::string(info.param.name); });

TEST(KyFotoCacheDrawableEviction, LeastRecentlyUsedGoesFirstAndAHugePictureStillFits)
{
    CacheDrawableProbe cache;
    cache.setMaximumCacheSize(1000);
    // 300 KiB each.
    const KyDrawable picture(QImage(QSize(320, 240), QImage::Format_RGB32));
    const KyFotoCacheKey a(QStringLiteral("a")), b(QStringLiteral("b")), c(QStringLiteral("c")),
        d(QStringLiteral("d"));
    cache.insertDrawable(picture, a);
    cache.insertDrawable(picture, b);
    cache.insertDrawable(picture, c);
    EXPECT_EQ(cache.currentCacheSize(), 900);
    ASSERT_FALSE(cache.getObject(a).isNull()); // a is now the most recent
    cache.insertDrawable(picture, d);
    EXPECT_TRUE(cache.getObject(b).isNull());
    EXPECT_FALSE(cache.getObject(a).isNull());
    EXPECT_FALSE(cache.getObject(c).isNull());
    EXPECT_FALSE(cache.getObject(d).isNull());
    EXPECT_EQ(cache.currentCacheSize(), 900);

    // Inserting an equal key replaces the entry instead of adding a second.
    cache.insertDrawable(KyDrawable(QImage(QSize(32, 32), QImage::Format_RGB32)), KyFotoCacheKey(QStringLiteral("a")));
    EXPECT_EQ(cache.currentCacheSize(), 604);

    cache.setMaximumCacheSize(400);
    EXPECT_LE(cache.currentCacheSize(), 400);
    EXPECT_FALSE(cache.getObject(d).isNull());

    // 5 MiB is capped to the maximum less one and pushes out everything else.
    cache.setMaximumCacheSize(1000);
    const KyFotoCacheKey huge(QStringLiteral("huge"));
    const KyDrawable hugePicture(QImage(QSize(1280, 1024), QImage::Format_RGB32));
    cache.insertDrawable(hugePicture, huge);
    EXPECT_EQ(cache.currentCacheSize(), 999);
    EXPECT_FALSE(cache.getObject(huge).isNull());
    EXPECT_TRUE(cache.getObject(d).isNull());

    // Handles already out stay valid after their entry is gone.
    const KyDrawable held = cache.getObject(huge);
    cache.clearCache();
    EXPECT_TRUE(cache.isEmpty());
    EXPECT_EQ(held.size(), QSize(1280, 1024));
}

// ---------------------------------------------------------------- keys and jobs

TEST(KyFotoCacheKey, ComparesByPhotoAndClassSizeOrById)
{
    const KyFoto foto = storeFoto(QStringLiteral("key/one"));
    const KyFoto other = storeFoto(QStringLiteral("key/two"));
    const KyFotoCacheKey key(foto, KyFotoCacheSizeDescription(500));
    KyFotoCacheKey copy(key);
    EXPECT_EQ(copy, key);
    EXPECT_EQ(KyFotoCacheKey(foto, KyFotoCacheSizeDescription(500)), key);
    EXPECT_NE(KyFotoCacheKey(foto, KyFotoCacheSizeDescription(160)), key);
    EXPECT_NE(KyFotoCacheKey(other, KyFotoCacheSizeDescription(500)), key);
    EXPECT_NE(KyFotoCacheKey(foto, KyFotoCacheSizeDescription(QSize(500, 499))), key);
    EXPECT_EQ(key.hash(), foto.hash() ^ 500u);
    EXPECT_EQ(KyFotoCacheKey(foto, KyFotoCacheSizeDescription()).hash(), foto.hash() ^ static_cast<unsigned int>(-1));

    EXPECT_EQ(KyFotoCacheKey(QStringLiteral("id")), KyFotoCacheKey(QStringLiteral("id")));
    EXPECT_NE(KyFotoCacheKey(QStringLiteral("id")), KyFotoCacheKey(QStringLiteral("other")));
    EXPECT_EQ(KyFotoCacheKey(QStringLiteral("id")).hash(), qHash(QStringLiteral("id"), 0));
    EXPECT_NE(KyFotoCacheKey(foto.url().toString()), key);
    EXPECT_EQ(qHash(key, 0x55u), key.hash() ^ 0x55u);

    // Assignment over a shared record and from a moved key.
    copy = KyFotoCacheKey(QStringLiteral("id"));
    EXPECT_EQ(copy, KyFotoCacheKey(QStringLiteral("id")));
    copy = key;
    copy = copy;
    EXPECT_EQ(copy, key);
    KyFotoCacheKey moved(std::move(copy));
    EXPECT_EQ(moved, key);
}

TEST(KyFotoCacheLoadingJob, EqualRequestsGiveEqualJobsWhateverTheirOptionAndPriority)
{
    const KyFoto foto = storeFoto(QStringLiteral("job/one"));
    const KyFotoCacheKey key(foto, KyFotoCacheSizeDescription(500));
    const KyFotoCacheLoadingJob job(foto, QSize(500, 500), key, KyCachingOption(CACHING_OPTION_COMMON),
                                    BACKGROUND_JOB_PRIORITY_NORMAL);
    const KyFotoCacheLoadingJob twin(foto, QSize(500, 500), key, KyCachingOption(CACHING_OPTION_USE_CACHE),
                                     BACKGROUND_JOB_PRIORITY_HIGH);
    EXPECT_TRUE(job == twin);
    EXPECT_FALSE(job != twin);
    EXPECT_EQ(job.hash(), twin.hash());
    EXPECT_EQ(job.hash(), foto.hash());
    std::unique_ptr<KyBackgroundJob> cloned(job.clone());
    EXPECT_TRUE(*cloned == job);

    EXPECT_FALSE(job == KyFotoCacheLoadingJob(foto, QSize(500, 400), key, KyCachingOption(CACHING_OPTION_COMMON),
                                              BACKGROUND_JOB_PRIORITY_NORMAL));
    EXPECT_FALSE(job == KyFotoCacheLoadingJob(foto, QSize(500, 500), KyFotoCacheKey(foto, KyFotoCacheSizeDescription(160)),
                                              KyCachingOption(CACHING_OPTION_COMMON), BACKGROUND_JOB_PRIORITY_NORMAL));
    EXPECT_FALSE(job == KyFotoCacheLoadingJob(storeFoto(QStringLiteral("job/two")), QSize(500, 500), key,
                                              KyCachingOption(CACHING_OPTION_COMMON), BACKGROUND_JOB_PRIORITY_NORMAL));
    EXPECT_EQ(job.resources(), foto.resources());
}

TEST(KyFotoCacheLoadingJob, WaitsForAPhotoWhoseDataIsStillBeingMadeUnlessItFollowsCopies)
{
    const KyFoto foto = storeFoto(QStringLiteral("job/waiting"));
    const KyFotoCacheKey key(foto, KyFotoCacheSizeDescription(160));
    const KyFotoCacheLoadingJob plain(foto, QSize(160, 160), key, KyCachingOption(CACHING_OPTION_USE_CACHE),
                                      BACKGROUND_JOB_PRIORITY_NORMAL);
    const KyFotoCacheLoadingJob following(foto, QSize(160, 160), key, KyCachingOption(CACHING_OPTION_COMMON),
                                          BACKGROUND_JOB_PRIORITY_NORMAL);
    EXPECT_TRUE(plain.isReady());
    KyFotoAccess::setManifestationStatus(foto, MANIFESTATION_WAITING);
    EXPECT_FALSE(plain.isReady());
    EXPECT_TRUE(following.isReady());
    KyFotoAccess::setManifestationStatus(foto, MANIFESTATION_DONE);
    EXPECT_TRUE(plain.isReady());
}

TEST(KyFotoCacheLoadingJob, BelowTheImmediatePriorityLoadsOnlyWhileSomebodyWaits)
{
    const KyFoto foto = storeFoto(QStringLiteral("job/listener"));
    const KyFotoCacheKey key(foto, KyFotoCacheSizeDescription(160));
    const KyFotoCacheLoadingJob job(foto, QSize(160, 160), key, KyCachingOption(CACHING_OPTION_COMMON),
                                    BACKGROUND_JOB_PRIORITY_NORMAL);
    EXPECT_TRUE(job.doStuff());
    EXPECT_EQ(decodesOf(foto), 0);
    {
        KyFotoChangeListener listener;
        listener.add(foto);
        EXPECT_TRUE(job.doStuff());
        EXPECT_EQ(decodesOf(foto), 1);
    }
    const KyFotoCacheLoadingJob immediate(foto, QSize(160, 160), key, KyCachingOption(CACHING_OPTION_COMMON),
                                          BACKGROUND_JOB_PRIORITY_IMMEDIATE);
    EXPECT_TRUE(immediate.doStuff());
    EXPECT_EQ(decodesOf(foto), 2);
    cacheManager()->remove(foto);
}

// ---------------------------------------------------------------- fetching

TEST_F(KyFotoCacheDrawableFetch, InvalidPhotoGivesNothing)
{
    KyFotoCacheResultHint hint = FOTO_CACHE_RESULT_FOUND;
    EXPECT_TRUE(fetch(KyFoto(), QSize(160, 160), BACKGROUND_JOB_PRIORITY_IMMEDIATE, CACHING_OPTION_COMMON, &hint).isNull());
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_NOTHING);
}

TEST_F(KyFotoCacheDrawableFetch, ImmediateLoadsFitsTheClassAndIsServedFromMemoryAfterwards)
{
    const KyFoto foto = storeFoto(QStringLiteral("fetch/immediate"));
    KyFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
    const KyDrawable first = fetch(foto, QSize(100, 20), BACKGROUND_JOB_PRIORITY_IMMEDIATE, CACHING_OPTION_COMMON, &hint);
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_FOUND);
    EXPECT_EQ(first.size(), QSize(160, 120));
    EXPECT_FALSE(first.isPlaceholder());
    EXPECT_EQ(KyFotoAccess::fotoHealth(foto), FOTO_HEALTH_HEALTHY);

    const KyDrawable second = fetch(foto, QSize(160, 160), BACKGROUND_JOB_PRIORITY_IMMEDIATE, CACHING_OPTION_COMMON, &hint);
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_FOUND);
    EXPECT_EQ(second.size(), QSize(160, 120));
    EXPECT_EQ(decodesOf(foto), 1);
    EXPECT_GT(cacheManager()->currentFotoCacheSize(), 0);
}

TEST_F(KyFotoCacheDrawableFetch, DoNotLoadSchedulesNothingUnlessForced)
{
    const KyFoto foto = storeFoto(QStringLiteral("fetch/donotload"));
    KyFotoChangeListener listener;
    listener.add(foto);
    KyFotoCacheResultHint hint = FOTO_CACHE_RESULT_FOUND;
    EXPECT_TRUE(fetch(foto, QSize(500, 500), BACKGROUND_JOB_PRIORITY_NORMAL, CACHING_OPTION_DO_NOT_LOAD, &hint).isNull());
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_NOT_CACHED);
    EXPECT_TRUE(fetch(foto, QSize(500, 500), BACKGROUND_JOB_PRIORITY_IMMEDIATE,
                      CACHING_OPTION_USE_CACHE | CACHING_OPTION_DO_NOT_LOAD, &hint)
                    .isNull());
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_NOT_CACHED);
    waitForJobs();
    EXPECT_EQ(decodesOf(foto), 0);

    // The photo waits for its data, so the forced job stays queued until the
    // answer has been given.
    KyFotoAccess::setManifestationStatus(foto, MANIFESTATION_WAITING);
    hint = FOTO_CACHE_RESULT_FOUND;
    EXPECT_TRUE(fetch(foto, QSize(500, 500), BACKGROUND_JOB_PRIORITY_NORMAL,
                      CACHING_OPTION_USE_CACHE | CACHING_OPTION_DO_NOT_LOAD | CACHING_OPTION_FORCE_JOB, &hint)
                    .isNull());
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_NOT_CACHED);
    KyFotoAccess::setManifestationStatus(foto, MANIFESTATION_DONE);
    waitForJobs();
    EXPECT_EQ(decodesOf(foto), 1);
    KyDrawable found;
    EXPECT_EQ(cached(foto, QSize(500, 500), &found), FOTO_CACHE_RESULT_FOUND);
    EXPECT_EQ(found.size(), QSize(500, 375));
}

TEST_F(KyFotoCacheDrawableFetch, WhileLoadingAnotherClassOrTheSandGlassStandsIn)
{
    const KyFoto foto = storeFoto(QStringLiteral("fetch/alternative"));
    KyFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
    fetch(foto, QSize(500, 500), BACKGROUND_JOB_PRIORITY_IMMEDIATE, CACHING_OPTION_COMMON, &hint);
    ASSERT_EQ(hint, FOTO_CACHE_RESULT_FOUND);

    // Nobody listens, so the background job decodes nothing and the 1000
    // class stays missing.
    const KyDrawable alternative =
        fetch(foto, QSize(1000, 1000), BACKGROUND_JOB_PRIORITY_NORMAL, CACHING_OPTION_COMMON, &hint);
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_ALTERNATIVE);
    EXPECT_EQ(alternative.size(), QSize(500, 375));
    waitForJobs();
    EXPECT_EQ(decodesOf(foto), 1);

    const KyDrawable sandGlass = fetch(foto, QSize(1000, 1000), BACKGROUND_JOB_PRIORITY_NORMAL,
                                       CACHING_OPTION_USE_CACHE | CACHING_OPTION_FOLLOW_COPIES, &hint);
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_PLACEHOLDER);
    EXPECT_TRUE(sandGlass.isPlaceholder());
    EXPECT_EQ(sandGlass.size(), QSize(1000, 1000));
    EXPECT_EQ(KyFotoCacheDrawable::placeHolder(QSize(40, 20)).size(), QSize(20, 20));

    // With a listener the job loads, announces, and the next request finds it.
    KyFotoChangeListener listener;
    listener.add(foto);
    std::atomic<int> announced{0};
    QObject::connect(&listener, &KyFotoChangeListener::noticeNewAvailableBitmap, &listener,
                     [&](KyFoto, QSize size) { announced += size == QSize(1000, 1000); }, Qt::DirectConnection);
    fetch(foto, QSize(1000, 1000), BACKGROUND_JOB_PRIORITY_NORMAL, CACHING_OPTION_COMMON, &hint);
    waitForJobs();
    EXPECT_EQ(announced.load(), 1);
    KyDrawable loaded;
    EXPECT_EQ(cached(foto, QSize(1000, 1000), &loaded), FOTO_CACHE_RESULT_FOUND);
    EXPECT_EQ(loaded.size(), QSize(1000, 750));
}

TEST_F(KyFotoCacheDrawableFetch, WithoutTheCacheTheExactSizeIsLoadedAndNeverCached)
{
    const KyFoto foto = storeFoto(QStringLiteral("fetch/nocache"));
    KyFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
    // The priority passed does not matter: it is loaded at once.
    const KyDrawable exact = fetch(foto, QSize(40, 40), BACKGROUND_JOB_PRIORITY_LOW, CACHING_OPTION_NONE, &hint);
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_FOUND);
    EXPECT_EQ(exact.size(), QSize(40, 30));
    waitForJobs();
    EXPECT_EQ(cached(foto, QSize(40, 40)), FOTO_CACHE_RESULT_NOT_CACHED);
    EXPECT_EQ(fetch(foto, QSize(160, 160), BACKGROUND_JOB_PRIORITY_IMMEDIATE, CACHING_OPTION_COMMON, &hint).size(),
              QSize(160, 120));
}

TEST_F(KyFotoCacheDrawableFetch, BrokenPhotoIsDecodedOnceUntilInvalidated)
{
    CacheStorePhoto broken;
    broken.health = FOTO_HEALTH_BROKEN;
    const KyFoto foto = storeFoto(QStringLiteral("fetch/broken"), broken);
    KyFotoChangeListener listener;
    listener.add(foto);
    KyFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
    EXPECT_TRUE(fetch(foto, QSize(160, 160), BACKGROUND_JOB_PRIORITY_NORMAL, CACHING_OPTION_COMMON, &hint).isPlaceholder());
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_PLACEHOLDER);
    waitForJobs();
    EXPECT_EQ(decodesOf(foto), 1);
    EXPECT_EQ(KyFotoAccess::fotoHealth(foto), FOTO_HEALTH_BROKEN);

    for (int i = 0; i < 3; ++i) {
        const KyDrawable shown = fetch(foto, QSize(160, 160), BACKGROUND_JOB_PRIORITY_NORMAL, CACHING_OPTION_COMMON, &hint);
        EXPECT_EQ(hint, FOTO_CACHE_RESULT_PLACEHOLDER);
        EXPECT_TRUE(shown.isPlaceholder());
        EXPECT_EQ(shown.size(), QSize(160, 160));
    }
    waitForJobs();
    EXPECT_EQ(decodesOf(foto), 1);

    cacheManager()->invalidate(foto);
    fetch(foto, QSize(160, 160), BACKGROUND_JOB_PRIORITY_IMMEDIATE, CACHING_OPTION_COMMON, &hint);
    EXPECT_EQ(decodesOf(foto), 2);
}

TEST_F(KyFotoCacheDrawableFetch, PlaceholderOfAHealthyPhotoIsDroppedSoItLoadsAgain)
{
    const KyFoto foto = storeFoto(QStringLiteral("fetch/healthyagain"));
    KyDrawable stale(QImage(QSize(160, 160), QImage::Format_RGB32));
    stale.setIsPlaceholder(true);
    cacheManager()->insertDrawable(foto, stale);
    KyFotoAccess::setFotoHealth(foto, FOTO_HEALTH_HEALTHY);
    KyFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
    EXPECT_TRUE(fetch(foto, QSize(160, 160), BACKGROUND_JOB_PRIORITY_NORMAL, CACHING_OPTION_COMMON, &hint).isPlaceholder());
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_PLACEHOLDER);
    EXPECT_EQ(cached(foto, QSize(160, 160)), FOTO_CACHE_RESULT_NOT_CACHED);
}

TEST_F(KyFotoCacheDrawableFetch, TemporarilyUnavailableCachesNothingAndTriesAgain)
{
    CacheStorePhoto later;
    later.health = FOTO_HEALTH_TEMPORARILY_UNAVAILABLE;
    const KyFoto foto = storeFoto(QStringLiteral("fetch/later"), later);
    KyFotoCacheResultHint hint = FOTO_CACHE_RESULT_FOUND;
    EXPECT_TRUE(fetch(foto, QSize(500, 500), BACKGROUND_JOB_PRIORITY_IMMEDIATE, CACHING_OPTION_COMMON, &hint).isNull());
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_NOTHING);
    EXPECT_EQ(KyFotoAccess::fotoHealth(foto), FOTO_HEALTH_TEMPORARILY_UNAVAILABLE);
    EXPECT_EQ(cached(foto, QSize(500, 500)), FOTO_CACHE_RESULT_NOT_CACHED);

    // With clearing forbidden, the immediate request also tries in the
    // caller's thread after its job left nothing.
    cacheManager()->setCacheClearAllowed(false);
    fetch(foto, QSize(500, 500), BACKGROUND_JOB_PRIORITY_IMMEDIATE, CACHING_OPTION_COMMON, &hint);
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_NOTHING);
    EXPECT_EQ(decodesOf(foto), 3);
    cacheManager()->setCacheClearAllowed(true);

    EXPECT_TRUE(fetch(foto, QSize(500, 500), BACKGROUND_JOB_PRIORITY_NORMAL, CACHING_OPTION_COMMON, &hint).isPlaceholder());
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_PLACEHOLDER);
}

TEST_F(KyFotoCacheDrawableFetch, CopyWithoutDataIsServedFromItsOriginal)
{
    const KyFoto original = storeFoto(QStringLiteral("fetch/original"));
    const KyFoto copy = storeFoto(QStringLiteral("fetch/copy"));
    ASSERT_TRUE(KyFotoParentChildRelationshipRegistry::instance()->addRelationship(
        original, copy, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY)));
    KyFotoAccess::setManifestationStatus(copy, MANIFESTATION_WAITING);
    KyFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
    fetch(original, QSize(160, 160), BACKGROUND_JOB_PRIORITY_IMMEDIATE, CACHING_OPTION_COMMON, &hint);
    ASSERT_EQ(hint, FOTO_CACHE_RESULT_FOUND);

    const int following = CACHING_OPTION_USE_CACHE | CACHING_OPTION_FOLLOW_COPIES | CACHING_OPTION_DO_NOT_LOAD;
    EXPECT_EQ(fetch(copy, QSize(160, 160), BACKGROUND_JOB_PRIORITY_NORMAL, following, &hint).size(), QSize(160, 120));
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_FOUND);
    EXPECT_EQ(cached(copy, QSize(160, 160)), FOTO_CACHE_RESULT_NOT_CACHED);

    // Once the copy has data of its own it is its own source.
    KyFotoAccess::setManifestationStatus(copy, MANIFESTATION_DONE);
    fetch(copy, QSize(160, 160), BACKGROUND_JOB_PRIORITY_NORMAL, following, &hint);
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_NOT_CACHED);
}

TEST_F(KyFotoCacheDrawableFetch, NewPictureReplacesTheImportantClassesOnly)
{
    const KyFoto foto = storeFoto(QStringLiteral("fetch/store"));
    KyFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
    fetch(foto, QSize(1000, 1000), BACKGROUND_JOB_PRIORITY_IMMEDIATE, CACHING_OPTION_COMMON, &hint);
    ASSERT_EQ(hint, FOTO_CACHE_RESULT_FOUND);

    KyFotoChangeListener listener;
    listener.add(foto);
    QList<QSize> announced;
    QObject::connect(&listener, &KyFotoChangeListener::noticeNewAvailableBitmap, &listener,
                     [&](KyFoto, QSize size) { announced << size; }, Qt::DirectConnection);
    QImage red(QSize(300, 600), QImage::Format_RGB32);
    red.fill(Qt::red);
    cacheManager()->storeDrawable(foto, KyDrawable(red));
    EXPECT_EQ(announced, (QList<QSize>{QSize(160, 160), QSize(500, 500)}));

    KyDrawable small, mid, large;
    EXPECT_EQ(cached(foto, QSize(160, 160), &small), FOTO_CACHE_RESULT_FOUND);
    EXPECT_EQ(cached(foto, QSize(500, 500), &mid), FOTO_CACHE_RESULT_FOUND);
    EXPECT_EQ(cached(foto, QSize(1000, 1000), &large), FOTO_CACHE_RESULT_FOUND);
    EXPECT_EQ(small.size(), QSize(80, 160));
    EXPECT_EQ(mid.size(), QSize(250, 500));
    EXPECT_EQ(small.image().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(large.size(), QSize(1000, 750));
    EXPECT_EQ(large.image().pixel(0, 0), qRgb(0, 128, 0));
}

TEST_F(KyFotoCacheDrawableFetch, RemovingAnnouncesAllFiveClassesCachedOrNot)
{
    const KyFoto foto = storeFoto(QStringLiteral("fetch/remove"));
    KyFotoChangeListener listener;
    listener.add(foto);
    QList<QSize> announced;
    QObject::connect(&listener, &KyFotoChangeListener::noticeNewAvailableBitmap, &listener,
                     [&](KyFoto, QSize size) { announced << size; }, Qt::DirectConnection);
    cacheManager()->remove(foto);
    EXPECT_EQ(announced, (QList<QSize>{QSize(160, 160), QSize(500, 500), QSize(1000, 1000), QSize(2000, 2000),
                                       QSize(-1, -1)}));

    KyFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
    fetch(foto, QSize(500, 500), BACKGROUND_JOB_PRIORITY_IMMEDIATE, CACHING_OPTION_COMMON, &hint);
    announced.clear();
    cacheManager()->removeDrawable(foto, KyFotoCacheSizeDescription(500));
    EXPECT_EQ(announced, QList<QSize>{QSize(500, 500)});
    EXPECT_EQ(cached(foto, QSize(500, 500)), FOTO_CACHE_RESULT_NOT_CACHED);
}

// Files on disk, through the local-file retriever: a missing file, a file
// that does not decode, and one that does.
TEST_F(KyFotoCacheDrawableFetch, LocalFilesRecordMissingAndBrokenPhotos)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage picture(QSize(400, 200), QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString goodPath = dir.filePath(QStringLiteral("good.jpg"));
    ASSERT_TRUE(picture.save(goodPath, "JPEG"));
    const QString brokenPath = dir.filePath(QStringLiteral("broken.jpg"));
    {
        QFile broken(brokenPath);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture at all");
    }
    const KyFoto good{QFileInfo(goodPath)};
    const KyFoto brokenFoto{QFileInfo(brokenPath)};
    const KyFoto missing{QFileInfo(dir.filePath(QStringLiteral("gone.jpg")))};

    KyFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
    EXPECT_EQ(fetch(good, QSize(160, 160), BACKGROUND_JOB_PRIORITY_IMMEDIATE, CACHING_OPTION_COMMON, &hint).size(),
              QSize(160, 80));
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_FOUND);

    const KyDrawable defekt =
        fetch(brokenFoto, QSize(500, 500), BACKGROUND_JOB_PRIORITY_IMMEDIATE, CACHING_OPTION_COMMON, &hint);
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_PLACEHOLDER);
    EXPECT_TRUE(defekt.isPlaceholder());
    EXPECT_EQ(defekt.size(), QSize(500, 500));
    EXPECT_EQ(KyFotoAccess::fotoHealth(brokenFoto), FOTO_HEALTH_BROKEN);

    const KyDrawable fehlt = fetch(missing, QSize(-1, -1), BACKGROUND_JOB_PRIORITY_IMMEDIATE, CACHING_OPTION_COMMON, &hint);
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_PLACEHOLDER);
    EXPECT_EQ(fehlt.size(), QSize(200, 200));
    EXPECT_EQ(KyFotoAccess::fotoHealth(missing), FOTO_HEALTH_MISSING);
}

TEST(KyFotoCacheDrawablePlaceholders, BrokenPlaceholderIsAWhiteRoundedCardWithRedText)
{
    const KyDrawable card = CacheDrawableProbe::brokenPlaceholder(QStringLiteral("Defekt"), QSize(120, 80));
    ASSERT_FALSE(card.isNull());
    EXPECT_TRUE(card.isPlaceholder());
    const QImage image = card.image();
    EXPECT_EQ(image.size(), QSize(120, 80));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0); // outside the rounded corner
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
    bool red = false;
    for (int x = 20; x < 100 && !red; ++x)
        for (int y = 25; y < 55 && !red; ++y)
            red = qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 100;
    EXPECT_TRUE(red);
    EXPECT_EQ(CacheDrawableProbe::brokenPlaceholder(QStringLiteral("Fehlt"), QSize()).size(), QSize(200, 200));
    EXPECT_TRUE(KyFotoCacheDrawable::placeHolder().isPlaceholder());
}

// ---------------------------------------------------------------- threads

// Many threads ask for the same and for different photos, at once and in
// the background, while a small ceiling keeps the cache evicting and one
// thread removes photos. Every immediate answer must be the right picture.
TEST_F(KyFotoCacheDrawableFetch, ManyThreadsWhileTheCacheEvicts)
{
    constexpr int photoCount = 12;
    constexpr int threadCount = 8;
    constexpr int requestsPerThread = 150;
    std::vector<KyFoto> fotos;
    for (int i = 0; i < photoCount; ++i) {
        CacheStorePhoto photo;
        photo.fullSize = QSize(900 + 10 * i, 600);
        fotos.push_back(storeFoto(QStringLiteral("stress/%1").arg(i), photo));
    }
    KyFotoChangeListener listener;
    for (const KyFoto &foto : fotos)
        listener.add(foto);
    // About three 500 pictures; clearing is forbidden so an immediate
    // request whose picture was evicted at once still loads it itself.
    cacheManager()->setMaximumCacheSize(3 * 1024);
    cacheManager()->setCacheClearAllowed(false);

    const QList<QSize> wanted{QSize(160, 160), QSize(500, 500), QSize(1000, 1000)};
    std::atomic<int> wrong{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            std::mt19937 random(t);
            for (int r = 0; r < requestsPerThread; ++r) {
                // Half the threads share the first three photos.
                const int index = t % 2 ? int(random() % 3) : int(random() % photoCount);
                const KyFoto &foto = fotos[size_t(index)];
                const QSize size = wanted[int(random() % 3)];
                const bool immediate = random() % 2;
                KyFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
                const KyDrawable got = cacheManager()->drawable(
                    foto, size, immediate ? BACKGROUND_JOB_PRIORITY_IMMEDIATE : BACKGROUND_JOB_PRIORITY_NORMAL,
                    KyCachingOption(CACHING_OPTION_COMMON), &hint);
                if (immediate) {
                    const QSize expected = QSize(900 + 10 * index, 600).scaled(size, Qt::KeepAspectRatio);
                    if (hint != FOTO_CACHE_RESULT_FOUND || got.size() != expected)
                        ++wrong;
                } else if (got.isNull()) {
                    ++wrong;
                }
            }
        });
    }
    std::thread remover([&] {
        int i = 0;
        while (!stop) {
            cacheManager()->remove(fotos[size_t(i++ % photoCount)]);
            std::this_thread::yield();
        }
    });
    for (std::thread &thread : threads)
        thread.join();
    stop = true;
    remover.join();
    waitForJobs();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_LE(cacheManager()->currentFotoCacheSize(), 3 * 1024);
    cacheManager()->setMaximumCacheSize(64 * 1024);
}

} // namespace
