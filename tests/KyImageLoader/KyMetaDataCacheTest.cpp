#include "KyMetaDataCache.h"

#include "KyMetaDataField.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>
#include <vector>

namespace {

void metaCacheSetAuthor(const QString &path, const QString &author)
{
    ASSERT_TRUE(KyTest::runTool(QStringLiteral("exiftool"), {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                                           QStringLiteral("-Artist=") + author, path}));
}

QString metaCachePhoto(const QTemporaryDir &dir, const QString &name, const QString &author)
{
    const QString path = dir.filePath(name);
    QImage photo(QSize(40, 30), QImage::Format_RGB32);
    photo.fill(QColor(90, 140, 30));
    EXPECT_TRUE(photo.save(path, "JPEG"));
    if (!author.isEmpty())
        metaCacheSetAuthor(path, author);
    return path;
}

QString metaCacheAuthor(const KyMetaData &value)
{
    return value.read(KyMetaDataField(META_DATA_FIELD_AUTHOR));
}

// The process-wide cache, emptied and at its usual capacity before and after
// each test.
class KyMetaDataCacheTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        cache()->clear();
        cache()->setCapacity(KyMetaDataCache::defaultCapacity);
    }
    void TearDown() override
    {
        cache()->clear();
        cache()->setCapacity(KyMetaDataCache::defaultCapacity);
    }
    static KyMetaDataCache *cache() { return KyMetaDataCache::instance(); }

    QTemporaryDir m_dir;
};

TEST_F(KyMetaDataCacheTest, keepsAFilesValueUntilItIsInvalidated)
{
    const QString path = metaCachePhoto(m_dir, QStringLiteral("a.jpg"), QStringLiteral("Ann"));
    const KyMetaData first = cache()->metaData(QFileInfo(path));
    EXPECT_EQ(metaCacheAuthor(first), QStringLiteral("Ann"));
    EXPECT_TRUE(cache()->contains(QFileInfo(path)));

    metaCacheSetAuthor(path, QStringLiteral("Bob"));
    // The same file by another spelling of its path is the same entry.
    EXPECT_EQ(metaCacheAuthor(cache()->metaData(QFileInfo(m_dir.path() + QStringLiteral("/./a.jpg")))),
              QStringLiteral("Ann"));

    cache()->invalidate(QFileInfo(path));
    EXPECT_FALSE(cache()->contains(QFileInfo(path)));
    EXPECT_EQ(metaCacheAuthor(cache()->metaData(QFileInfo(path))), QStringLiteral("Bob"));
    // What a caller holds outlives the entry it came from.
    EXPECT_EQ(metaCacheAuthor(first), QStringLiteral("Ann"));

    cache()->clear();
    EXPECT_EQ(cache()->count(), 0);
    EXPECT_FALSE(cache()->contains(QFileInfo(path)));
}

TEST_F(KyMetaDataCacheTest, readsGivenBytesOnlyWhenTheFileIsNotCached)
{
    const QString path = metaCachePhoto(m_dir, QStringLiteral("a.jpg"), QStringLiteral("Ann"));
    const QString other = metaCachePhoto(m_dir, QStringLiteral("b.jpg"), QStringLiteral("Bob"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray otherBytes = file.readAll();

    EXPECT_EQ(metaCacheAuthor(cache()->metaData(QFileInfo(path), otherBytes)), QStringLiteral("Bob"));
    EXPECT_EQ(metaCacheAuthor(cache()->metaData(QFileInfo(path))), QStringLiteral("Bob"));
    cache()->invalidate(QFileInfo(path));
    EXPECT_EQ(metaCacheAuthor(cache()->metaData(QFileInfo(path))), QStringLiteral("Ann"));
    EXPECT_EQ(metaCacheAuthor(cache()->metaData(QFileInfo(path), otherBytes)), QStringLiteral("Ann"));
}

TEST_F(KyMetaDataCacheTest, dropsTheLeastRecentlyAskedFileBeyondItsCapacity)
{
    cache()->setCapacity(3);
    QStringList paths;
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
        paths << metaCachePhoto(m_dir, QLatin1String(name), QString());
    const auto ask = [](const QString &path) { cache()->metaData(QFileInfo(path)); };
    const auto cached = [&paths] {
        QString letters;
        for (const QString &path : paths)
            letters += cache()->contains(QFileInfo(path)) ? QFileInfo(path).baseName() : QString();
        return letters;
    };

    ask(paths[0]);
    ask(paths[1]);
    ask(paths[2]);
    EXPECT_EQ(cached(), QStringLiteral("abc"));
    ask(paths[0]); // a is now the most recent, b the oldest
    ask(paths[3]);
    EXPECT_EQ(cached(), QStringLiteral("acd"));
    EXPECT_EQ(cache()->count(), 3);

    cache()->setCapacity(1);
    EXPECT_EQ(cached(), QStringLiteral("d"));
    cache()->setCapacity(0);
    EXPECT_EQ(cache()->capacity(), 1);
    EXPECT_EQ(cached(), QStringLiteral("d"));
}

// Reaches the protected insertion to show the rule that keeps stale values
// out: a value read before an invalidation is handed out but not kept.
class KyMetaDataCacheProbe : public KyMetaDataCache
{
public:
    using KyMetaDataCache::generation;
    using KyMetaDataCache::insert;
    using KyMetaDataCache::key;
};

TEST_F(KyMetaDataCacheTest, aValueReadBeforeAnInvalidationIsNotKept)
{
    const QString path = metaCachePhoto(m_dir, QStringLiteral("a.jpg"), QStringLiteral("Ann"));
    KyMetaDataCacheProbe probe;
    const QString key = KyMetaDataCacheProbe::key(QFileInfo(path));

    const quint64 before = probe.generation();
    const KyMetaData stale{QFileInfo(path)};
    probe.invalidate(QFileInfo(path));
    probe.insert(key, stale, before);
    EXPECT_FALSE(probe.contains(QFileInfo(path)));

    probe.insert(key, stale, probe.generation());
    EXPECT_TRUE(probe.contains(QFileInfo(path)));
    probe.clear();
    EXPECT_FALSE(probe.contains(QFileInfo(path)));
}

// Several threads ask for, change copies of, invalidate and clear a set of
// files larger than the cache, so that it evicts all the time; every value a
// thread gets must belong to the file it asked for. Bounded by a count of
// rounds, not by time.
TEST_F(KyMetaDataCacheTest, staysConsistentUnderConcurrentUse)
{
    const int fileCount = 12;
    const int threadCount = 6;
    const int rounds = 150;
    cache()->setCapacity(4);
    QStringList paths;
    for (int i = 0; i < fileCount; ++i)
        paths << metaCachePhoto(m_dir, QStringLiteral("p%1.jpg").arg(i), QStringLiteral("Author %1").arg(i));
    // Two HEIC photos, whose size comes from the decoders instead of the
    // metadata, and which have no author here.
    const int heicCount = 2;
    {
        QImage picture(QSize(40, 30), QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString png = m_dir.filePath(QStringLiteral("source.png"));
        ASSERT_TRUE(picture.save(png, "PNG"));
        for (int i = 0; i < heicCount; ++i) {
            const QString heic = m_dir.filePath(QStringLiteral("h%1.heic").arg(i));
            QProcess encoder;
            encoder.start(QStringLiteral("heif-enc"), {QStringLiteral("-o"), heic, png});
            ASSERT_TRUE(encoder.waitForFinished(30000) && encoder.exitCode() == 0);
            paths << heic;
        }
    }
    const int pathCount = paths.size();
    QImage plain(QSize(16, 16), QImage::Format_RGB32);
    plain.fill(Qt::gray);
    QByteArray plainJpeg;
    {
        QBuffer buffer(&plainJpeg);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(plain.save(&buffer, "JPEG"));
    }

    std::atomic<int> wrongValues{0};
    std::atomic<int> failedSaves{0};
    std::atomic<int> overCapacity{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            std::mt19937 random(unsigned(t) * 7919u + 1u);
            for (int round = 0; round < rounds; ++round) {
                const int i = int(random() % unsigned(pathCount));
                const QFileInfo file(paths[i]);
                const QString expected = i < fileCount ? QStringLiteral("Author %1").arg(i) : QString();
                switch (random() % 10) {
                case 0:
                    cache()->invalidate(file);
                    break;
                case 1:
                    if (t == 0)
                        cache()->clear();
                    break;
                case 2: {
                    // A changed copy saved into memory: the cached value
                    // stays as it was.
                    if (i >= fileCount)
                        break;
                    KyMetaData copy = cache()->metaData(file);
                    copy.write(KyMetaDataField(META_DATA_FIELD_COPYRIGHT), QStringLiteral("thread %1").arg(t));
                    QBuffer buffer;
                    buffer.setData(plainJpeg);
                    if (!copy.save(&buffer)
                        || metaCacheAuthor(KyMetaData(QFileInfo(QStringLiteral("x.jpg")), buffer.data())) != expected)
                        ++failedSaves;
                    break;
                }
                default: {
                    const KyMetaData value = cache()->metaData(file);
                    if (metaCacheAuthor(value) != expected || value.unrotatedSize() != QSize(40, 30)
                        || !value.read(KyMetaDataField(META_DATA_FIELD_COPYRIGHT)).isEmpty())
                        ++wrongValues;
                    value.pictureTaken();
                    break;
                }
                }
                if (cache()->count() > 4)
                    ++overCapacity;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();

    EXPECT_EQ(wrongValues.load(), 0);
    EXPECT_EQ(failedSaves.load(), 0);
    EXPECT_EQ(overCapacity.load(), 0);
    EXPECT_LE(cache()->count(), 4);
}

} // namespace
