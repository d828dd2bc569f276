#include "KyBackgroundJobManager.h"
#include "KyBackgroundJobStoreMetaData.h"
#include "KyFoto.h"
#include "KyFotoAccess.h"
#include "KyFotoCacheManager.h"
#include "KyFotoChangeListener.h"
#include "KyFotoMetaData.h"
#include "KyFotoMetaDataCache.h"
#include "KyFotoMetaDataLoadingJob.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoRelationshipNature.h"
#include "KyFotoManifestationStatus.h"
#include "KyFacePositions.h"
#include "KyMetaData.h"
#include "KyMetaDataCache.h"
#include "KyMetaDataField.h"
#include "KyMediaFormat.h"
#include "KyTestPhotos.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QSemaphore>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace {

// A value that says which version of its photo it was made from.
KyFotoMetaData metaCacheVersioned(int version)
{
    KyFotoMetaData value;
    value.write(KyMetaDataField(META_DATA_FIELD_EXIF_USER_COMMENT), QString::number(version));
    value.setPreferredSize(QSize(40, 30));
    return value;
}

int metaCacheVersionOf(const KyFotoMetaData &value)
{
    bool ok = false;
    const int version = value.read(KyMetaDataField(META_DATA_FIELD_EXIF_USER_COMMENT)).toInt(&ok);
    return ok ? version : -1;
}

// The cache with its two doors to the outside watched: loads can be counted,
// made up and held at a gate, and the jobs it schedules recorded or held.
class MetaCacheProbe : public KyFotoMetaDataCache
{
public:
    // Null: the cache's own loading from the photo.
    std::function<KyFotoMetaData(const KyFoto &)> source;
    // Null: jobs go to the job manager.
    std::function<KyBackgroundTask(const KyBackgroundJob &, int)> scheduler;
    mutable std::atomic<int> loads{0};
    // While set, a load waits after reading until released.
    std::atomic<bool> gated{false};
    mutable QSemaphore loadEntered;
    mutable QSemaphore loadRelease;
    mutable std::atomic<bool> insideGate{false};

    using KyFotoMetaDataCache::readMetaDataFromCache;

    KyBackgroundTask passOn(const KyBackgroundJob &job, int priority)
    {
        return KyFotoMetaDataCache::schedule(job, priority);
    }

protected:
    KyFotoMetaData loadMetaData(const KyFoto &foto) const override
    {
        ++loads;
        const KyFotoMetaData value = source ? source(foto) : KyFotoMetaDataCache::loadMetaData(foto);
        if (gated) {
            insideGate = true;
            loadEntered.release();
            // Bounded, so a fault shows as a failed check and not a hang.
            loadRelease.tryAcquire(1, 10000);
            insideGate = false;
        }
        return value;
    }
    KyBackgroundTask schedule(const KyBackgroundJob &job, int priority) override
    {
        return scheduler ? scheduler(job, priority) : KyFotoMetaDataCache::schedule(job, priority);
    }
};

class KyFotoMetaDataCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(KyBackgroundJobManager::instance()->waitForAll(10000));
    }
    void TearDown() override { ASSERT_TRUE(KyBackgroundJobManager::instance()->waitForAll(10000)); }

    // A JPEG whose metadata carries the rating, written through the suite's
    // own metadata layer.
    KyFoto ratedPhoto(const QString &name, int stars)
    {
        QImage image(QSize(64, 48), QImage::Format_RGB32);
        image.fill(Qt::darkYellow);
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(image.save(path, "JPEG"));
        KyMetaData record(QFileInfo{path});
        record.setAdobeRating(stars);
        EXPECT_TRUE(record.save(QFileInfo(path)));
        KyMetaDataCache::instance()->invalidate(QFileInfo(path));
        return KyFoto(QFileInfo(path));
    }
    KyFoto madeUpPhoto(const QString &name) const { return KyFoto(QFileInfo(m_dir.filePath(name))); }

    // Counts the metadata-available events of the photo, in any thread.
    struct EventCount
    {
        explicit EventCount(const KyFoto &foto)
        {
            listener.add(foto);
            QObject::connect(&listener, &KyFotoChangeListener::metaDataAvailable, &listener,
                             [this](KyFoto) { ++count; }, Qt::DirectConnection);
        }
        KyFotoChangeListener listener;
        std::atomic<int> count{0};
    };

    QTemporaryDir m_dir;
};

TEST_F(KyFotoMetaDataCacheTest, CacheOnlyAndInvalidPhotosLoadNothing)
{
    MetaCacheProbe cache;
    std::atomic<int> scheduled{0};
    cache.scheduler = [&](const KyBackgroundJob &, int) {
        ++scheduled;
        return KyBackgroundTask();
    };
    const KyFoto foto = ratedPhoto(QStringLiteral("cache-only.jpg"), 2);
    EXPECT_FALSE(cache.metaData(foto, BACKGROUND_JOB_PRIORITY_IMMEDIATE, true).isValid());
    EXPECT_FALSE(cache.metaData(foto, BACKGROUND_JOB_PRIORITY_NORMAL, true).isValid());
    EXPECT_FALSE(cache.metaData(KyFoto(), BACKGROUND_JOB_PRIORITY_IMMEDIATE, false).isValid());
    EXPECT_EQ(cache.loads.load(), 0);
    EXPECT_EQ(scheduled.load(), 0);
    EXPECT_TRUE(cache.isEmpty());
}

TEST_F(KyFotoMetaDataCacheTest, ImmediatePriorityLoadsFromTheFileKeepsItAndAnnouncesOnce)
{
    MetaCacheProbe cache;
    const KyFoto foto = ratedPhoto(QStringLiteral("immediate.jpg"), 3);
    EventCount events(foto);

    const KyFotoMetaData first = cache.metaData(foto, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false);
    ASSERT_TRUE(first.isValid());
    EXPECT_EQ(first.adobeRating(), 3);
    EXPECT_TRUE(cache.contains(foto));
    EXPECT_EQ(cache.currentCacheSize(), 1);
    EXPECT_EQ(events.count.load(), 1);

    // Served from memory from now on.
    EXPECT_EQ(cache.metaData(foto, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false), first);
    EXPECT_EQ(cache.metaData(foto, BACKGROUND_JOB_PRIORITY_LOW, true), first);
    EXPECT_EQ(cache.loads.load(), 1);
    EXPECT_EQ(events.count.load(), 1);
}

TEST_F(KyFotoMetaDataCacheTest, AnUnreadablePhotoIsNeitherKeptNorAnnouncedAndIsTriedAgain)
{
    MetaCacheProbe cache;
    // What a retriever gives for a photo it cannot read.
    cache.source = [](const KyFoto &) { return KyFotoMetaData(); };
    const KyFoto missing = madeUpPhoto(QStringLiteral("missing.jpg"));
    EventCount events(missing);
    EXPECT_FALSE(cache.metaData(missing, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false).isValid());
    EXPECT_FALSE(cache.metaData(missing, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false).isValid());
    EXPECT_EQ(cache.loads.load(), 2);
    EXPECT_FALSE(cache.contains(missing));
    EXPECT_EQ(events.count.load(), 0);
}

// Holds every worker of the job manager until released, so that jobs
// scheduled meanwhile are still waiting.
class MetaCacheWorkerGate : public KyBackgroundJob
{
public:
    MetaCacheWorkerGate(int id, QSemaphore *entered, QSemaphore *release)
        : m_id(id), m_entered(entered), m_release(release)
    {
    }
    KyBackgroundJob *clone() const override { return new MetaCacheWorkerGate(*this); }
    bool doStuff() const override
    {
        m_entered->release();
        m_release->tryAcquire(1, 10000);
        return true;
    }

private:
    int m_id;
    QSemaphore *m_entered;
    QSemaphore *m_release;
};

TEST_F(KyFotoMetaDataCacheTest, LowerPrioritiesLeaveTheLoadToOneJobThatEqualRequestsShare)
{
    KyBackgroundJobManager *jobs = KyBackgroundJobManager::instance();
    QSemaphore entered;
    QSemaphore release;
    for (int i = 0; i < jobs->workerCount(); ++i)
        jobs->schedule(MetaCacheWorkerGate(i, &entered, &release), BACKGROUND_JOB_PRIORITY_URGENT);
    ASSERT_TRUE(entered.tryAcquire(jobs->workerCount(), 10000));

    MetaCacheProbe cache;
    QList<KyBackgroundTask> tasks;
    QList<int> priorities;
    cache.scheduler = [&](const KyBackgroundJob &job, int priority) {
        const KyBackgroundTask task = cache.passOn(job, priority);
        tasks << task;
        priorities << priority;
        return task;
    };
    // The jobs load into the cache manager's cache, the one the program uses.
    KyFotoCacheManager *manager = KyFotoCacheManager::instance();
    const KyFoto foto = ratedPhoto(QStringLiteral("job.jpg"), 4);
    const KyFoto other = ratedPhoto(QStringLiteral("job-other.jpg"), 1);
    manager->remove(foto);
    manager->remove(other);
    EventCount events(foto);
    EXPECT_FALSE(cache.metaData(foto, BACKGROUND_JOB_PRIORITY_NORMAL, false).isValid());
    EXPECT_FALSE(cache.metaData(foto, BACKGROUND_JOB_PRIORITY_HIGH, false).isValid());
    EXPECT_FALSE(cache.metaData(other, BACKGROUND_JOB_PRIORITY_NORMAL, false).isValid());
    EXPECT_EQ(cache.loads.load(), 0);
    ASSERT_EQ(tasks.size(), 3);
    EXPECT_EQ(priorities, (QList<int>{BACKGROUND_JOB_PRIORITY_NORMAL, BACKGROUND_JOB_PRIORITY_HIGH,
                                      BACKGROUND_JOB_PRIORITY_NORMAL}));
    EXPECT_EQ(tasks[0], tasks[1]);
    EXPECT_NE(tasks[0], tasks[2]);
    EXPECT_FALSE(manager->containsMetaData(foto));

    release.release(jobs->workerCount());
    ASSERT_TRUE(jobs->waitForAll(10000));
    EXPECT_TRUE(tasks[0].succeeded());
    EXPECT_TRUE(manager->containsMetaData(foto));
    EXPECT_TRUE(manager->containsMetaData(other));
    EXPECT_EQ(manager->metaData(foto, BACKGROUND_JOB_PRIORITY_LOW, true).adobeRating(), 4);
    // Two requests, one load.
    EXPECT_EQ(events.count.load(), 1);
    manager->remove(foto);
    manager->remove(other);
}

TEST(KyFotoMetaDataLoadingJob, IsEqualOnlyToLoadingJobsOfTheSamePhotoAndTakesNoResources)
{
    const KyFoto a(QFileInfo(QStringLiteral("/tmp/job-a.jpg")));
    const KyFoto b(QFileInfo(QStringLiteral("/tmp/job-b.jpg")));
    const KyFotoMetaDataLoadingJob job(a);
    EXPECT_TRUE(job == KyFotoMetaDataLoadingJob(a));
    EXPECT_EQ(job.hash(), KyFotoMetaDataLoadingJob(a).hash());
    EXPECT_FALSE(job == KyFotoMetaDataLoadingJob(b));
    EXPECT_FALSE(job == KyBackgroundJobStoreMetaData(a, KyFotoMetaData()));
    EXPECT_FALSE(KyBackgroundJobStoreMetaData(a, KyFotoMetaData()) == job);
    EXPECT_TRUE(job.resources().isEmpty());
    std::unique_ptr<KyBackgroundJob> copy(job.clone());
    EXPECT_TRUE(*copy == job);
    EXPECT_EQ(dynamic_cast<KyFotoMetaDataLoadingJob *>(copy.get())->targetFoto(), a);
}

TEST_F(KyFotoMetaDataCacheTest, ACopyNotWrittenYetAnswersWithThePhotoItCopies)
{
    MetaCacheProbe cache;
    const KyFoto original = ratedPhoto(QStringLiteral("original.jpg"), 5);
    const KyFoto copy = madeUpPhoto(QStringLiteral("copy-pending.jpg"));
    const KyFoto orphan = madeUpPhoto(QStringLiteral("orphan-pending.jpg"));
    ASSERT_TRUE(KyFotoParentChildRelationshipRegistry::instance()->addRelationship(
        original, copy, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY)));
    KyFotoAccess::setManifestationStatus(copy, MANIFESTATION_WAITING);
    KyFotoAccess::setManifestationStatus(orphan, MANIFESTATION_WAITING);

    EXPECT_EQ(KyFotoMetaDataCache::dataProvidingFoto(copy), original);
    EXPECT_EQ(KyFotoMetaDataCache::dataProvidingFoto(orphan), orphan);
    EXPECT_EQ(KyFotoMetaDataCache::dataProvidingFoto(original), original);
    const KyFotoMetaData value = cache.metaData(copy, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false);
    EXPECT_EQ(value.adobeRating(), 5);
    EXPECT_TRUE(cache.contains(original));
    EXPECT_FALSE(cache.contains(copy));

    // Once written, the copy has metadata of its own.
    KyFotoAccess::setManifestationStatus(copy, MANIFESTATION_DONE);
    EXPECT_EQ(KyFotoMetaDataCache::dataProvidingFoto(copy), copy);
    EXPECT_FALSE(cache.metaData(copy, BACKGROUND_JOB_PRIORITY_IMMEDIATE, true).isValid());
}

TEST_F(KyFotoMetaDataCacheTest, KeepsTheMostRecentlyUsedWithinItsMaximum)
{
    MetaCacheProbe cache;
    const KyFoto a = madeUpPhoto(QStringLiteral("a.jpg"));
    const KyFoto b = madeUpPhoto(QStringLiteral("b.jpg"));
    const KyFoto c = madeUpPhoto(QStringLiteral("c.jpg"));
    const KyFoto d = madeUpPhoto(QStringLiteral("d.jpg"));
    cache.insertMetaData(a, metaCacheVersioned(1));
    cache.insertMetaData(b, metaCacheVersioned(2));
    cache.insertMetaData(c, metaCacheVersioned(3));
    // A read makes a the most recently used; asking whether b is there does not.
    EXPECT_EQ(metaCacheVersionOf(cache.readMetaDataFromCache(a)), 1);
    EXPECT_TRUE(cache.contains(b));
    cache.setMaximumCacheSize(2);
    EXPECT_EQ(cache.currentCacheSize(), 2);
    EXPECT_EQ(cache.maximumCacheSize(), 2);
    EXPECT_TRUE(cache.contains(a));
    EXPECT_FALSE(cache.contains(b));
    EXPECT_TRUE(cache.contains(c));

    // A full cache makes room for a new photo; replacing one needs none.
    cache.insertMetaData(c, metaCacheVersioned(30));
    EXPECT_EQ(cache.currentCacheSize(), 2);
    cache.insertMetaData(d, metaCacheVersioned(4));
    EXPECT_FALSE(cache.contains(a));
    EXPECT_EQ(metaCacheVersionOf(cache.metaData(c, BACKGROUND_JOB_PRIORITY_LOW, true)), 30);
    EXPECT_TRUE(cache.contains(d));

    // A full cache of 64 makes room for two at once, the two least recently
    // used.
    cache.setMaximumCacheSize(64);
    cache.clearCache();
    std::vector<KyFoto> many;
    for (int i = 0; i < 64; ++i) {
        many.push_back(madeUpPhoto(QStringLiteral("many%1.jpg").arg(i)));
        cache.insertMetaData(many.back(), metaCacheVersioned(i));
    }
    cache.readMetaDataFromCache(many[0]);
    cache.insertMetaData(d, metaCacheVersioned(4));
    EXPECT_EQ(cache.currentCacheSize(), 63);
    EXPECT_TRUE(cache.contains(many[0]));
    EXPECT_FALSE(cache.contains(many[1]));
    EXPECT_FALSE(cache.contains(many[2]));
    EXPECT_TRUE(cache.contains(many[3]));
    EXPECT_TRUE(cache.contains(d));

    // Nothing is kept below one entry, and nothing breaks.
    cache.setMaximumCacheSize(-5);
    EXPECT_EQ(cache.maximumCacheSize(), 0);
    EXPECT_TRUE(cache.isEmpty());
    cache.insertMetaData(a, metaCacheVersioned(1));
    EXPECT_TRUE(cache.isEmpty());
}

struct MetaCacheDefaultRow {
    const char *name;
    quint64 installedKiB;
    int expected;
};

class KyFotoMetaDataCacheDefault : public ::testing::TestWithParam<MetaCacheDefaultRow>
{
};

// An entry of a camera photo holds its Exif, XMP and preview; a million of
// them, the count that once was the only limit, would not fit in most
// machines.
TEST_P(KyFotoMetaDataCacheDefault, KeepsToAnEighthOfTheMemoryWithinItsBounds)
{
    EXPECT_EQ(KyFotoMetaDataCache::defaultMaximumCacheSize(GetParam().installedKiB), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Machines, KyFotoMetaDataCacheDefault,
    ::testing::Values(MetaCacheDefaultRow{"sixteenGiB", 16ull << 20, 65536},
                      MetaCacheDefaultRow{"fourGiB", 4ull << 20, 16384},
                      MetaCacheDefaultRow{"oneGiB", 1ull << 20, KyFotoMetaDataCache::minimumDefaultSize},
                      MetaCacheDefaultRow{"unknown", 0, KyFotoMetaDataCache::minimumDefaultSize},
                      MetaCacheDefaultRow{"fourTiB", 4ull << 30, KyFotoMetaDataCache::maximumDefaultSize}),
    [](const ::testing::TestParamInfo<MetaCacheDefaultRow> &info) { return std::string(info.param.name); });

TEST_F(KyFotoMetaDataCacheTest, ANewCacheIsEmptyAndBoundedByThisMachine)
{
    MetaCacheProbe cache;
    EXPECT_TRUE(cache.isEmpty());
    EXPECT_EQ(cache.currentCacheSize(), 0);
    EXPECT_GE(cache.maximumCacheSize(), long(KyFotoMetaDataCache::minimumDefaultSize));
    EXPECT_LE(cache.maximumCacheSize(), long(KyFotoMetaDataCache::maximumDefaultSize));
}

TEST_F(KyFotoMetaDataCacheTest, InvalidatingDropsTheEntryAndWhatTheLoadersBelowRemember)
{
    MetaCacheProbe cache;
    KyMetaDataCache *below = KyMetaDataCache::instance();
    const KyFoto cached = ratedPhoto(QStringLiteral("cached.jpg"), 1);
    ASSERT_EQ(cache.metaData(cached, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false).adobeRating(), 1);
    below->metaData(cached.localFileInfo());
    ASSERT_TRUE(below->contains(cached.localFileInfo()));
    cache.invalidate(cached);
    EXPECT_FALSE(cache.contains(cached));
    EXPECT_FALSE(below->contains(cached.localFileInfo()));

    // Evicted here but still remembered below: after the file changed, the
    // next load must not read it as it was.
    const KyFoto evicted = ratedPhoto(QStringLiteral("evicted.jpg"), 2);
    ASSERT_EQ(cache.metaData(evicted, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false).adobeRating(), 2);
    cache.setMaximumCacheSize(0);
    cache.setMaximumCacheSize(10);
    ASSERT_FALSE(cache.contains(evicted));
    below->metaData(evicted.localFileInfo());
    KyMetaData changed(evicted.localFileInfo());
    changed.setAdobeRating(5);
    ASSERT_TRUE(changed.save(evicted.localFileInfo()));
    ASSERT_TRUE(below->contains(evicted.localFileInfo()));
    cache.invalidate(evicted);
    EXPECT_FALSE(below->contains(evicted.localFileInfo()));
    EXPECT_EQ(cache.metaData(evicted, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false).adobeRating(), 5);
}

TEST_F(KyFotoMetaDataCacheTest, AStoredValueIsSeenAtOnceAndWrittenToThePhoto)
{
    MetaCacheProbe cache;
    const KyFoto foto = ratedPhoto(QStringLiteral("stored.jpg"), 1);
    EventCount events(foto);
    ASSERT_EQ(cache.metaData(foto, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false).adobeRating(), 1);
    KyFotoMetaData newer = cache.metaData(foto, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false);
    newer.setAdobeRating(4);

    // The write is held back, so what readers see comes from the cache.
    std::vector<std::unique_ptr<KyBackgroundJob>> held;
    std::vector<int> priorities;
    cache.scheduler = [&](const KyBackgroundJob &job, int priority) {
        held.emplace_back(job.clone());
        priorities.push_back(priority);
        return KyBackgroundTask();
    };
    cache.storeMetaData(foto, newer);
    EXPECT_EQ(cache.metaData(foto, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false), newer);
    EXPECT_EQ(events.count.load(), 2);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(priorities.front(), int(BACKGROUND_JOB_PRIORITY_IMMEDIATE));
    const auto *store = dynamic_cast<const KyBackgroundJobStoreMetaData *>(held.front().get());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->targetFoto(), foto);
    EXPECT_EQ(store->metaData(), newer);
    EXPECT_EQ(KyMetaData(foto.localFileInfo()).adobeRating(), 1);

    ASSERT_TRUE(store->doStuff());
    EXPECT_EQ(KyMetaData(foto.localFileInfo()).adobeRating(), 4);
}

// Something that happens to a photo while its metadata is being read.
struct MetaCacheChangeRow {
    const char *name;
    std::function<void(KyFotoMetaDataCache &, const KyFoto &, const KyFotoMetaData &)> change;
    // -1: the photo has no entry afterwards.
    int versionKept;
    int eventsFromTheLoad;
};

void PrintTo(const MetaCacheChangeRow &row, std::ostream *out)
{
    *out << row.name;
}

class KyFotoMetaDataCacheChange : public KyFotoMetaDataCacheTest,
                                  public ::testing::WithParamInterface<MetaCacheChangeRow>
{
};

TEST_P(KyFotoMetaDataCacheChange, AValueReadWhileThePhotoChangedIsNotKept)
{
    const MetaCacheChangeRow &row = GetParam();
    MetaCacheProbe cache;
    cache.scheduler = [](const KyBackgroundJob &, int) { return KyBackgroundTask(); };
    cache.source = [](const KyFoto &) { return metaCacheVersioned(1); };
    cache.gated = true;
    const KyFoto foto = madeUpPhoto(QStringLiteral("changing.jpg"));
    EventCount events(foto);

    KyFotoMetaData returned;
    std::thread loader([&] { returned = cache.loadAndInsertMetaData(foto); });
    ASSERT_TRUE(cache.loadEntered.tryAcquire(1, 10000));
    const int eventsBefore = events.count.load();
    row.change(cache, foto, metaCacheVersioned(2));
    const int eventsOfTheChange = events.count.load() - eventsBefore;
    cache.loadRelease.release();
    loader.join();

    EXPECT_EQ(metaCacheVersionOf(returned), 1);
    EXPECT_EQ(metaCacheVersionOf(cache.metaData(foto, BACKGROUND_JOB_PRIORITY_LOW, true)), row.versionKept);
    EXPECT_EQ(events.count.load() - eventsOfTheChange, row.eventsFromTheLoad);

    // The next load after the change is kept again.
    cache.gated = false;
    cache.remove(foto);
    cache.loadAndInsertMetaData(foto);
    EXPECT_TRUE(cache.contains(foto));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KyFotoMetaDataCacheChange,
    ::testing::Values(
        MetaCacheChangeRow{"nothing", [](KyFotoMetaDataCache &, const KyFoto &, const KyFotoMetaData &) {}, 1, 1},
        // Evicting is no change: the value read is still the photo's.
        MetaCacheChangeRow{"othersEvictedIt",
                           [](KyFotoMetaDataCache &cache, const KyFoto &, const KyFotoMetaData &) {
                               cache.setMaximumCacheSize(0);
                               cache.setMaximumCacheSize(5);
                           },
                           1, 1},
        MetaCacheChangeRow{"invalidated",
                           [](KyFotoMetaDataCache &cache, const KyFoto &foto, const KyFotoMetaData &) {
                               cache.invalidate(foto);
                           },
                           -1, 0},
        MetaCacheChangeRow{"inserted",
                           [](KyFotoMetaDataCache &cache, const KyFoto &foto, const KyFotoMetaData &newer) {
                               cache.insertMetaData(foto, newer);
                           },
                           2, 0},
        MetaCacheChangeRow{"stored",
                           [](KyFotoMetaDataCache &cache, const KyFoto &foto, const KyFotoMetaData &newer) {
                               cache.storeMetaData(foto, newer);
                           },
                           2, 0},
        MetaCacheChangeRow{"removed",
                           [](KyFotoMetaDataCache &cache, const KyFoto &foto, const KyFotoMetaData &) {
                               cache.remove(foto);
                           },
                           -1, 0},
        MetaCacheChangeRow{"cleared",
                           [](KyFotoMetaDataCache &cache, const KyFoto &, const KyFotoMetaData &) {
                               cache.clearCache();
                           },
                           -1, 0}),
    [](const ::testing::TestParamInfo<MetaCacheChangeRow> &info) { return std::string(info.param.name); });

TEST_F(KyFotoMetaDataCacheTest, ALoadThatEndsWhileAWriteIsUnderWayKeepsTheWrittenValue)
{
    MetaCacheProbe cache;
    cache.source = [](const KyFoto &) { return metaCacheVersioned(1); };
    QSemaphore writeEntered;
    QSemaphore writeRelease;
    cache.scheduler = [&](const KyBackgroundJob &, int) {
        writeEntered.release();
        writeRelease.tryAcquire(1, 10000);
        return KyBackgroundTask();
    };
    const KyFoto foto = madeUpPhoto(QStringLiteral("written.jpg"));
    std::thread writer([&] { cache.storeMetaData(foto, metaCacheVersioned(2)); });
    ASSERT_TRUE(writeEntered.tryAcquire(1, 10000));
    // The file still holds the old value: this load reads it.
    EXPECT_EQ(metaCacheVersionOf(cache.loadAndInsertMetaData(foto)), 1);
    EXPECT_EQ(metaCacheVersionOf(cache.metaData(foto, BACKGROUND_JOB_PRIORITY_LOW, true)), 2);
    writeRelease.release();
    writer.join();
    EXPECT_EQ(metaCacheVersionOf(cache.metaData(foto, BACKGROUND_JOB_PRIORITY_LOW, true)), 2);
}

TEST_F(KyFotoMetaDataCacheTest, ASlowLoadHoldsUpNobodyElse)
{
    MetaCacheProbe cache;
    cache.source = [](const KyFoto &) { return metaCacheVersioned(7); };
    cache.gated = true;
    const KyFoto slow = madeUpPhoto(QStringLiteral("slow.jpg"));
    const KyFoto other = madeUpPhoto(QStringLiteral("other.jpg"));
    cache.insertMetaData(other, metaCacheVersioned(3));

    std::thread loader([&] { cache.loadAndInsertMetaData(slow); });
    ASSERT_TRUE(cache.loadEntered.tryAcquire(1, 10000));
    EXPECT_EQ(metaCacheVersionOf(cache.metaData(other, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false)), 3);
    EXPECT_FALSE(cache.contains(slow));
    cache.insertMetaData(other, metaCacheVersioned(4));
    cache.invalidate(other);
    EXPECT_EQ(cache.currentCacheSize(), 0);
    // All of it happened while the load was still reading.
    EXPECT_TRUE(cache.insideGate.load());
    cache.loadRelease.release();
    loader.join();
    EXPECT_EQ(metaCacheVersionOf(cache.metaData(slow, BACKGROUND_JOB_PRIORITY_LOW, true)), 7);
}

TEST_F(KyFotoMetaDataCacheTest, TheCacheManagerForwardsToItsMetaDataCache)
{
    KyFotoCacheManager *manager = KyFotoCacheManager::instance();
    const KyFoto foto = ratedPhoto(QStringLiteral("managed.jpg"), 2);
    manager->remove(foto);
    KyCacheMonitoringInterface *monitor = manager->fotoMetaDataCacheMonitor();
    const long before = monitor->currentCacheSize();
    EXPECT_FALSE(manager->containsMetaData(foto));
    EXPECT_EQ(manager->metaData(foto, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false).adobeRating(), 2);
    EXPECT_TRUE(manager->containsMetaData(foto));
    EXPECT_EQ(monitor->currentCacheSize(), before + 1);
    EXPECT_TRUE(manager->facePositions(foto).isEmpty());

    manager->invalidate(foto);
    EXPECT_FALSE(manager->containsMetaData(foto));
    manager->insertMetaData(foto, metaCacheVersioned(9));
    EXPECT_EQ(metaCacheVersionOf(manager->metaData(foto, BACKGROUND_JOB_PRIORITY_LOW, true)), 9);
    manager->invalidate(QList<KyFoto>{foto});
    EXPECT_FALSE(manager->containsMetaData(foto));
    manager->loadAndInsertMetaData(foto);
    EXPECT_TRUE(manager->containsMetaData(foto));
    manager->remove(foto);
    EXPECT_FALSE(manager->containsMetaData(foto));

    manager->insertMetaData(foto, metaCacheVersioned(1));
    manager->setCacheClearAllowed(false);
    manager->clearCache();
    EXPECT_TRUE(manager->containsMetaData(foto));
    EXPECT_FALSE(manager->allCachesAreEmpty());
    manager->setCacheClearAllowed(true);
    manager->clearCache();
    EXPECT_FALSE(manager->containsMetaData(foto));
    EXPECT_TRUE(monitor->isEmpty());

    const long maximum = monitor->maximumCacheSize();
    manager->setMetaDataCacheSize(3);
    EXPECT_EQ(monitor->maximumCacheSize(), 3);
    manager->setMetaDataCacheSize(int(maximum));
}

TEST_F(KyFotoMetaDataCacheTest, TheCacheManagerHandsOutThePhotosFileAndARecodedOne)
{
    KyFotoCacheManager *manager = KyFotoCacheManager::instance();
    const QString path = m_dir.filePath(QStringLiteral("camera.jpg"));
    ASSERT_TRUE(KyTestPhotos::writeCameraJpeg(path));
    const KyFoto foto{QFileInfo(path)};
    QFile onDisk(path);
    ASSERT_TRUE(onDisk.open(QIODevice::ReadOnly));
    EXPECT_EQ(manager->file(foto, KyMediaFormat(QStringLiteral("jpg"))), onDisk.readAll());

    const QByteArray png = manager->recodedFile(foto, KyMediaFormat(QStringLiteral("png")));
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(png, "PNG"));
    EXPECT_FALSE(decoded.isNull());
    EXPECT_TRUE(manager->file(KyFoto(), KyMediaFormat(QStringLiteral("jpg"))).isEmpty());
    EXPECT_EQ(manager->metaData(foto, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false).adobeRating(),
              KyTestPhotos::fullCamera().rating);
    manager->remove(foto);
}

// Eight threads ask, load, invalidate, store, remove, clear and shrink the
// cache under a small limit, over photos whose "files" are counters. Each
// photo's writes are serialised, as one file's are. Afterwards every entry
// still kept must hold what its file holds now: a load that read an older
// file must never have overwritten a newer value.
TEST(KyFotoMetaDataCacheStress, EightThreadsNeverLeaveAnOlderValueBehind)
{
    constexpr int photoCount = 24;
    constexpr int threadCount = 8;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    constexpr int maximumOperations = 80000;

    std::vector<KyFoto> photos;
    for (int i = 0; i < photoCount; ++i)
        photos.emplace_back(QFileInfo(QStringLiteral("/nonexistent/stress/photo%1.jpg").arg(i)));
    std::vector<std::atomic<int>> files(photoCount);
    // The newest version given to each photo, by a write of its file or a
    // stored value; readers may see it before the file holds it.
    std::vector<std::atomic<int>> assigned(photoCount);
    std::vector<std::mutex> writers(photoCount);
    std::atomic<int> versions{0};
    for (int i = 0; i < photoCount; ++i) {
        files[i] = 0;
        assigned[i] = 0;
    }
    auto indexOf = [&](const KyFoto &foto) {
        for (int i = 0; i < photoCount; ++i)
            if (photos[i] == foto)
                return i;
        return -1;
    };

    MetaCacheProbe cache;
    cache.setMaximumCacheSize(6);
    cache.source = [&](const KyFoto &foto) {
        const int version = files[indexOf(foto)].load();
        std::this_thread::yield();
        return metaCacheVersioned(version);
    };
    // The write job puts the stored value into the photo's "file".
    cache.scheduler = [&](const KyBackgroundJob &job, int) {
        if (const auto *store = dynamic_cast<const KyBackgroundJobStoreMetaData *>(&job))
            files[indexOf(store->targetFoto())] = metaCacheVersionOf(store->metaData());
        return KyBackgroundTask();
    };

    std::atomic<int> failures{0};
    std::atomic<int> operations{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            std::mt19937 random(1234u + unsigned(t));
            while (std::chrono::steady_clock::now() < deadline && operations.fetch_add(1) < maximumOperations) {
                const int i = int(random() % photoCount);
                const KyFoto &foto = photos[i];
                const int dice = int(random() % 100);
                if (dice < 35) {
                    // Always a value, and never one of a version not given yet.
                    const KyFotoMetaData value = cache.metaData(foto, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false);
                    const int version = metaCacheVersionOf(value);
                    if (version < 0 || version > assigned[i].load())
                        ++failures;
                } else if (dice < 50) {
                    const KyFotoMetaData value = cache.metaData(foto, BACKGROUND_JOB_PRIORITY_LOW, true);
                    if (value.isValid() && metaCacheVersionOf(value) > assigned[i].load())
                        ++failures;
                } else if (dice < 65) {
                    std::lock_guard<std::mutex> lock(writers[i]);
                    const int version = ++versions;
                    assigned[i] = version;
                    files[i] = version;
                    cache.invalidate(foto);
                } else if (dice < 80) {
                    std::lock_guard<std::mutex> lock(writers[i]);
                    const int version = ++versions;
                    assigned[i] = version;
                    cache.storeMetaData(foto, metaCacheVersioned(version));
                } else if (dice < 88) {
                    cache.loadAndInsertMetaData(foto);
                } else if (dice < 93) {
                    cache.remove(foto);
                } else if (dice < 97) {
                    cache.setMaximumCacheSize(int(2 + random() % 8));
                } else if (dice < 98) {
                    cache.clearCache();
                } else if (cache.currentCacheSize() > 9) {
                    // No maximum above 9 is ever set.
                    ++failures;
                }
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();

    EXPECT_EQ(failures.load(), 0);
    EXPECT_GT(operations.load(), threadCount * 10);
    EXPECT_LE(cache.currentCacheSize(), cache.maximumCacheSize());
    for (int i = 0; i < photoCount; ++i) {
        const KyFotoMetaData kept = cache.metaData(photos[i], BACKGROUND_JOB_PRIORITY_LOW, true);
        if (kept.isValid()) {
            EXPECT_EQ(metaCacheVersionOf(kept), files[i].load()) << "photo " << i;
        }
    }
}

} // namespace
