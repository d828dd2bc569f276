#include "KyFileHandler.h"
#include "KyPlatformIndependent.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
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
