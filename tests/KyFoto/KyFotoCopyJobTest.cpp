#include "KyBackgroundJobCopyFoto.h"
#include "KyBackgroundJobManager.h"
#include "KyCTime.h"
#include "KyFoto.h"
#include "KyFotoStatusRegistry.h"
#include "KyMetaData.h"
#include "KyTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

QByteArray copyTestBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void copyTestWrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Hidden saving files left in the folder would be a half-done copy.
QStringList copyTestLeftovers(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression(QStringLiteral("^\\.")));
}

int runCopy(const KyFoto &source, const KyFoto &target,
                                  const KyMediaFormat &preferred = KyMediaFormat(MEDIA_FORMAT_UNKNOWN),
                                  bool fixCreationTime = false)
{
    KyFotoStatusRegistry::instance()->setManifestationStatus(target, MANIFESTATION_WAITING);
    // The immediate priority has run the job when schedule returns.
    const KyBackgroundTask task = KyBackgroundJobManager::instance()->schedule(
        KyBackgroundJobCopyFoto(source, target, preferred, fixCreationTime), BACKGROUND_JOB_PRIORITY_IMMEDIATE);
    EXPECT_TRUE(task.isFinished());
    EXPECT_TRUE(task.succeeded());
    return KyFotoStatusRegistry::instance()->manifestationStatus(target);
}

// A job of the same family that is no copy.
class CopyTestOtherModifyJob : public KyBackgroundJobModifyFoto
{
public:
    using KyBackgroundJobModifyFoto::KyBackgroundJobModifyFoto;
    KyBackgroundJob *clone() const override { return new CopyTestOtherModifyJob(*this); }
    bool doStuff() const override { return true; }
};

class KyBackgroundJobCopyFotoTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString dataCopy(const QString &relative, const QString &name)
    {
        const QString to = path(name);
        QDir().mkpath(QFileInfo(to).absolutePath());
        EXPECT_TRUE(QFile::copy(KyTest::dataFile(relative), to));
        return to;
    }

    QTemporaryDir m_dir;
};

TEST_F(KyBackgroundJobCopyFotoTest, IdentityIsTargetSourceAndFormatButNotTheTimeFix)
{
    const KyFoto a(QFileInfo(path("a.jpg")));
    const KyFoto b(QFileInfo(path("b.jpg")));
    const KyFoto c(QFileInfo(path("c.jpg")));
    const KyBackgroundJobCopyFoto job(a, b, KyMediaFormat(MEDIA_FORMAT_JPEG), false);

    EXPECT_TRUE(job == KyBackgroundJobCopyFoto(a, b, KyMediaFormat(MEDIA_FORMAT_JPEG), true));
    EXPECT_FALSE(job == KyBackgroundJobCopyFoto(c, b, KyMediaFormat(MEDIA_FORMAT_JPEG), false));
    EXPECT_FALSE(job == KyBackgroundJobCopyFoto(a, c, KyMediaFormat(MEDIA_FORMAT_JPEG), false));
    EXPECT_FALSE(job == KyBackgroundJobCopyFoto(a, b, KyMediaFormat(MEDIA_FORMAT_PNG), false));
    EXPECT_TRUE(job != KyBackgroundJobCopyFoto(a, b, KyMediaFormat(MEDIA_FORMAT_PNG), false));
    EXPECT_FALSE(job == CopyTestOtherModifyJob(b));
    // The base compares targets only, so the other family member takes the
    // copy for its equal; the copy's own comparison is the narrower one.
    EXPECT_TRUE(CopyTestOtherModifyJob(b) == job);

    EXPECT_EQ(job.hash(), b.hash());
    EXPECT_EQ(job.targetFoto(), b);
    EXPECT_EQ(job.resources(), a.resources() + b.resources());

    std::unique_ptr<KyBackgroundJob> clone(job.clone());
    const auto *copied = dynamic_cast<const KyBackgroundJobCopyFoto *>(clone.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->sourceFoto(), a);
    EXPECT_EQ(copied->targetFoto(), b);
    EXPECT_EQ(copied->preferredTargetFormat(), KyMediaFormat(MEDIA_FORMAT_JPEG));
}

TEST_F(KyBackgroundJobCopyFotoTest, SameKindOfFileIsCopiedByteForByteWhatever_TheSuffixSpelling)
{
    const QString source = dataCopy(QStringLiteral("images/formats/quadrants.jpg"), QStringLiteral("in/photo.JPEG"));
    QDir().mkpath(path("out"));
    const KyFoto target(QFileInfo(path("out/photo.jpg")));

    EXPECT_EQ(runCopy(KyFoto(QFileInfo(source)), target), MANIFESTATION_DONE);
    EXPECT_EQ(copyTestBytes(target.localFilePath()), copyTestBytes(source));
    EXPECT_TRUE(copyTestLeftovers(path("out")).isEmpty());
}

TEST_F(KyBackgroundJobCopyFotoTest, OtherKindOfFileIsRecodedIntoTheTargetsFormat)
{
    const QString source = dataCopy(QStringLiteral("images/formats/quadrants.png"), QStringLiteral("photo.png"));
    const KyFoto target(QFileInfo(path("photo.jpg")));

    EXPECT_EQ(runCopy(KyFoto(QFileInfo(source)), target), MANIFESTATION_DONE);
    const QByteArray written = copyTestBytes(target.localFilePath());
    EXPECT_TRUE(written.startsWith("\xFF\xD8")) << "not a JPEG";
    EXPECT_EQ(QImage(target.localFilePath()).size(), QImage(source).size());
    EXPECT_TRUE(copyTestLeftovers(m_dir.path()).isEmpty());
}

TEST_F(KyBackgroundJobCopyFotoTest, FileInTheWayIsReplacedOnlyWhenItLooksLikeAnEarlierCopy)
{
    const QString source = dataCopy(QStringLiteral("images/formats/quadrants.jpg"), QStringLiteral("in/photo.jpg"));
    const QByteArray original = copyTestBytes(source);
    QDir().mkpath(path("out"));

    // Same size and base name: taken for an earlier copy and replaced.
    QByteArray sameSize(original.size(), 'x');
    copyTestWrite(path("out/photo.jpg"), sameSize);
    EXPECT_EQ(runCopy(KyFoto(QFileInfo(source)), KyFoto(QFileInfo(path("out/photo.jpg")))),
              MANIFESTATION_DONE);
    EXPECT_EQ(copyTestBytes(path("out/photo.jpg")), original);

    // Another size, or another base name: the user's file stays.
    const QByteArray otherSize("someone else's file");
    copyTestWrite(path("out/taken.jpg"), otherSize);
    EXPECT_EQ(runCopy(KyFoto(QFileInfo(source)), KyFoto(QFileInfo(path("out/taken.jpg")))), MANIFESTATION_FAILED);
    EXPECT_EQ(copyTestBytes(path("out/taken.jpg")), otherSize);
    copyTestWrite(path("out/other.jpg"), sameSize);
    EXPECT_EQ(runCopy(KyFoto(QFileInfo(source)), KyFoto(QFileInfo(path("out/other.jpg")))), MANIFESTATION_FAILED);
    EXPECT_EQ(copyTestBytes(path("out/other.jpg")), sameSize);
    EXPECT_TRUE(copyTestLeftovers(path("out")).isEmpty());
}

TEST_F(KyBackgroundJobCopyFotoTest, FailuresEndInTheFailedStatusAndLeaveTheTargetAlone)
{
    const QString png = dataCopy(QStringLiteral("images/formats/quadrants.png"), QStringLiteral("photo.png"));
    const QString broken = path("broken.png");
    static const char truncatedPng[] = "\x89PNG\r\n\x1a\n but nothing after";
    copyTestWrite(broken, QByteArray(truncatedPng, int(sizeof truncatedPng) - 1));

    // A preferred format the target cannot take writes nothing.
    const KyFoto unwritten(QFileInfo(path("unwritten.jpg")));
    EXPECT_EQ(runCopy(KyFoto(QFileInfo(png)), unwritten, KyMediaFormat(MEDIA_FORMAT_MP4)), MANIFESTATION_FAILED);
    EXPECT_FALSE(QFileInfo::exists(unwritten.localFilePath()));

    // A source that cannot be recoded keeps an existing target whole.
    const QString kept = path("kept.jpg");
    copyTestWrite(kept, QByteArray("the user's earlier bytes"));
    EXPECT_EQ(runCopy(KyFoto(QFileInfo(broken)), KyFoto(QFileInfo(kept))), MANIFESTATION_FAILED);
    EXPECT_EQ(copyTestBytes(kept), QByteArray("the user's earlier bytes"));

    // A missing source, and a target folder that does not exist.
    EXPECT_EQ(runCopy(KyFoto(QFileInfo(path("missing.jpg"))), KyFoto(QFileInfo(path("new.jpg")))),
              MANIFESTATION_FAILED);
    EXPECT_EQ(runCopy(KyFoto(QFileInfo(png)), KyFoto(QFileInfo(path("no/such/folder/photo.png")))),
              MANIFESTATION_FAILED);
    EXPECT_TRUE(copyTestLeftovers(m_dir.path()).isEmpty());
}

TEST_F(KyBackgroundJobCopyFotoTest, RecodingWaitsForItsSourceUntilItArrivesOrTheJobIsCancelled)
{
    const QString png = dataCopy(QStringLiteral("images/formats/quadrants.png"), QStringLiteral("photo.png"));
    const KyFoto source{QFileInfo(png)};
    auto *status = KyFotoStatusRegistry::instance();
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "source arrives");
        const KyFoto target(QFileInfo(path(cancel ? "cancelled.jpg" : "arrived.jpg")));
        status->setManifestationStatus(source, MANIFESTATION_WAITING);
        status->setManifestationStatus(target, MANIFESTATION_WAITING);
        const KyBackgroundTask task = KyBackgroundJobManager::instance()->schedule(
            KyBackgroundJobCopyFoto(source, target, KyMediaFormat(MEDIA_FORMAT_UNKNOWN), false),
            BACKGROUND_JOB_PRIORITY_NORMAL);
        EXPECT_FALSE(task.wait(400)) << "the copy did not wait for its source";
        if (cancel)
            task.cancel();
        else
            status->setManifestationStatus(source, MANIFESTATION_DONE);
        const bool finished = task.wait(10000);
        // Never leave a worker waiting behind the test.
        status->setManifestationStatus(source, MANIFESTATION_DONE);
        ASSERT_TRUE(finished || task.wait(10000));
        EXPECT_TRUE(finished) << "the job went on waiting";
        EXPECT_EQ(status->manifestationStatus(target), cancel ? MANIFESTATION_FAILED
                                                             : MANIFESTATION_DONE);
        EXPECT_EQ(QFileInfo::exists(target.localFilePath()), !cancel);
    }
}

TEST_F(KyBackgroundJobCopyFotoTest, ReadOnlySourceGivesAWritableCopy)
{
    const QString source = dataCopy(QStringLiteral("images/formats/quadrants.jpg"), QStringLiteral("in/photo.jpg"));
    ASSERT_TRUE(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QDir().mkpath(path("out"));
    const KyFoto target(QFileInfo(path("out/photo.jpg")));

    EXPECT_EQ(runCopy(KyFoto(QFileInfo(source)), target), MANIFESTATION_DONE);
    const QFileDevice::Permissions permissions = QFile::permissions(target.localFilePath());
    EXPECT_TRUE(permissions.testFlag(QFileDevice::WriteOwner));
    EXPECT_TRUE(permissions.testFlag(QFileDevice::ReadOther));
    EXPECT_FALSE(permissions.testFlag(QFileDevice::WriteOther));
}

TEST_F(KyBackgroundJobCopyFotoTest, CreationTimeFixPrefersThePictureTakenTime)
{
    const QString dated = dataCopy(QStringLiteral("images/goexif/sample1.jpg"), QStringLiteral("in/dated.jpg"));
    const QString undated = dataCopy(QStringLiteral("images/formats/quadrants.jpg"), QStringLiteral("in/undated.jpg"));
    const QDateTime sourceTime(QDate(2011, 5, 6), QTime(7, 8, 9), Qt::UTC);
    KyCTime(sourceTime).writeTo(undated);
    if (KyCTime(undated).dateTime() != sourceTime)
        GTEST_SKIP() << "the temporary folder's file system keeps no creation time that can be set";
    const QDateTime taken = KyMetaData(QFileInfo(dated)).pictureTaken();
    ASSERT_TRUE(taken.isValid());
    QDir().mkpath(path("out"));

    const KyFoto datedCopy(QFileInfo(path("out/dated.jpg")));
    EXPECT_EQ(runCopy(KyFoto(QFileInfo(dated)), datedCopy, KyMediaFormat(MEDIA_FORMAT_UNKNOWN), true),
              MANIFESTATION_DONE);
    EXPECT_EQ(KyCTime(datedCopy.localFilePath()).dateTime(), taken);

    const KyFoto undatedCopy(QFileInfo(path("out/undated.jpg")));
    EXPECT_EQ(runCopy(KyFoto(QFileInfo(undated)), undatedCopy, KyMediaFormat(MEDIA_FORMAT_UNKNOWN), true),
              MANIFESTATION_DONE);
    EXPECT_EQ(KyCTime(undatedCopy.localFilePath()).dateTime(), sourceTime);

    // Without the fix the copy is new.
    const KyFoto plainCopy(QFileInfo(path("out/plain.jpg")));
    const QString plainSource = dataCopy(QStringLiteral("images/formats/quadrants.jpg"), QStringLiteral("in/plain.jpg"));
    KyCTime(sourceTime).writeTo(plainSource);
    EXPECT_EQ(runCopy(KyFoto(QFileInfo(plainSource)), plainCopy), MANIFESTATION_DONE);
    EXPECT_NE(KyCTime(plainCopy.localFilePath()).dateTime(), sourceTime);
}

} // namespace

namespace {

// Threads schedule copies of the same few photos onto the same few targets
// while others read the statuses: equal jobs merge, jobs on one target never
// overlap, and every target ends whole and manifested.
TEST(KyBackgroundJobCopyFotoStress, ManyThreadsCopyingOntoSharedTargets)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList data = {QStringLiteral("images/formats/quadrants.jpg"), QStringLiteral("images/goexif/sample1.jpg"),
                              QStringLiteral("images/formats/quadrants.png")};
    QList<KyFoto> sources;
    QList<KyFoto> targets;
    // One base name on both sides, so that a repeated copy takes the one
    // before for its own and replaces it.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("in")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("out")));
    for (int i = 0; i < data.size(); ++i) {
        const QString from = dir.filePath(QStringLiteral("in/photo%1.%2").arg(i).arg(QFileInfo(data[i]).suffix()));
        ASSERT_TRUE(QFile::copy(KyTest::dataFile(data[i]), from));
        sources.append(KyFoto(QFileInfo(from)));
        // The PNG goes to a JPEG target, so the recoding path runs too.
        targets.append(KyFoto(QFileInfo(dir.filePath(QStringLiteral("out/photo%1.jpg").arg(i)))));
    }

    std::atomic<bool> stop{false};
    std::thread reader([&] {
        while (!stop.load()) {
            for (const KyFoto &target : targets)
                KyFotoStatusRegistry::instance()->manifestationStatus(target);
        }
    });
    std::vector<std::thread> schedulers;
    for (int t = 0; t < 6; ++t) {
        schedulers.emplace_back([&, t] {
            QList<KyBackgroundTask> tasks;
            for (int round = 0; round < 10; ++round) {
                const int i = (t + round) % int(targets.size());
                const int priority = round % 3 == 0 ? BACKGROUND_JOB_PRIORITY_IMMEDIATE : BACKGROUND_JOB_PRIORITY_NORMAL;
                tasks.append(KyBackgroundJobManager::instance()->schedule(
                    KyBackgroundJobCopyFoto(sources[i], targets[i], KyMediaFormat(MEDIA_FORMAT_UNKNOWN), false),
                    priority));
            }
            for (const KyBackgroundTask &task : tasks)
                task.wait(60000);
        });
    }
    for (std::thread &scheduler : schedulers)
        scheduler.join();
    stop.store(true);
    reader.join();

    for (int i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(targets[i].localFilePath().toStdString());
        EXPECT_EQ(KyFotoStatusRegistry::instance()->manifestationStatus(targets[i]),
                  MANIFESTATION_DONE);
        if (i < 2)
            EXPECT_EQ(copyTestBytes(targets[i].localFilePath()), copyTestBytes(sources[i].localFilePath()));
        else
            EXPECT_FALSE(QImage(targets[i].localFilePath()).isNull());
    }
    EXPECT_TRUE(copyTestLeftovers(dir.filePath(QStringLiteral("out"))).isEmpty());
}

} // namespace
