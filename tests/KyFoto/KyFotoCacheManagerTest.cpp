#include "KyBackgroundJobManager.h"
#include "KyCacheMonitoringInterface.h"
#include "KyFoto.h"
#include "KyFotoCacheManager.h"
#include "KyFotoChangeListener.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoRelationshipNature.h"
#include "KyFotoRetriever.h"
#include "KyFotoSettings.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A manager of its own, as the program makes it at first use.
class FreshCacheManager : public KyFotoCacheManager
{
public:
    FreshCacheManager() = default;
};

class KyFotoCacheManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(KyBackgroundJobManager::instance()->waitForAll(10000));
        manager()->setCacheClearAllowed(true);
        manager()->clearCache();
        manager()->setMaximumCacheSize(64 * 1024);
    }
    void TearDown() override
    {
        manager()->setCacheClearAllowed(true);
        manager()->clearCache();
    }
    static KyFotoCacheManager *manager() { return KyFotoCacheManager::instance(); }

    // A JPEG on disk, so the photo has a real local-file retriever.
    KyFoto photoFile(const QString &name, const QSize &size = QSize(400, 300))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(image.save(path, "JPEG"));
        return KyFoto(QFileInfo(path));
    }
    static KyFotoCacheResultHint cached(const KyFoto &foto, const QSize &size, KyDrawable *drawable = nullptr)
    {
        KyFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
        const KyDrawable found = manager()->drawable(foto, size, BACKGROUND_JOB_PRIORITY_NORMAL,
                                                     KyCachingOption(CACHING_OPTION_USE_CACHE | CACHING_OPTION_DO_NOT_LOAD),
                                                     &hint);
        if (drawable)
            *drawable = found;
        return hint;
    }
    static void load(const KyFoto &foto, const QSize &size)
    {
        KyFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
        manager()->drawable(foto, size, BACKGROUND_JOB_PRIORITY_IMMEDIATE, KyCachingOption(CACHING_OPTION_COMMON), &hint);
        ASSERT_EQ(hint, FOTO_CACHE_RESULT_FOUND);
    }

    QTemporaryDir m_dir;
};

struct CeilingRow {
    const char *name;
    quint64 installedKiB;
    int expectedMiB;
};

class KyFotoCacheCeiling : public ::testing::TestWithParam<CeilingRow>
{
};

// Memory less 1 GiB would leave nothing (or less than nothing) on small
// machines and in tight control groups; the ceiling keeps a floor there and
// stays countable in KiB on huge ones.
TEST_P(KyFotoCacheCeiling, IsMemoryLessOneGiBWithinItsBounds)
{
    EXPECT_EQ(KyFotoSettings::maxCacheSizeForMemory(GetParam().installedKiB), GetParam().expectedMiB);
}

INSTANTIATE_TEST_SUITE_P(
    Machines, KyFotoCacheCeiling,
    ::testing::Values(CeilingRow{"sixteenGiB", 16ull << 20, 15360}, CeilingRow{"twoGiB", 2ull << 20, 1024},
                      CeilingRow{"oneAndAHalfGiB", 1536ull << 10, 512}, CeilingRow{"oneGiB", 1ull << 20, 256},
                      CeilingRow{"halfGiB", 512ull << 10, 128}, CeilingRow{"tinyGroup", 100ull << 10, 64},
                      CeilingRow{"unknown", 0, 64},
                      CeilingRow{"fourTiB", 4ull << 30, std::numeric_limits<int>::max() >> 10}),
    [](const ::testing::TestParamInfo<CeilingRow> &info) { return std::string(info.param.name); });

TEST(KyFotoCacheManagerConstruction, SetsTheCeilingFromThisMachineAndTestsMayChangeIt)
{
    FreshCacheManager fresh;
    EXPECT_EQ(fresh.maximumFotoCacheSize(), KyFotoSettings::maxCacheSize() << 10);
    EXPECT_GE(fresh.maximumFotoCacheSize(), KyFotoSettings::MinimumCacheSizeMiB << 10);
    EXPECT_TRUE(fresh.cacheClearAllowed());
    EXPECT_TRUE(fresh.allCachesAreEmpty());
    EXPECT_EQ(fresh.fotoCacheDrawableMonitor()->maximumCacheSize(), long(fresh.maximumFotoCacheSize()));
    fresh.setMaximumCacheSize(2048);
    EXPECT_EQ(fresh.maximumFotoCacheSize(), 2048);
    EXPECT_EQ(fresh.fotoRetrieverCacheMonitor()->maximumCacheSize(), 10000);

    EXPECT_NE(QMetaType::type("KyFoto"), int(QMetaType::UnknownType));
    EXPECT_NE(QMetaType::type("KyFotoList"), int(QMetaType::UnknownType));
    EXPECT_NE(QMetaType::type("QList<QRect>"), int(QMetaType::UnknownType));
}

TEST_F(KyFotoCacheManagerTest, ClearingHonoursTheFlag)
{
    const KyFoto foto = photoFile(QStringLiteral("clear.jpg"));
    load(foto, QSize(160, 160));
    ASSERT_FALSE(manager()->allCachesAreEmpty());

    manager()->setCacheClearAllowed(false);
    manager()->clearCache();
    EXPECT_FALSE(manager()->allCachesAreEmpty());
    EXPECT_EQ(cached(foto, QSize(160, 160)), FOTO_CACHE_RESULT_FOUND);

    manager()->setCacheClearAllowed(true);
    manager()->clearCache();
    EXPECT_TRUE(manager()->allCachesAreEmpty());
    EXPECT_EQ(manager()->currentFotoCacheSize(), 0);
}

struct InsertRow {
    const char *name;
    QSize picture;
    QSize classSize;
    QSize stored;
};

class KyFotoCacheManagerInsert : public KyFotoCacheManagerTest, public ::testing::WithParamInterface<InsertRow>
{
};

TEST_P(KyFotoCacheManagerInsert, PictureOfUnknownSizeGoesToTheSmallOrTheMidClass)
{
    const InsertRow &row = GetParam();
    const KyFoto foto(QFileInfo(m_dir.filePath(QStringLiteral("inserted-%1.jpg").arg(row.name))));
    KyFotoChangeListener listener;
    listener.add(foto);
    QList<QSize> announced;
    QObject::connect(&listener, &KyFotoChangeListener::noticeNewAvailableBitmap, &listener,
                     [&](KyFoto, QSize size) { announced << size; }, Qt::DirectConnection);
    manager()->insertDrawable(foto, KyDrawable(QImage(row.picture, QImage::Format_RGB32)));
    KyDrawable stored;
    EXPECT_EQ(cached(foto, row.classSize, &stored), FOTO_CACHE_RESULT_FOUND);
    EXPECT_EQ(stored.size(), row.stored);
    const QSize otherClass = row.classSize == QSize(160, 160) ? QSize(500, 500) : QSize(160, 160);
    EXPECT_EQ(cached(foto, otherClass), FOTO_CACHE_RESULT_NOT_CACHED);
    EXPECT_EQ(announced, QList<QSize>{QSize()});
}

INSTANTIATE_TEST_SUITE_P(
    Widths, KyFotoCacheManagerInsert,
    ::testing::Values(InsertRow{"narrow", QSize(499, 499), QSize(160, 160), QSize(160, 160)},
                      InsertRow{"wide", QSize(500, 250), QSize(500, 500), QSize(500, 250)},
                      InsertRow{"banner", QSize(800, 200), QSize(500, 500), QSize(500, 125)}),
    [](const ::testing::TestParamInfo<InsertRow> &info) { return std::string(info.param.name); });

TEST_F(KyFotoCacheManagerTest, InvalidatingOnePhotoAlsoTurnsItsOneToOneCopyIntoAModifiedOne)
{
    const KyFoto original = photoFile(QStringLiteral("original.jpg"));
    const KyFoto copy = photoFile(QStringLiteral("copy.jpg"));
    const KyFoto listed = photoFile(QStringLiteral("listed.jpg"));
    const KyFoto listedCopy = photoFile(QStringLiteral("listed-copy.jpg"));
    const KyFotoRelationshipNature oneToOne(RELATIONSHIP_ONE_TO_ONE_COPY);
    const KyFotoRelationshipNature modified(RELATIONSHIP_MODIFIED_COPY);
    auto *relationships = KyFotoParentChildRelationshipRegistry::instance();
    ASSERT_TRUE(relationships->addRelationship(original, copy, oneToOne));
    ASSERT_TRUE(relationships->addRelationship(listed, listedCopy, oneToOne));
    load(copy, QSize(500, 500));

    KyFotoChangeListener listener;
    listener.add(copy);
    QList<QSize> announced;
    QObject::connect(&listener, &KyFotoChangeListener::noticeNewAvailableBitmap, &listener,
                     [&](KyFoto, QSize size) { announced << size; }, Qt::DirectConnection);
    manager()->invalidate(copy);
    EXPECT_EQ(announced.size(), 5);
    EXPECT_EQ(cached(copy, QSize(500, 500)), FOTO_CACHE_RESULT_NOT_CACHED);
    // A changed copy keeps its own link: only copies made of it go stale.
    EXPECT_EQ(relationships->parent(copy, oneToOne), original);
    manager()->invalidate(original);
    EXPECT_EQ(relationships->parent(copy, oneToOne), KyFoto());
    EXPECT_EQ(relationships->parent(copy, modified), original);

    // The list form drops the pictures but leaves relationships alone.
    load(listedCopy, QSize(160, 160));
    manager()->invalidate(QList<KyFoto>{listedCopy});
    EXPECT_EQ(cached(listedCopy, QSize(160, 160)), FOTO_CACHE_RESULT_NOT_CACHED);
    EXPECT_EQ(relationships->parent(listedCopy, oneToOne), listed);

    // A photo in no cache is still announced five times.
    const KyFoto uncached(QFileInfo(m_dir.filePath(QStringLiteral("never.jpg"))));
    listener.set(uncached);
    announced.clear();
    manager()->invalidate(uncached);
    EXPECT_EQ(announced.size(), 5);
}

TEST_F(KyFotoCacheManagerTest, RetrieversAreKeptPerPhotoAndEvictedBelowTheirMaximum)
{
    const KyFoto a = photoFile(QStringLiteral("retriever-a.jpg"));
    const KyFoto b = photoFile(QStringLiteral("retriever-b.jpg"));
    EXPECT_EQ(manager()->retriever(a), manager()->retriever(a));
    EXPECT_NE(manager()->retriever(a), manager()->retriever(b));
    KyCacheMonitoringInterface *retrievers = manager()->fotoRetrieverCacheMonitor();
    EXPECT_EQ(retrievers->currentCacheSize(), 2);
    manager()->retriever(b); // the most recently used stays
    manager()->setRetrieverCacheSize(1);
    EXPECT_EQ(retrievers->currentCacheSize(), 1);
    manager()->remove(b);
    EXPECT_TRUE(retrievers->isEmpty());
    manager()->setRetrieverCacheSize(10000);
}

TEST_F(KyFotoCacheManagerTest, StoringAPictureCachesItAndWritesItToThePhotosFile)
{
    const KyFoto foto = photoFile(QStringLiteral("stored.jpg"));
    load(foto, QSize(1000, 1000));
    QImage red(QSize(200, 100), QImage::Format_RGB32);
    red.fill(Qt::red);
    manager()->storeDrawable(foto, KyDrawable(red));

    KyDrawable small;
    EXPECT_EQ(cached(foto, QSize(160, 160), &small), FOTO_CACHE_RESULT_FOUND);
    EXPECT_EQ(small.size(), QSize(160, 80));
    const QImage written(foto.localFilePath());
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), QSize(200, 100));
    EXPECT_GT(qRed(written.pixel(100, 50)), 200);
    EXPECT_LT(qGreen(written.pixel(100, 50)), 60);
}

TEST_F(KyFotoCacheManagerTest, NormalizesToTheClassSize)
{
    EXPECT_EQ(KyFotoCacheManager::normalizeSize(QSize(600, 300)), QSize(1000, 1000));
    EXPECT_EQ(KyFotoCacheManager::normalizeSize(QSize(3000, 300)), QSize(-1, -1));
}

} // namespace
