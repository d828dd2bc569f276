#include "KyResourceFile.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
// Points the installed and the user's resource folders at a private folder
// and puts the caller's settings back.
class ResourceFolders
{
public:
    ResourceFolders()
        : m_resource("KY_RESOURCE_DIR", installed().toUtf8())
        , m_config("KY_CONFIG_DIR", m_dir.filePath(QStringLiteral("config")).toUtf8())
    {
    }
    bool isValid() const { return m_dir.isValid(); }
    QString installed() const { return m_dir.filePath(QStringLiteral("installed")); }
    QString writable() const { return m_dir.filePath(QStringLiteral("config/resources")); }

private:
    QTemporaryDir m_dir;
    KyTest::ScopedEnvironment m_resource;
    KyTest::ScopedEnvironment m_config;
};

bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("<x/>") == 4;
}

const KyResourceFileTypeEnum kindsWithFiles[] = {KyResourceFileConfiguration, KyResourceFileFontDetection};
} // namespace

TEST(KyResourceFileTest, readersGetTheWritableCopyOnceItExistsElseTheInstalledOne)
{
    ResourceFolders folders;
    ASSERT_TRUE(folders.isValid());
    for (const KyResourceFileTypeEnum kind : kindsWithFiles) {
        SCOPED_TRACE(quint64(kind));
        const KyResourceFile file(kind);
        const QFileInfo forWriting = file.fileInfo(true);
        EXPECT_EQ(forWriting.absolutePath(), folders.writable());
        EXPECT_TRUE(QDir(forWriting.absolutePath()).exists());
        EXPECT_FALSE(forWriting.exists());

        const QFileInfo beforeWriting = file.fileInfo(false);
        EXPECT_EQ(beforeWriting.absolutePath(), folders.installed());
        EXPECT_EQ(beforeWriting.fileName(), forWriting.fileName());

        ASSERT_TRUE(touch(forWriting.absoluteFilePath()));
        EXPECT_EQ(file.fileInfo(false).absoluteFilePath(), forWriting.absoluteFilePath());
    }
}

TEST(KyResourceFileTest, kindsHaveFilesOfTheirOwnAndANameReplacesTheKindsName)
{
    ResourceFolders folders;
    ASSERT_TRUE(folders.isValid());
    EXPECT_NE(KyResourceFile(KyResourceFileConfiguration).fileInfo(false).fileName(),
              KyResourceFile(KyResourceFileFontDetection).fileInfo(false).fileName());
    EXPECT_EQ(KyResourceFile(KyResourceFileConfiguration).fileInfo(false, QStringLiteral("other.xml")).absoluteFilePath(),
              QDir(folders.installed()).absoluteFilePath(QStringLiteral("other.xml")));
    EXPECT_EQ(KyResourceFile(KyResourceFileUnknown).fileInfo(true).filePath(), QString());
    EXPECT_EQ(KyResourceFile(KyResourceFileUnknown).fileInfo(false).filePath(), QString());
}
