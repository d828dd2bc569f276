#include "KyCTime.h"
#include "KyCTimeHandler.h"
#include "KyCTimeHandlerLinux.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <sys/xattr.h>

namespace {

class KyCTimeTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString makeFile(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("photo");
        return path;
    }

    static QDateTime utc(int year, int month, int day, int hour, int minute, int second, int ms)
    {
        return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::UTC);
    }

    QTemporaryDir m_dir;
};

TEST_F(KyCTimeTest, aPathThatDoesNotExistHasNoTimeAndGetsNone)
{
    const QString missing = m_dir.filePath(QStringLiteral("missing.jpg"));
    EXPECT_FALSE(KyCTime(missing).isValid());
    KyCTime(utc(2019, 5, 1, 12, 0, 0, 0)).writeTo(missing);
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(KyCTimeTest, aWrittenTimeReadsBackForFilesAndFolders)
{
    const QString file = makeFile(QStringLiteral("copy.jpg"));
    const QString folder = m_dir.filePath(QStringLiteral("album"));
    ASSERT_TRUE(QDir().mkdir(folder));

    // Dates far from now and before the epoch: a copy must not look new.
    const QDateTime taken = utc(2003, 8, 17, 9, 41, 12, 345);
    const QDateTime early = utc(1601, 1, 1, 0, 0, 0, 1);
    for (const auto &entry : {std::make_pair(file, taken), std::make_pair(folder, early)}) {
        KyCTime(entry.second).writeTo(entry.first);
        const KyCTime read(entry.first);
        ASSERT_TRUE(read.isValid()) << entry.first.toStdString();
        EXPECT_EQ(read.dateTime(), entry.second);
        EXPECT_EQ(read.dateTime().toMSecsSinceEpoch(), entry.second.toMSecsSinceEpoch());
    }

    // A time in another zone is the same instant.
    const QDateTime local = QDateTime(QDate(2020, 2, 29), QTime(23, 30), Qt::OffsetFromUTC, 3600);
    KyCTime(local).writeTo(file);
    EXPECT_EQ(KyCTime(file).dateTime().toMSecsSinceEpoch(), local.toMSecsSinceEpoch());
}

TEST_F(KyCTimeTest, writingLeavesContentsAndLastModificationAlone)
{
    const QString file = makeFile(QStringLiteral("photo.jpg"));
    const QDateTime modified = utc(2015, 1, 2, 3, 4, 5, 0);
    {
        QFile handle(file);
        ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
        ASSERT_TRUE(handle.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    KyCTime(utc(2001, 1, 1, 0, 0, 0, 0)).writeTo(file);
    const QFileInfo info(file);
    EXPECT_EQ(info.lastModified().toUTC(), modified);
    QFile reread(file);
    ASSERT_TRUE(reread.open(QIODevice::ReadOnly));
    EXPECT_EQ(reread.readAll(), QByteArray("photo"));
}

TEST_F(KyCTimeTest, withoutACarriedTimeTheBirthTimeIsRead)
{
    const QString file = makeFile(QStringLiteral("fresh.jpg"));
    EXPECT_EQ(KyCTime(file).dateTime(), QFileInfo(file).birthTime());

    // An invalid time, as read from a source without one, writes nothing.
    KyCTime().writeTo(file);
    EXPECT_FALSE(KyCTimeHandlerLinux::readCarriedTime(file).isValid());
    EXPECT_EQ(KyCTime(file).dateTime(), QFileInfo(file).birthTime());
}

TEST_F(KyCTimeTest, foreignAttributeValuesAreIgnored)
{
    const QString file = makeFile(QStringLiteral("foreign.jpg"));
    const QByteArray path = QFile::encodeName(file);
    const struct
    {
        const char *name;
        QByteArray value;
    } rows[] = {{"notATime", QByteArray("yesterday")},
                {"empty", QByteArray()},
                {"tooLong", QByteArray(500, '1')},
                {"binary", QByteArray("\x00\xff\x10", 3)}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(::setxattr(path.constData(), KyCTimeHandlerLinux::attributeName, row.value.constData(),
                             size_t(row.value.size()), 0),
                  0);
        EXPECT_FALSE(KyCTimeHandlerLinux::readCarriedTime(file).isValid());
        EXPECT_EQ(KyCTime(file).dateTime(), QFileInfo(file).birthTime());
    }
}

TEST_F(KyCTimeTest, parallelWritersLeaveOneOfTheirTimes)
{
    const QString file = makeFile(QStringLiteral("shared.jpg"));
    std::vector<QDateTime> times;
    for (int i = 0; i < 8; ++i)
        times.push_back(utc(2000 + i, 1 + i, 1, 0, 0, 0, i));

    std::atomic<KyCTimeHandler *> seen[8] = {};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            seen[t] = KyCTimeHandler::instance();
            for (int round = 0; round < 50; ++round) {
                KyCTime(times[size_t(t)]).writeTo(file);
                const QDateTime read = KyCTime(file).dateTime();
                // Never a torn or missing value while others write.
                EXPECT_NE(std::find(times.begin(), times.end(), read), times.end());
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (const auto &handler : seen)
        EXPECT_EQ(handler.load(), KyCTimeHandler::instance());
    const QDateTime last = KyCTime(file).dateTime();
    EXPECT_NE(std::find(times.begin(), times.end(), last), times.end());
}

TEST(KyCTimeHandlerTest, theBaseHandlerKnowsNoPlatform)
{
    const KyCTimeHandler base;
    EXPECT_FALSE(base.readCTime(QStringLiteral("/")).isValid());
    base.writeCTime(QStringLiteral("/nonexistent/file"), QDateTime::currentDateTimeUtc());
    EXPECT_NE(dynamic_cast<KyCTimeHandlerLinux *>(KyCTimeHandler::instance()), nullptr);
}

} // namespace
