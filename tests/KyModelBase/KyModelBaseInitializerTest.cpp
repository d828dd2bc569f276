#include "KyArticleTestCatalogue.h"
#include "KyCommandLineParser.h"
#include "KyConfiguredArticleVariantRegistry.h"
#include "KyInitializer.h"
#include "KyModelBaseInitializer.h"
#include "KyModelBaseSettings.h"
#include "KyProductCheckerRegistry.h"

#include <QTemporaryDir>

#include "KyTestSupport.h"

#include <gtest/gtest.h>

namespace {

class KyModelBaseInitializerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_configDir.isValid());
        KyModelBaseSettings::instance()->setReleaseArtworkRestrictions(false);
    }

    void TearDown() override
    {
        KyModelBaseSettings::instance()->setReleaseArtworkRestrictions(false);
    }

    QTemporaryDir m_configDir;
    KyTest::ScopedEnvironment m_configVariable{"KY_CONFIG_DIR", m_configDir.path().toLocal8Bit()};
};

TEST_F(KyModelBaseInitializerTest, RegisteredWhileTheLibraryLoads)
{
    // Registering again keeps the first place: the count stays.
    const int count = KyInitializer::instance()->initializerCount();
    KyInitializer::instance()->registerInitializer(&KyModelBaseInitializer::me);
    EXPECT_GE(count, 1);
    EXPECT_EQ(KyInitializer::instance()->initializerCount(), count);
}

TEST_F(KyModelBaseInitializerTest, RarReleasesArtworkRestrictions)
{
    struct Case
    {
        QStringList arguments;
        bool released;
    };
    const Case cases[] = {
        {{QStringLiteral("prog")}, false},
        {{QStringLiteral("prog"), QStringLiteral("--rar")}, true},
        {{QStringLiteral("prog"), QStringLiteral("--rar"), QStringLiteral("0")}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.arguments.join(QLatin1Char(' '))));
        KyModelBaseSettings::instance()->setReleaseArtworkRestrictions(false);
        KyCommandLineParser parser;
        parser.addPositionalArgument(QStringLiteral("file"), QString());
        KyModelBaseInitializer::me.addCommandLineOptionHandlers(&parser);
        ASSERT_TRUE(parser.process(c.arguments)) << qPrintable(parser.errorText());
        EXPECT_EQ(KyModelBaseSettings::instance()->releaseArtworkRestrictions(), c.released);
        EXPECT_EQ(parser.isSet(30), c.released);
    }
}

TEST_F(KyModelBaseInitializerTest, SetupMakesTheConfiguredVariantsCheckBoxStyles)
{
    ASSERT_NO_FATAL_FAILURE(KyArticleFixtures::useTestCatalogue());
    KyProductCheckerRegistry *checkers = KyProductCheckerRegistry::instance();
    KyConfiguredArticleVariantRegistry *variants = KyConfiguredArticleVariantRegistry::instance();
    const KyProductType book(QStringLiteral("FB20"));
    const KyArticleVariants offered(QStringLiteral("boxstyle"), QStringLiteral("red"));
    const KyArticleVariants notOffered(QStringLiteral("boxstyle"), QStringLiteral("purple"));
    ASSERT_TRUE(checkers->isValidBoxStyle(book, notOffered, ArticleVariantChecker));

    KyModelBaseInitializer::me.setup(KyInitializerNoOption);
    // The registry that already existed is the one asked; no second one.
    EXPECT_EQ(KyConfiguredArticleVariantRegistry::instance(), variants);
    EXPECT_FALSE(checkers->isValidBoxStyle(book, notOffered, ArticleVariantChecker));
    EXPECT_TRUE(checkers->isValidBoxStyle(book, offered, ArticleVariantChecker));
    // Other tests of this process run without the start-up.
    checkers->unregisterChecker(variants);
}

} // namespace
