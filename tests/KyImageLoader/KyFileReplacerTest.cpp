#include "KyFileReplacer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

bool replacerTestWrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray replacerTestRead(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList replacerTestEntries(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

TEST(KyFileReplacerTest, replacesTheFileKeepingItsPermissionBits)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(replacerTestWrite(path, "old"));
    const QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, permissions));

    ASSERT_TRUE(KyFileReplacer::replace(path, "new bytes"));
    EXPECT_EQ(replacerTestRead(path), QByteArray("new bytes"));
    EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              permissions);
    EXPECT_EQ(replacerTestEntries(dir), QStringList{QStringLiteral("photo.jpg")});

    // A new file is made as well.
    const QString fresh = dir.filePath(QStringLiteral("fresh.png"));
    ASSERT_TRUE(KyFileReplacer::replace(fresh, "png"));
    EXPECT_EQ(replacerTestRead(fresh), QByteArray("png"));
}

TEST(KyFileReplacerTest, followsALinkAndKeepsIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    const QString link = dir.filePath(QStringLiteral("link.jpg"));
    ASSERT_TRUE(replacerTestWrite(path, "old"));
    ASSERT_TRUE(QFile::link(path, link));
    ASSERT_TRUE(KyFileReplacer::replace(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(replacerTestRead(path), QByteArray("new"));
}

// What a killed save left goes with the next save of the same target; a
// save still running elsewhere, other targets' files and the user's own
// files that merely look alike stay.
TEST(KyFileReplacerTest, nextSaveRemovesOnlyAbandonedTemporariesOfItsTarget)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(replacerTestWrite(path, "old"));
    const QStringList kept = {QStringLiteral(".other.jpg.00000000000000ab.saving"),
                              QStringLiteral(".photo.jpg.00000000000000cd.saving"), QStringLiteral("photo.jpg.backup"),
                              QStringLiteral("photo.jpg.ErnQwz")};
    for (const QString &name : kept + QStringList{QStringLiteral(".photo.jpg.00000000000000ef.saving")})
        ASSERT_TRUE(replacerTestWrite(dir.filePath(name), "x"));
    const int running = ::open(QFile::encodeName(dir.filePath(kept.at(1))).constData(), O_RDONLY);
    ASSERT_GE(running, 0);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);

    ASSERT_TRUE(KyFileReplacer::replace(path, "new"));
    ::close(running);
    QStringList expected = kept + QStringList{QStringLiteral("photo.jpg")};
    expected.sort();
    EXPECT_EQ(replacerTestEntries(dir), expected);
}

// A failed rename leaves what was there and no temporary beside it.
TEST(KyFileReplacerTest, aFolderInTheWayStaysAndNothingIsLeft)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_FALSE(KyFileReplacer::replace(path, "new"));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_TRUE(replacerTestEntries(dir).isEmpty()) << replacerTestEntries(dir).join(QLatin1Char(',')).toStdString();
}

TEST(KyFileReplacerTest, aMissingFolderFails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(KyFileReplacer::replace(dir.filePath(QStringLiteral("gone/photo.jpg")), "new"));
}

} // namespace
