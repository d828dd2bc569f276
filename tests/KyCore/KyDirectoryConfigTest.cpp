#include "KyDirectoryConfig.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <iterator>

namespace {
const char *const rootVariables[] = {"KY_RESOURCE_DIR", "KY_PRODUCTS_DIR", "KY_PROGRAMDATA_DIR", "KY_TEMP_DIR",
                                     "KY_CONFIG_DIR"};

// Starts every test with no override set and puts the caller's back.
class KyDirectoryConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char *variable : rootVariables) {
            m_saved.append(qgetenv(variable));
            m_wasSet.append(qEnvironmentVariableIsSet(variable));
            qunsetenv(variable);
        }
    }
    void TearDown() override
    {
        for (int i = 0; i < int(std::size(rootVariables)); ++i) {
            if (m_wasSet[i])
                qputenv(rootVariables[i], m_saved[i]);
            else
                qunsetenv(rootVariables[i]);
        }
    }

    QTemporaryDir m_dir;
    QList<QByteArray> m_saved;
    QList<bool> m_wasSet;
};

struct OverrideCase
{
    const char *name;
    const char *variable;
    std::function<QString(const KyDirectoryConfig &)> query;
    const char *expectedBelowRoot; // "" for the root itself
    bool createsRoot;
};

const OverrideCase overrideCases[] = {
    {"installedResource", "KY_RESOURCE_DIR",
     [](const KyDirectoryConfig &c) { return c.resource(QStringLiteral("imageloader.xml")); }, "imageloader.xml",
     false},
    {"installedResourceFolder", "KY_RESOURCE_DIR",
     [](const KyDirectoryConfig &c) { return c.resource(QString()); }, "", false},
    {"installedProducts", "KY_RESOURCE_DIR", [](const KyDirectoryConfig &c) { return c.productsDir(false); },
     "products", false},
    {"writableProducts", "KY_PRODUCTS_DIR", [](const KyDirectoryConfig &c) { return c.productsDir(true); }, "",
     true},
    {"programData", "KY_PROGRAMDATA_DIR",
     [](const KyDirectoryConfig &c) { return c.programDataTAVPath(QStringLiteral("projectRegistry.xml")); },
     "projectRegistry.xml", true},
    {"temporary", "KY_TEMP_DIR", [](const KyDirectoryConfig &c) { return c.temporaryDirectory(); }, "", true},
    {"config", "KY_CONFIG_DIR", [](const KyDirectoryConfig &c) { return c.configDirectory(); }, "", true},
    {"writableResource", "KY_CONFIG_DIR",
     [](const KyDirectoryConfig &c) { return c.resource(QStringLiteral("icons/a.png"), true); },
     "resources/icons/a.png", true},
    {"installedFonts", "KY_RESOURCE_DIR",
     [](const KyDirectoryConfig &c) { return c.merrowinFontsDirectory(false); }, "merrowin/fonts", false},
    {"writableFonts", "KY_CONFIG_DIR", [](const KyDirectoryConfig &c) { return c.merrowinFontsDirectory(true); },
     "resources/merrowin/fonts", true},
    {"installedThumbnails", "KY_RESOURCE_DIR",
     [](const KyDirectoryConfig &c) { return c.merrowinThumbnailsDirectory(false); }, "merrowin/thumbnails", false},
    {"writableThumbnails", "KY_CONFIG_DIR",
     [](const KyDirectoryConfig &c) { return c.merrowinThumbnailsDirectory(true); }, "resources/merrowin/thumbnails",
     true},
};
} // namespace

TEST_F(KyDirectoryConfigTest, everyRootFollowsItsEnvironmentVariable)
{
    for (const OverrideCase &row : overrideCases) {
        SCOPED_TRACE(row.name);
        const QString root = m_dir.filePath(QString::fromLatin1(row.name));
        // Written unclean on purpose: what comes back is clean.
        qputenv(row.variable, QFile::encodeName(root + QStringLiteral("/sub/..//")));

        const QString path = row.query(*KyDirectoryConfig::instance());
        const QString expected = *row.expectedBelowRoot ? root + QLatin1Char('/') + row.expectedBelowRoot : root;
        EXPECT_EQ(path.toStdString(), expected.toStdString());
        EXPECT_EQ(QDir(root).exists(), row.createsRoot);
        qunsetenv(row.variable);
    }
}

TEST_F(KyDirectoryConfigTest, installedAndWritableCopiesOfAResourceDiffer)
{
    qputenv("KY_RESOURCE_DIR", QFile::encodeName(m_dir.filePath(QStringLiteral("installed"))));
    qputenv("KY_CONFIG_DIR", QFile::encodeName(m_dir.filePath(QStringLiteral("user"))));
    const KyDirectoryConfig *config = KyDirectoryConfig::instance();

    EXPECT_EQ(config->resource(QStringLiteral("x.xml")).toStdString(),
              m_dir.filePath(QStringLiteral("installed/x.xml")).toStdString());
    EXPECT_EQ(config->resource(QStringLiteral("x.xml"), true).toStdString(),
              m_dir.filePath(QStringLiteral("user/resources/x.xml")).toStdString());
}

TEST_F(KyDirectoryConfigTest, defaultResourceFolderIsBesideTheExecutable)
{
    const QDir executableDir(QCoreApplication::applicationDirPath());
    const QString shared = QDir::cleanPath(executableDir.absoluteFilePath(QStringLiteral("../share/ky/resources")));
    if (QDir(shared).exists())
        GTEST_SKIP() << "an installed resource folder already exists at " << shared.toStdString();

    EXPECT_EQ(KyDirectoryConfig::instance()->resource(QString()).toStdString(),
              executableDir.absoluteFilePath(QStringLiteral("resources")).toStdString());

    ASSERT_TRUE(QDir().mkpath(shared));
    const QString chosen = KyDirectoryConfig::instance()->resource(QString());
    // Removes only what this test created: rmpath stops at the first folder that is not empty.
    QDir().rmpath(shared);
    EXPECT_EQ(chosen.toStdString(), shared.toStdString());
}

TEST_F(KyDirectoryConfigTest, onlyPathsInsideAWritableRootAreInTheWritableArea)
{
    const char *const roots[][2] = {{"KY_CONFIG_DIR", "config"}, {"KY_PRODUCTS_DIR", "products"},
                                    {"KY_PROGRAMDATA_DIR", "programdata"}, {"KY_TEMP_DIR", "temp"},
                                    {"KY_RESOURCE_DIR", "installed"}};
    for (const auto &root : roots)
        qputenv(root[0], QFile::encodeName(m_dir.filePath(QString::fromLatin1(root[1]))));
    QDir(m_dir.path()).mkpath(QStringLiteral("installed"));
    QDir(m_dir.path()).mkpath(QStringLiteral("config2"));
    const KyDirectoryConfig *config = KyDirectoryConfig::instance();
    // Creates the writable roots.
    config->configDirectory();
    config->productsDir(true);
    config->programDataTAVPath();
    config->temporaryDirectory();
    ASSERT_TRUE(QFile::link(m_dir.path(), m_dir.filePath(QStringLiteral("config/escape"))));

    const struct {
        const char *path; // below the test folder
        bool writable;
    } cases[] = {
        {"config/settings.ini", true},
        {"config/resources/clipart/a.svg", true},
        {"products/p/missing/deeper.xml", true},
        {"programdata/x", true},
        {"temp/ky/y.png", true},
        {"config", false},
        {"products", false},
        {"installed/products/p.xml", false},
        {"config2/x", false},
        {"config/../outside.txt", false},
        {"config/escape/installed/a.svg", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(config->isLocatedInWritableArea(m_dir.filePath(QString::fromLatin1(c.path))), c.writable);
    }
    EXPECT_FALSE(config->isLocatedInWritableArea(QString()));
}
