#include "KyBackgroundJobGatherAlbumFotos.h"
#include "KyBackgroundJobManager.h"
#include "KyBackgroundJobStoreDrawable.h"
#include "KyBackgroundJobStoreMetaData.h"
#include "KyDrawable.h"
#include "KyExternalRemoteDatabase.h"
#include "KyFoto.h"
#include "KyFotoMetaData.h"
#include "KyMediaFormatList.h"
#include "KyMetaData.h"
#include "KyNativeMetaDataExiv2.h"
#include "KyTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

QByteArray storeTestBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

KyDrawable storeTestPicture(QRgb colour)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    return KyDrawable(image);
}

class KyFotoStoreJobsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("photo.png"));
        ASSERT_TRUE(QFile::copy(KyTest::dataFile(QStringLiteral("images/formats/quadrants.png")), m_path));
        ASSERT_TRUE(QFile::setPermissions(m_path, QFile::permissions(m_path) | QFileDevice::WriteOwner));
        m_foto = KyFoto(QFileInfo(m_path));
    }

    QTemporaryDir m_dir;
    QString m_path;
    KyFoto m_foto;
};

TEST_F(KyFotoStoreJobsTest, DrawableIsWrittenToThePhotoAndLeavesTheJobOnceStored)
{
    const KyDrawable red = storeTestPicture(qRgb(255, 0, 0));
    const KyBackgroundJobStoreDrawable job(m_foto, red);
    std::unique_ptr<KyBackgroundJob> before(job.clone());

    EXPECT_TRUE(job.doStuff());
    EXPECT_TRUE(job.drawable().isNull());
    const auto *kept = dynamic_cast<const KyBackgroundJobStoreDrawable *>(before.get());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->drawable(), red);
    EXPECT_EQ(kept->targetFoto(), m_foto);

    const QImage written(m_path);
    ASSERT_EQ(written.size(), QSize(8, 6));
    EXPECT_EQ(written.pixel(3, 3), qRgb(255, 0, 0));

    // A null picture writes nothing.
    const QByteArray stored = storeTestBytes(m_path);
    EXPECT_TRUE(KyBackgroundJobStoreDrawable(m_foto, KyDrawable()).doStuff());
    EXPECT_EQ(storeTestBytes(m_path), stored);
}

TEST_F(KyFotoStoreJobsTest, MetaDataIsWrittenThroughTheImmediatePriority)
{
    KyNativeMetaDataExiv2 changed{QFileInfo(m_path)};
    const QDateTime taken(QDate(2019, 7, 14), QTime(10, 20, 30));
    changed.setPictureTaken(taken);
    const KyBackgroundTask task = KyBackgroundJobManager::instance()->schedule(
        KyBackgroundJobStoreMetaData(m_foto, KyFotoMetaData(changed)), BACKGROUND_JOB_PRIORITY_IMMEDIATE);
    EXPECT_TRUE(task.isFinished());
    EXPECT_TRUE(task.succeeded());
    EXPECT_EQ(KyMetaData(QFileInfo(m_path)).pictureTaken(), taken);

    // Empty metadata writes nothing and still reports success.
    const QByteArray stored = storeTestBytes(m_path);
    EXPECT_TRUE(KyBackgroundJobStoreMetaData(m_foto, KyFotoMetaData()).doStuff());
    EXPECT_EQ(storeTestBytes(m_path), stored);
}

TEST_F(KyFotoStoreJobsTest, StoreJobsAreEqualOnlyForTheSameKindPhotoAndValue)
{
    const KyFoto other(QFileInfo(m_dir.filePath(QStringLiteral("other.png"))));
    const KyDrawable red = storeTestPicture(qRgb(255, 0, 0));
    const KyDrawable blue = storeTestPicture(qRgb(0, 0, 255));
    const KyFotoMetaData metaData{KyNativeMetaDataExiv2(QFileInfo(m_path))};

    const KyBackgroundJobStoreDrawable drawableJob(m_foto, red);
    EXPECT_TRUE(drawableJob == KyBackgroundJobStoreDrawable(m_foto, red));
    EXPECT_FALSE(drawableJob == KyBackgroundJobStoreDrawable(m_foto, blue));
    EXPECT_EQ(drawableJob.hash(), KyBackgroundJobStoreDrawable(m_foto, blue).hash());
    EXPECT_FALSE(drawableJob == KyBackgroundJobStoreDrawable(other, red));
    EXPECT_EQ(drawableJob.hash(), m_foto.hash());
    EXPECT_EQ(drawableJob.resources(), m_foto.resources());

    const KyBackgroundJobStoreMetaData metaDataJob(m_foto, metaData);
    EXPECT_TRUE(metaDataJob == KyBackgroundJobStoreMetaData(m_foto, metaData));
    // Metadata read apart is another write, even when it reads alike.
    EXPECT_FALSE(metaDataJob == KyBackgroundJobStoreMetaData(m_foto, KyFotoMetaData(KyNativeMetaDataExiv2(QFileInfo(m_path)))));
    EXPECT_FALSE(metaDataJob == KyBackgroundJobStoreMetaData(other, metaData));
    EXPECT_EQ(metaDataJob.hash(), drawableJob.hash());

    EXPECT_FALSE(metaDataJob == drawableJob);
    EXPECT_FALSE(drawableJob == metaDataJob);
    EXPECT_TRUE(drawableJob != metaDataJob);
}

// A remote store that records what the gathering asks of it.
class StoreTestRemoteDatabase : public KyExternalRemoteDatabase
{
public:
    explicit StoreTestRemoteDatabase(const QString &service)
        : m_service(service)
    {
    }
    KyExternalFoto findExternalFoto(const KyExternalId &) const override { return KyExternalFoto(); }
    QString filenameHint(const KyExternalId &, const QSize &) const override { return QString(); }
    KyMediaFormatList convertableFileFormats(const KyExternalId &) const override { return KyMediaFormatList(); }
    KyMediaFormat mediaFormat(const KyExternalId &) const override { return KyMediaFormat(MEDIA_FORMAT_UNKNOWN); }
    KyFotoRetrieverInterface *createRetrieverInterface(const KyExternalId &) const override { return nullptr; }
    KyExternalService service() const override { return KyExternalService(m_service); }
    void getUserAccountData() override { record(QStringLiteral("account")); }
    void gatherFotos() override { record(QStringLiteral("albums")); }

    QStringList calls() const
    {
        QMutexLocker locker(&m_lock);
        return m_calls;
    }
    QThread *thread() const
    {
        QMutexLocker locker(&m_lock);
        return m_thread;
    }

private:
    void record(const QString &call)
    {
        QMutexLocker locker(&m_lock);
        m_calls.append(call);
        m_thread = QThread::currentThread();
    }

    const QString m_service;
    mutable QMutex m_lock;
    QStringList m_calls;
    QThread *m_thread = nullptr;
};

TEST(KyBackgroundJobGatherAlbumFotos, GathersAccountThenAlbumsAndTellsStoresApartByObject)
{
    StoreTestRemoteDatabase first(QStringLiteral("Fotoservice"));
    StoreTestRemoteDatabase second(QStringLiteral("Fotoservice"));
    StoreTestRemoteDatabase elsewhere(QStringLiteral("Andere Wolke"));
    const KyBackgroundJobGatherAlbumFotos job(&first);

    EXPECT_FALSE(job == KyBackgroundJobGatherAlbumFotos(&second));
    EXPECT_EQ(job.hash(), KyBackgroundJobGatherAlbumFotos(&second).hash());
    EXPECT_NE(job.hash(), KyBackgroundJobGatherAlbumFotos(&elsewhere).hash());
    EXPECT_TRUE(job.resources().isEmpty());
    std::unique_ptr<KyBackgroundJob> clone(job.clone());
    EXPECT_TRUE(*clone == job);

    // At priority 1 the store is asked from a worker thread.
    const KyBackgroundTask task = KyBackgroundJobManager::instance()->schedule(job, BACKGROUND_JOB_PRIORITY_NORMAL);
    ASSERT_TRUE(task.wait(30000));
    EXPECT_TRUE(task.succeeded());
    EXPECT_EQ(first.calls(), QStringList({QStringLiteral("account"), QStringLiteral("albums")}));
    EXPECT_NE(first.thread(), QThread::currentThread());
    EXPECT_TRUE(second.calls().isEmpty());
}

} // namespace
