// The process-wide registries are created once per process, so each start-up
// is checked in a child process of its own, with the folders pointed at the
// fixtures.

#include "KyInitializer.h"
#include "KyLegacyProductTypeConfig.h"
#include "KyLegacyProductTypeConfigRegistry.h"
#include "KyProductCheckerRegistry.h"
#include "KyProductPropertiesInitializer.h"
#include "KyProductTypeConfigRegistry.h"
#include "KyProductTypeFixtures.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace KyProductTypeFixtures;

namespace {

KyProductType startupType(const char *code)
{
    return KyProductType(QString::fromLatin1(code));
}

// The test program's global environment points the resource folder at the
// category fixtures before any test runs, so the child takes its folders
// over from this variable when its test starts.
const char childResources[] = "KY_TEST_PRODUCT_RESOURCE_DIR";

// Runs one disabled test of this file in a fresh process; it must run and pass.
void runChild(const char *test, const QString &resourceDir)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childResources), resourceDir);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=KyProductTypeStartupChild.%1").arg(QString::fromLatin1(test))});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

void useChildFolders()
{
    qputenv("KY_RESOURCE_DIR", qgetenv(childResources));
    qputenv("KY_PRODUCTS_DIR", QFile::encodeName(writableDir()));
}

bool mentionsBrokenFile(const QStringList &warnings)
{
    const QString broken =
        QFileInfo(QDir(installedDir()).filePath(QStringLiteral("malformed.xml"))).absoluteFilePath();
    return warnings.contains(QStringLiteral("could not open ") + broken);
}

} // namespace

TEST(KyProductTypeStartupTest, SetupRegistersTheLoadedRegistry)
{
    runChild("DISABLED_Setup", resourceDir());
}

TEST(KyProductTypeStartupTest, LegacyFrontReadsOnlyTheLegacyFolder)
{
    runChild("DISABLED_LegacyFront", resourceDir());
}

TEST(KyProductTypeStartupTest, LegacyFrontWithoutLegacyFolder)
{
    QTemporaryDir resources;
    ASSERT_TRUE(resources.isValid());
    runChild("DISABLED_LegacyFrontWithoutFolder", resources.path());
}

TEST(KyProductTypeStartupChild, DISABLED_Setup)
{
    useChildFolders();
    KyInitializer *initializers = KyInitializer::instance();
    const int registered = initializers->initializerCount();
    initializers->registerInitializer(&KyProductPropertiesInitializer::me);
    EXPECT_EQ(initializers->initializerCount(), registered) << "registered while the library was loaded";

    KyProductCheckerRegistry *checkers = KyProductCheckerRegistry::instance();
    EXPECT_TRUE(checkers->isValid(startupType("NOPE"), ProductTypeChecker)) << "no checker yet";

    KyTest::MessageCapture capture;
    KyProductPropertiesInitializer::me.setup(KyInitializerNoOption);
    EXPECT_TRUE(mentionsBrokenFile(capture.warnings())) << "the product files are read during setup";

    EXPECT_TRUE(checkers->isValid(startupType("FB14"), ProductTypeChecker));
    EXPECT_TRUE(checkers->isValid(startupType("FRAME30"), ProductTypeChecker));
    EXPECT_FALSE(checkers->isValid(startupType("NOPE"), ProductTypeChecker));
    EXPECT_FALSE(checkers->isValid(startupType("FB09"), ProductTypeChecker)) << "withdrawn types are not offered";
    EXPECT_TRUE(checkers->isValidBoxStyle(startupType("NOPE"), KyArticleVariants(), ProductTypeChecker));

    // The registered checker is the registry of current product types,
    // loaded from the writable folder first.
    KyProductTypeConfigRegistry *registry = KyProductTypeConfigRegistry::instance();
    EXPECT_EQ(registry->description(startupType("FB14"))->priceListCategory(), "Fotobuch A4 (neu)");
    EXPECT_TRUE(registry->exists(startupType("KAL23")));
    checkers->unregisterChecker(registry);
    EXPECT_TRUE(checkers->isValid(startupType("NOPE"), ProductTypeChecker));

    capture.clear();
    KyProductPropertiesInitializer::me.teardown();
    EXPECT_TRUE(capture.all().isEmpty());
    EXPECT_TRUE(registry->exists(startupType("KAL23"))) << "the registry lives until the process ends";
}

TEST(KyProductTypeStartupChild, DISABLED_LegacyFront)
{
    useChildFolders();
    KyTest::MessageCapture capture;
    const KyLegacyProductTypeConfig *legacy = KyLegacyProductTypeConfig::instance();
    EXPECT_EQ(legacy->replacedByProduct(startupType("FB09")), startupType("FB14"));
    EXPECT_EQ(legacy->replacedByProduct(startupType("KD01")), KyProductType()) << "no replacedBy";
    EXPECT_EQ(legacy->replacedByProduct(startupType("FB14")), KyProductType()) << "a current product type";

    const KyLegacyProductTypeConfigRegistry *registry = KyLegacyProductTypeConfigRegistry::instance();
    EXPECT_EQ(registry->allProducts().toStringList(), (QStringList{"FB09", "KD01"}));
    EXPECT_TRUE(registry->isValid(startupType("FB09")));
    EXPECT_EQ(registry->type(), ProductTypeChecker);

    // Creating the registry of current product types would have reported
    // the broken file of the installed folder.
    EXPECT_FALSE(mentionsBrokenFile(capture.warnings())) << capture.warnings().join('\n').toStdString();
}

TEST(KyProductTypeStartupChild, DISABLED_LegacyFrontWithoutFolder)
{
    useChildFolders();
    EXPECT_EQ(KyLegacyProductTypeConfig::instance()->replacedByProduct(startupType("FB09")), KyProductType());
    EXPECT_TRUE(KyLegacyProductTypeConfigRegistry::instance()->allProducts().isEmpty());
}
