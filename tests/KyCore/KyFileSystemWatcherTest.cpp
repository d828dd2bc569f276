#include "KyFileSystemWatcher.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdio>

namespace {
const int generousMs = 10000;

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

class KyFileSystemWatcherTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    void TearDown() override
    {
        for (const QString &path : qAsConst(m_watched))
            watcher()->unwatch(path);
    }

    static KyFileSystemWatcher *watcher() { return KyFileSystemWatcher::instance(); }

    QString path(const QString &relative) const { return QDir(m_dir.path()).absoluteFilePath(relative); }

    void watchFile(const QString &file)
    {
        m_watched << file;
        watcher()->watchFile(file);
    }
    void watchDirectory(const QString &directory)
    {
        m_watched << directory;
        watcher()->watchDirectory(directory);
    }

    // The signals so far, keeping only paths in this test's folder: a late
    // report of an earlier test may still arrive.
    QList<QStringList> signalsHere() const
    {
        const QString prefix = m_dir.path() + QLatin1Char('/');
        QList<QStringList> result;
        for (const QList<QVariant> &arguments : m_spy) {
            QStringList paths;
            for (const QString &path : arguments.at(0).toStringList()) {
                if (path.startsWith(prefix))
                    paths << path;
            }
            if (!paths.isEmpty())
                result << paths;
        }
        return result;
    }

    QSet<QString> reported() const
    {
        QSet<QString> all;
        for (const QStringList &paths : signalsHere())
            all.unite(QSet<QString>(paths.begin(), paths.end()));
        return all;
    }

    QTemporaryDir m_dir;
    QStringList m_watched;
    QSignalSpy m_spy{watcher(), &KyFileSystemWatcher::filesChanged};
};

std::string listed(const QSet<QString> &paths)
{
    QStringList sorted = paths.values();
    sorted.sort();
    return sorted.join(QLatin1Char(' ')).toStdString();
}
} // namespace

TEST_F(KyFileSystemWatcherTest, aChangedWatchedFileIsReportedByItsAbsolutePath)
{
    const QString file = path(QStringLiteral("settings.xml"));
    ASSERT_TRUE(writeFile(file, "<a/>"));
    watchFile(file);

    ASSERT_TRUE(writeFile(file, "<a><b/></a>"));

    EXPECT_TRUE(KyTest::waitUntil([&] { return reported().contains(file); }, generousMs)) << listed(reported());
    EXPECT_EQ(listed(reported()), file.toStdString());
}

TEST_F(KyFileSystemWatcherTest, aWatchedFolderReportsAddedChangedAndRemovedFiles)
{
    const QString changed = path(QStringLiteral("changed.xml"));
    const QString untouched = path(QStringLiteral("untouched.xml"));
    const QString removed = path(QStringLiteral("removed.xml"));
    const QString added = path(QStringLiteral("added.xml"));
    for (const QString &file : {changed, untouched, removed})
        ASSERT_TRUE(writeFile(file, "<a/>"));
    watchDirectory(m_dir.path());

    ASSERT_TRUE(writeFile(changed, "<a>longer</a>"));
    ASSERT_TRUE(QFile::remove(removed));
    ASSERT_TRUE(writeFile(added, "<new/>"));

    const QSet<QString> expected{changed, removed, added};
    EXPECT_TRUE(KyTest::waitUntil([&] { return reported().contains(expected); }, generousMs))
        << listed(reported());
    // A little longer, so that a late wrong report would show.
    KyTest::waitUntil([] { return false; }, 300);
    EXPECT_EQ(listed(reported()), listed(expected));
}

TEST_F(KyFileSystemWatcherTest, aFileOfAWatchedFolderRewrittenInPlaceIsReportedEachTime)
{
    const QString file = path(QStringLiteral("product.xml"));
    const QString replacement = path(QStringLiteral("product.xml.new"));
    ASSERT_TRUE(writeFile(file, "<a/>"));
    watchDirectory(m_dir.path());

    // Nothing but the file's content changes: no entry of the folder is
    // created, removed or renamed.
    ASSERT_TRUE(writeFile(file, "<a>in place</a>"));
    ASSERT_TRUE(KyTest::waitUntil([&] { return reported().contains(file); }, generousMs)) << listed(reported());

    // Replaced by rename, then rewritten in place again: the watch follows
    // the new file under the old name.
    ASSERT_TRUE(writeFile(replacement, "<a>renamed</a>"));
    ASSERT_EQ(::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(file).constData()), 0);
    KyTest::waitUntil([] { return false; }, 300);
    m_spy.clear();
    ASSERT_TRUE(writeFile(file, "<a>in place once more</a>"));
    EXPECT_TRUE(KyTest::waitUntil([&] { return reported().contains(file); }, generousMs)) << listed(reported());
}

TEST_F(KyFileSystemWatcherTest, changesWithinTheBatchIntervalArriveInOneSignal)
{
    QDir(m_dir.path()).mkdir(QStringLiteral("folder"));
    const QString file = path(QStringLiteral("single.xml"));
    const QString inFolder = path(QStringLiteral("folder/new.xml"));
    ASSERT_TRUE(writeFile(file, "<a/>"));
    watchFile(file);
    watchDirectory(path(QStringLiteral("folder")));

    ASSERT_TRUE(writeFile(file, "<a>changed</a>"));
    ASSERT_TRUE(writeFile(inFolder, "<a/>"));

    ASSERT_TRUE(KyTest::waitUntil([&] { return !signalsHere().isEmpty(); }, generousMs));
    // Sorted, so the folder's file comes first.
    EXPECT_EQ(signalsHere().first().join(QLatin1Char(' ')).toStdString(),
              QString(inFolder + QLatin1Char(' ') + file).toStdString());
}

TEST_F(KyFileSystemWatcherTest, anUnwatchedFolderIsSilent)
{
    const QString folder = m_dir.path();
    watcher()->watchDirectory(folder);
    watcher()->unwatch(folder);

    ASSERT_TRUE(writeFile(path(QStringLiteral("after.xml")), "<a/>"));
    KyTest::waitUntil([] { return false; }, 400);

    EXPECT_TRUE(reported().isEmpty()) << listed(reported());
}
