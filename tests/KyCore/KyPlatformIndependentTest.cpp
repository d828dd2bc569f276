#include "KyFileHandler.h"
#include "KyMonolithFile.h"
#include "KyPlatformIndependent.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {
bool putFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

std::string pathJoined(const QStringList &list)
{
    return list.join(QLatin1Char(' ')).toStdString();
}
} // namespace

TEST(KyPlatformIndependentTest, wildcardsMatchWholeNamesIgnoringCase)
{
    const struct
    {
        const char *wildcard;
        const char *name;
        bool matches;
    } cases[] = {
        {"*.xml", "design.xml", true},
        {"*.xml", "DESIGN.XML", true},
        {"*.xml", "design.xml.bak", false},
        {"*.xml", "designxml", false},
        {"?.png", "a.png", true},
        {"?.png", "ab.png", false},
        {"photo[0-9].jpg", "Photo7.JPG", true},
        {"photo[0-9].jpg", "photoX.jpg", false},
        {"icons-liste.xml", "icons-liste.xml", true},
        {"icons-liste.xml", "my-icons-liste.xml", false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(std::string(row.wildcard) + " / " + row.name);
        const QList<QRegularExpression> expressions =
            KyPlatformIndependent::wildCards2regularExpressions({QString::fromLatin1(row.wildcard)});
        ASSERT_EQ(expressions.size(), 1);
        EXPECT_TRUE(expressions[0].isValid());
        EXPECT_EQ(expressions[0].match(QString::fromLatin1(row.name)).hasMatch(), row.matches);
    }
}

TEST(KyPlatformIndependentTest, filesInDirectoryAreAbsoluteSortedAndFiltered)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char *file : {"b.xml", "A.XML", "notes.txt", "sub/c.xml", "sub/deeper/d.xml", "sub/e.txt"})
        ASSERT_TRUE(putFile(dir.filePath(QString::fromLatin1(file)), "x"));

    const struct
    {
        const char *name;
        QStringList wildcards;
        bool recursive;
        QStringList expected; // relative, in the expected order
    } cases[] = {
        {"top level xml", {"*.xml"}, false, {"A.XML", "b.xml"}},
        {"recursive xml", {"*.xml"}, true, {"A.XML", "b.xml", "sub/c.xml", "sub/deeper/d.xml"}},
        {"several wildcards", {"*.txt", "c.*"}, true, {"notes.txt", "sub/c.xml", "sub/e.txt"}},
        {"no wildcard means all", {}, false, {"A.XML", "b.xml", "notes.txt"}},
        {"nothing matches", {"*.png"}, true, {}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        QStringList expected;
        for (const QString &relative : row.expected)
            expected << QDir(dir.path()).absoluteFilePath(relative);
        EXPECT_EQ(pathJoined(KyPlatformIndependent::getFilesInDirectory(dir.path(), row.wildcards, row.recursive)),
                  pathJoined(expected));
    }
}

TEST(KyPlatformIndependentTest, mayWriteDirectlyOnlyIntoAnExistingWritableFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(KyPlatformIndependent::mayWriteDirectly(QFileInfo(dir.filePath(QStringLiteral("new.pbd")))));
    EXPECT_FALSE(KyPlatformIndependent::mayWriteDirectly(QFileInfo(dir.filePath(QStringLiteral("none/new.pbd")))));
}

TEST(KyFileHandlerTest, isInFolderCannotBeEscaped)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir base(dir.path());
    ASSERT_TRUE(base.mkpath(QStringLiteral("inside/sub")));
    ASSERT_TRUE(base.mkpath(QStringLiteral("outside")));
    ASSERT_TRUE(base.mkpath(QStringLiteral("insideX")));
    ASSERT_TRUE(QFile::link(base.absoluteFilePath(QStringLiteral("outside")),
                            base.absoluteFilePath(QStringLiteral("inside/link-out"))));
    ASSERT_TRUE(QFile::link(base.absoluteFilePath(QStringLiteral("inside")),
                            base.absoluteFilePath(QStringLiteral("outside/link-in"))));

    const struct
    {
        const char *path;
        const char *folder;
        bool inside;
    } cases[] = {
        {"inside/file.xml", "inside", true},
        {"inside/sub/deeper/not-yet.xml", "inside", true},
        {"inside/sub/../file.xml", "inside", true},
        {"inside/../outside/file.xml", "inside", false},
        {"inside/sub/../../outside/file.xml", "inside", false},
        {"inside", "inside", false},
        {"insideX/file.xml", "inside", false},
        {"inside/link-out/file.xml", "inside", false},
        {"outside/link-in/file.xml", "inside", true},
        {"inside/file.xml", "inside/sub/..", true},
        {"outside/file.xml", "inside/..", true},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(std::string(row.path) + " in " + row.folder);
        EXPECT_EQ(KyFileHandler::isInFolder(base.filePath(QString::fromLatin1(row.path)),
                                            base.filePath(QString::fromLatin1(row.folder))),
                  row.inside);
    }
}

TEST(KyFileHandlerTest, copyFileReplacesATargetOnlyWhenAskedTo)
{
    const struct
    {
        const char *name;
        bool sourceExists;
        bool targetExists;
        bool overwrite;
        bool copied;
        const char *targetAfter; // null: no target
    } cases[] = {
        {"new target", true, false, false, true, "source"},
        {"existing target kept", true, true, false, false, "target"},
        {"existing target replaced", true, true, true, true, "source"},
        {"missing source", false, false, true, false, nullptr},
        {"missing source keeps target", false, true, true, false, "target"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString from = dir.filePath(QStringLiteral("from.xml"));
        const QString to = dir.filePath(QStringLiteral("to.xml"));
        if (row.sourceExists) {
            ASSERT_TRUE(putFile(from, "source"));
        }
        if (row.targetExists) {
            ASSERT_TRUE(putFile(to, "target"));
        }

        EXPECT_EQ(KyFileHandler::copyFile(from, to, row.overwrite), row.copied);
        if (row.targetAfter) {
            EXPECT_EQ(readFile(to).toStdString(), row.targetAfter);
        } else {
            EXPECT_FALSE(QFileInfo::exists(to));
        }
    }
}

TEST(KyFileHandlerTest, removeFileAndEnsureDirectoryReportTheStateAfterwards)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("old.xml"));
    ASSERT_TRUE(putFile(file, "x"));

    EXPECT_TRUE(KyFileHandler::removeFile(file));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(KyFileHandler::removeFile(file)); // already gone

    const QString nested = dir.filePath(QStringLiteral("a/b/c"));
    EXPECT_TRUE(KyFileHandler::ensureDirectory(nested));
    EXPECT_TRUE(QFileInfo(nested).isDir());
    EXPECT_TRUE(KyFileHandler::ensureDirectory(nested));
    // A file in the way cannot become a folder.
    const QString blocked = dir.filePath(QStringLiteral("plain"));
    ASSERT_TRUE(putFile(blocked, "x"));
    EXPECT_FALSE(KyFileHandler::ensureDirectory(blocked + QStringLiteral("/sub")));
}

namespace {

struct MemoryCase
{
    const char *rowName;
    // Relative path below the fake root -> content.
    QVector<QPair<const char *, const char *>> files;
    quint64 expectedKiB;
};

void PrintTo(const MemoryCase &row, std::ostream *out)
{
    *out << row.rowName;
}

const char kMeminfo[] = "MemTotal:        8000000 kB\nMemFree:         1000 kB\n";
const char kV2Mounts[] = "41 31 0:38 / /sys/fs/cgroup rw,relatime - cgroup2 cgroup2 rw\n";
const char kV1Mounts[] = "31 22 0:28 / /sys/fs/cgroup rw - tmpfs tmpfs rw,mode=755\n"
                         "32 31 0:29 / /sys/fs/cgroup/cpu rw - cgroup cgroup rw,cpu\n"
                         "35 31 0:32 / /sys/fs/cgroup/memory rw - cgroup cgroup rw,memory\n";

const MemoryCase kMemoryCases[] = {
    {"machineOnly", {{"proc/meminfo", kMeminfo}}, 8000000},
    {"v2LimitBelowTheMachine",
     {{"proc/meminfo", kMeminfo},
      {"proc/self/cgroup", "0::/app\n"},
      {"proc/self/mountinfo", kV2Mounts},
      {"sys/fs/cgroup/app/memory.max", "2147483648\n"}},
     2097152},
    {"v2WithoutLimit",
     {{"proc/meminfo", kMeminfo},
      {"proc/self/cgroup", "0::/app\n"},
      {"proc/self/mountinfo", kV2Mounts},
      {"sys/fs/cgroup/app/memory.max", "max\n"}},
     8000000},
    {"v2LimitOfAParentGroupCounts",
     {{"proc/meminfo", kMeminfo},
      {"proc/self/cgroup", "0::/user/app\n"},
      {"proc/self/mountinfo", kV2Mounts},
      {"sys/fs/cgroup/user/memory.max", "1073741824\n"},
      {"sys/fs/cgroup/user/app/memory.max", "max\n"}},
     1048576},
    {"v2LimitAboveTheMachine",
     {{"proc/meminfo", kMeminfo},
      {"proc/self/cgroup", "0::/app\n"},
      {"proc/self/mountinfo", kV2Mounts},
      {"sys/fs/cgroup/app/memory.max", "17179869184\n"}},
     8000000},
    {"v2PathOfAnotherNamespaceUsesTheMountPoint",
     {{"proc/meminfo", kMeminfo},
      {"proc/self/cgroup", "0::/../host/app\n"},
      {"proc/self/mountinfo", kV2Mounts},
      {"sys/fs/cgroup/memory.max", "536870912\n"}},
     524288},
    {"v1Limit",
     {{"proc/meminfo", kMeminfo},
      {"proc/self/cgroup", "4:memory:/job\n1:cpu:/\n0::/\n"},
      {"proc/self/mountinfo", kV1Mounts},
      {"sys/fs/cgroup/memory/job/memory.limit_in_bytes", "3221225472\n"},
      {"sys/fs/cgroup/memory/memory.limit_in_bytes", "9223372036854771712\n"}},
     3145728},
    {"v1UnlimitedValue",
     {{"proc/meminfo", kMeminfo},
      {"proc/self/cgroup", "4:memory:/job\n"},
      {"proc/self/mountinfo", kV1Mounts},
      {"sys/fs/cgroup/memory/job/memory.limit_in_bytes", "9223372036854771712\n"}},
     8000000},
    {"limitWithoutMachineFigure",
     {{"proc/self/cgroup", "0::/\n"},
      {"proc/self/mountinfo", kV2Mounts},
      {"sys/fs/cgroup/memory.max", "1048576\n"}},
     1024},
    {"nothingReadable", {}, 0},
};

class KyPlatformIndependentMemoryTest : public ::testing::TestWithParam<MemoryCase>
{
};

TEST_P(KyPlatformIndependentMemoryTest, installedMemoryIsTheSmallerOfMachineAndGroupLimit)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    for (const auto &file : GetParam().files)
        ASSERT_TRUE(putFile(root.filePath(QString::fromLatin1(file.first)), file.second));
    EXPECT_EQ(KyPlatformIndependent::installedMemoryKiB(root.path()), GetParam().expectedKiB);
}

INSTANTIATE_TEST_SUITE_P(KyPlatformIndependent, KyPlatformIndependentMemoryTest, ::testing::ValuesIn(kMemoryCases),
                         [](const ::testing::TestParamInfo<MemoryCase> &info) { return std::string(info.param.rowName); });

} // namespace

TEST(KyPlatformIndependentTest, installedMemoryOfThisMachineIsAtMostItsMemory)
{
    const quint64 installed = KyPlatformIndependent::instance()->installedMemoryKiB();
    EXPECT_GT(installed, 0u);
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    ASSERT_TRUE(meminfo.open(QIODevice::ReadOnly));
    const QByteArray total = meminfo.readLine().simplified().split(' ').value(1);
    EXPECT_LE(installed, total.toULongLong());
}

namespace {

// A stand-in program that shows how it was called.
QString writeScript(const QTemporaryDir &dir, const char *name, const QByteArray &body)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!putFile(path, "#!/bin/sh\n" + body))
        return {};
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

class FfprobeProgramScope
{
public:
    explicit FfprobeProgramScope(const QString &program)
        : m_previous(KyPlatformIndependent::instance()->ffprobeProgram())
    {
        KyPlatformIndependent::instance()->setFfprobeProgram(program);
    }
    ~FfprobeProgramScope() { KyPlatformIndependent::instance()->setFfprobeProgram(m_previous); }

private:
    QString m_previous;
};

} // namespace

TEST(KyPlatformIndependentTest, ffprobeListsTheCodecsOfAVideo)
{
    const QString video = QString::fromLocal8Bit(qgetenv("KY_TEST_DATA_DIR")) + QStringLiteral("/videos/counter-25fps.mp4");
    ASSERT_TRUE(QFileInfo::exists(video)) << video.toStdString();
    const QStringList arguments = {"-v", "error", "-show_entries", "stream=codec_name", "-of",
                                   "default=noprint_wrappers=1:nokey=1"};
    const QString output = KyPlatformIndependent::instance()->ffprobe(QFileInfo(video), arguments);
    EXPECT_EQ(output.split(QLatin1Char('\n'), Qt::SkipEmptyParts), QStringList({"h264", "aac"}));

    // Not a video: ffprobe fails, which gives no text.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString junk = dir.filePath(QStringLiteral("junk.mp4"));
    ASSERT_TRUE(putFile(junk, "no video here"));
    EXPECT_TRUE(KyPlatformIndependent::instance()->ffprobe(QFileInfo(junk), arguments).isEmpty());
    EXPECT_TRUE(KyPlatformIndependent::instance()->ffprobe(QFileInfo(dir.filePath("missing.mp4")), arguments).isEmpty());
}

TEST(KyPlatformIndependentTest, ffprobeArgumentsReachTheProgramLiterallyWithTheFileLast)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const FfprobeProgramScope program(writeScript(dir, "echo-args", "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done\n"));
    // A file named like an option, and arguments a shell would act on.
    const QString file = dir.filePath(QStringLiteral("-v error.mp4"));
    ASSERT_TRUE(putFile(file, "x"));
    const QString marker = dir.filePath(QStringLiteral("touched"));
    const QStringList arguments = {"$(touch " + marker + ")", "; touch " + marker, "a b", "*"};

    const QString output = KyPlatformIndependent::instance()->ffprobe(QFileInfo(file), arguments);

    QStringList expected;
    for (const QString &argument : arguments + QStringList(QFileInfo(file).absoluteFilePath()))
        expected << QLatin1Char('[') + argument + QLatin1Char(']');
    EXPECT_EQ(output.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    EXPECT_FALSE(QFileInfo::exists(marker));
}

TEST(KyPlatformIndependentTest, ffprobeThatDoesNotEndIsKilledAtTheTimeout)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const FfprobeProgramScope program(writeScript(dir, "hang", "echo partial\nexec sleep 30\n"));
    const QString file = dir.filePath(QStringLiteral("clip.mp4"));
    ASSERT_TRUE(putFile(file, "x"));

    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(KyPlatformIndependent::instance()->ffprobe(QFileInfo(file), {}, 300).isEmpty());
    EXPECT_LT(timer.elapsed(), 5000);

    const FfprobeProgramScope missing(dir.filePath(QStringLiteral("no-such-program")));
    EXPECT_TRUE(KyPlatformIndependent::instance()->ffprobe(QFileInfo(file), {}, 300).isEmpty());
}

TEST(KyPlatformIndependentTest, followedLinkCyclesEndAndEachFileIsListedOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(putFile(dir.filePath(QStringLiteral("a/photo.jpg")), "x"));
    ASSERT_TRUE(putFile(dir.filePath(QStringLiteral("a/b/deeper.jpg")), "x"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("a/b/back-up"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("a/b")), dir.filePath(QStringLiteral("a/again"))));

    const QStringList files = KyPlatformIndependent::getFilesInDirectory(
        dir.filePath(QStringLiteral("a")), {"*.jpg"}, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks, 0,
        nullptr);
    // Each file once, under whichever path the walk reached it first.
    ASSERT_EQ(files.size(), 2) << pathJoined(files);
    QStringList names;
    for (const QString &path : files)
        names << QFileInfo(path).canonicalFilePath();
    names.sort();
    QStringList expected = {QFileInfo(dir.filePath("a/b/deeper.jpg")).canonicalFilePath(),
                            QFileInfo(dir.filePath("a/photo.jpg")).canonicalFilePath()};
    expected.sort();
    EXPECT_EQ(names, expected);
}

TEST(KyPlatformIndependentTest, listingIsAbandonedWhenTheCounterMoves)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(putFile(dir.filePath(QStringLiteral("p%1.jpg").arg(i)), "x"));
    QAtomicInt counter(7);

    EXPECT_EQ(KyPlatformIndependent::getFilesInDirectory(dir.path(), {}, QDirIterator::NoIteratorFlags, 7, &counter).size(), 5);
    counter.storeRelaxed(8);
    EXPECT_TRUE(KyPlatformIndependent::getFilesInDirectory(dir.path(), {}, QDirIterator::NoIteratorFlags, 7, &counter).isEmpty());
}

TEST(KyPlatformIndependentTest, pauseSuspendsTheCallingThread)
{
    QElapsedTimer timer;
    timer.start();
    KyPlatformIndependent::instance()->pause(60);
    EXPECT_GE(timer.elapsed(), 55);
    timer.restart();
    KyPlatformIndependent::instance()->pause(-5);
    EXPECT_LT(timer.elapsed(), 50);
}

TEST(KyMonolithFileTest, externalizeKeepsOpenableFilesAndRefusesContainerEntries)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString container = dir.filePath(QStringLiteral("album.mono"));
    ASSERT_TRUE(putFile(container, "container"));
    ASSERT_TRUE(putFile(dir.filePath(QStringLiteral("clip.mp4")), "x"));

    const struct
    {
        const char *name;
        QUrl url;
        QUrl expected;
    } cases[] = {
        {"plain file", QUrl::fromLocalFile(dir.filePath("clip.mp4")), QUrl::fromLocalFile(dir.filePath("clip.mp4"))},
        {"file not yet written", QUrl::fromLocalFile(dir.filePath("new.mp4")), QUrl::fromLocalFile(dir.filePath("new.mp4"))},
        {"entry inside a container", QUrl::fromLocalFile(container + "/videos/clip.mp4"), QUrl()},
        {"other scheme", QUrl(QStringLiteral("https://example.org/clip.mp4")), QUrl(QStringLiteral("https://example.org/clip.mp4"))},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(KyMonolithFile::externalize(row.url), row.expected);
    }
}
