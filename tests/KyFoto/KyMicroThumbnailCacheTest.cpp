#include "KyFoto.h"
#include "KyFotoCacheManager.h"
#include "KyMicroThumbnailCache.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace {

// A cache of its own whose thumbnails come from the test and are counted.
class MicroThumbProbe : public KyMicroThumbnailCache
{
public:
    MicroThumbProbe() = default;
    std::function<QImage(const KyFoto &)> source;
    mutable std::atomic<int> asked{0};

protected:
    QImage thumbnail(const KyFoto &foto) const override
    {
        ++asked;
        return source ? source(foto) : KyMicroThumbnailCache::thumbnail(foto);
    }
};

KyFoto microPhoto(const QString &name)
{
    return KyFoto(QFileInfo(QStringLiteral("/nonexistent/micro/") + name));
}

// 160 x 120, green in its 20 left columns, red elsewhere.
QImage microLandscape()
{
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 20; ++x)
            image.setPixel(x, y, qRgb(0, 255, 0));
    return image;
}

TEST(KyMicroThumbnailCache, MakesTheImageOnceAndSqueezesTheWholeThumbnail)
{
    MicroThumbProbe cache;
    cache.source = [](const KyFoto &) { return microLandscape(); };
    const KyFoto foto = microPhoto(QStringLiteral("landscape.jpg"));

    const QImage first = cache.microThumb(foto, 3);
    ASSERT_EQ(first.size(), QSize(3, 3));
    // Squeezed, the left column still holds the green edge; a centre crop
    // would have cut it off.
    EXPECT_GT(qGreen(first.pixel(0, 1)), 50);
    EXPECT_LT(qGreen(first.pixel(2, 1)), 20);
    EXPECT_EQ(cache.microThumb(foto, 3), first);
    EXPECT_EQ(cache.asked.load(), 1);

    // Another size replaces the image, and the first size is made anew.
    EXPECT_EQ(cache.microThumb(foto, 8).size(), QSize(8, 8));
    EXPECT_EQ(cache.microThumb(foto, 3).size(), QSize(3, 3));
    EXPECT_EQ(cache.asked.load(), 3);
    EXPECT_TRUE(cache.microThumb(foto, 0).isNull());
}

TEST(KyMicroThumbnailCache, APhotoWithoutThumbnailGivesNothingAndIsAskedAgain)
{
    MicroThumbProbe cache;
    cache.source = [](const KyFoto &) { return QImage(); };
    const KyFoto foto = microPhoto(QStringLiteral("none.jpg"));
    EXPECT_TRUE(cache.microThumb(foto, 3).isNull());
    EXPECT_TRUE(cache.microThumb(foto, 3).isNull());
    EXPECT_EQ(cache.asked.load(), 2);
    EXPECT_EQ(cache.currentCacheSize(), 0);
}

// Nothing bounded the images once; a run over a large library kept every
// photo's image until the program ended.
TEST(KyMicroThumbnailCache, KeepsWithinItsBytesDroppingTheLeastRecentlyUsed)
{
    MicroThumbProbe cache;
    EXPECT_EQ(cache.maximumCacheSize(), KyMicroThumbnailCache::defaultMaximumCacheSize);
    cache.source = [](const KyFoto &) { return microLandscape(); };
    const KyFoto a = microPhoto(QStringLiteral("a.jpg"));
    const KyFoto b = microPhoto(QStringLiteral("b.jpg"));
    const KyFoto c = microPhoto(QStringLiteral("c.jpg"));
    cache.microThumb(a, 16);
    const int one = cache.currentCacheSize();
    ASSERT_GT(one, 16 * 16 * 4 - 1);
    cache.setMaximumCacheSize(2 * one);
    cache.microThumb(b, 16);
    cache.microThumb(a, 16); // a is now the most recently used
    cache.microThumb(c, 16);
    EXPECT_LE(cache.currentCacheSize(), 2 * one);
    const int asked = cache.asked.load();
    cache.microThumb(a, 16);
    cache.microThumb(c, 16);
    EXPECT_EQ(cache.asked.load(), asked);
    cache.microThumb(b, 16);
    EXPECT_EQ(cache.asked.load(), asked + 1);
}

TEST(KyMicroThumbnailCache, MakesItFromThePhotosThumbnailPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(qRgb(20, 40, 220));
    const QString path = dir.filePath(QStringLiteral("blue.jpg"));
    ASSERT_TRUE(picture.save(path, "JPEG"));
    MicroThumbProbe cache;
    const QImage micro = cache.microThumb(KyFoto(QFileInfo(path)), 3);
    ASSERT_EQ(micro.size(), QSize(3, 3));
    EXPECT_GT(qBlue(micro.pixel(1, 1)), 180);
    EXPECT_LT(qRed(micro.pixel(1, 1)), 60);
    // A photo that cannot be read has only a placeholder, which is no
    // thumbnail.
    EXPECT_TRUE(cache.microThumb(KyFoto(QFileInfo(dir.filePath(QStringLiteral("gone.jpg")))), 3).isNull());
    KyFotoCacheManager::instance()->remove(KyFoto(QFileInfo(path)));
}

// Eight threads ask for the same few photos at changing sizes while the
// bound keeps evicting; bounded in work.
TEST(KyMicroThumbnailCacheStress, EightThreadsAskingAndEvicting)
{
    MicroThumbProbe cache;
    cache.source = [](const KyFoto &) { return microLandscape(); };
    cache.setMaximumCacheSize(3 * (8 * 8 * 4 + 200));
    std::vector<KyFoto> photos;
    for (int i = 0; i < 10; ++i)
        photos.push_back(microPhoto(QStringLiteral("stress%1.jpg").arg(i)));
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 400; ++i) {
                const int size = 3 + (i + t) % 6;
                if (cache.microThumb(photos[size_t((i * 7 + t) % 10)], size).size() != QSize(size, size))
                    ++wrong;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_LE(cache.currentCacheSize(), cache.maximumCacheSize());
}

} // namespace
