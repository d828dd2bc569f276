#include "KyArticleFactory.h"
#include "KyArticleTestCatalogue.h"
#include "KyPnPArticleManager.h"

#include <QDomDocument>
#include <QMetaObject>

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using KyArticleFixtures::RefusingChecker;

namespace {

class KyArticleFactoryTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(KyArticleFixtures::useTestCatalogue()); }

    static KyArticleFactory *factory() { return KyArticleFactory::instance(); }

    // The cache clearing is a slot for the plug-and-play reload only.
    static void clearCaches()
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(factory(), "clearCaches", Qt::DirectConnection));
    }

    static QDomElement element(const QString &xml)
    {
        static QDomDocument document;
        EXPECT_TRUE(document.setContent(xml));
        return document.documentElement();
    }
};

TEST_F(KyArticleFactoryTest, EveryRouteSharesOneCachedRecordUntilTheCachesAreCleared)
{
    const KyArticle byId = factory()->createFromArticleId(KyArticleId(1001));
    const KyArticle byType = factory()->createFromProductType(KyProductType(QStringLiteral("FB20")));
    const KyArticle byName = factory()->createFromOrderTxtName(QStringLiteral("FB20"));
    const KyArticle byProduct = factory()->createFromProductAbstract(byId.productAbstract());
    EXPECT_TRUE(byType.sharesRecordWith(byId));
    EXPECT_TRUE(byName.sharesRecordWith(byId));
    EXPECT_TRUE(byProduct.sharesRecordWith(byId));

    ASSERT_NO_FATAL_FAILURE(clearCaches());
    const KyArticle rebuilt = factory()->createFromArticleId(KyArticleId(1001));
    EXPECT_FALSE(rebuilt.sharesRecordWith(byId));
    EXPECT_EQ(rebuilt, byId);
    EXPECT_TRUE(factory()->createFromOrderTxtName(QStringLiteral("FB20")).sharesRecordWith(rebuilt));
}

TEST_F(KyArticleFactoryTest, ReloadedPlugAndPlayArticlesClearTheCaches)
{
    const KyArticle before = factory()->createFromArticleId(KyArticleId(1001));
    ASSERT_TRUE(factory()->createFromArticleId(KyArticleId(1001)).sharesRecordWith(before));

    Q_EMIT KyPnPArticleManager::instance()->reloaded();
    const KyArticle after = factory()->createFromArticleId(KyArticleId(1001));
    EXPECT_FALSE(after.sharesRecordWith(before));
    EXPECT_EQ(after, before);
}

TEST_F(KyArticleFactoryTest, ArticlesWithoutIdAreNeverCached)
{
    const KyArticle first = factory()->createFromProductType(KyProductType(QStringLiteral("KD99")));
    const KyArticle second = factory()->createFromProductType(KyProductType(QStringLiteral("KD99")));
    EXPECT_FALSE(first.isValid());
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first.sharesRecordWith(second));
}

TEST_F(KyArticleFactoryTest, AnIdWithoutCatalogueProductDoesNotStandForTheEmptyProductType)
{
    const KyArticle withoutProduct = factory()->createFromArticleId(KyArticleId(4711));
    ASSERT_TRUE(withoutProduct.isValid());
    ASSERT_TRUE(withoutProduct.productType().isUnknown());
    EXPECT_TRUE(factory()->createFromArticleId(KyArticleId(4711)).sharesRecordWith(withoutProduct));

    const KyArticle noType = factory()->createFromProductType(KyProductType());
    EXPECT_FALSE(noType.isValid());
    EXPECT_TRUE(noType.isNullArticle());
    EXPECT_NE(factory()->createFromOrderTxtName(withoutProduct.orderTxtName()).articleId(), KyArticleId(4711));
}

TEST_F(KyArticleFactoryTest, MissingProductsGiveTheNullArticle)
{
    EXPECT_TRUE(factory()->createFromProductAbstract(nullptr).sharesRecordWith(KyArticle::null()));
    const KyArticle first = factory()->createFirstValidArticle();
    EXPECT_TRUE(first.isValid());
    EXPECT_TRUE(first.isOrderable());
}

TEST_F(KyArticleFactoryTest, ProjectElementRoutes)
{
    const RefusingChecker startScreen(StartScreenChecker, {KyProductType(QStringLiteral("FB22")), KyProductType()});
    const struct
    {
        const char *name;
        const char *xml;
        int expectedId;
        const char *expectedType;
    } cases[] = {
        {"art_id", R"(<project art_id="1005" productname="FB20"/>)", 1005, "KAL30"},
        {"art_id 0 falls back to id", R"(<project art_id="0" id="1008"/>)", 1008, "KD30"},
        {"neither id: productname", R"(<project productname="FB20"/>)", 1001, "FB20"},
        {"id unknown to the checkers: productname", R"(<project art_id="1003" productname="KAL31"/>)", 1006,
         "KAL31"},
        {"id without catalogue product: productname", R"(<project art_id="4711" productname="SC40"/>)", 1004,
         "SC40"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const KyArticle article = factory()->createFromXML(element(QString::fromUtf8(c.xml)));
        EXPECT_EQ(article.articleId(), KyArticleId(c.expectedId));
        EXPECT_EQ(article.productType(), KyProductType(QString::fromUtf8(c.expectedType)));
    }
}

// Creation from many threads while the caches are cleared again and again:
// every article handed out stays whole, and the caches end up consistent.
TEST_F(KyArticleFactoryTest, CreationAndClearingFromSeveralThreads)
{
    const QList<int> ids{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008};
    std::atomic<int> wrong{0};
    std::atomic<bool> creatorsDone{false};
    std::vector<std::thread> creators;
    for (int t = 0; t < 4; ++t) {
        creators.emplace_back([&, t] {
            for (int round = 0; round < 300; ++round) {
                const int id = ids.at((round + t) % ids.size());
                const KyArticle byId = KyArticle::createFromArticleId(KyArticleId(id));
                const KyArticle byType = KyArticle::createFromProductType(byId.productType());
                KyArticle copy = byType;
                copy.setSelectedVariants(KyArticleVariants(QStringLiteral("thread"), QString::number(t)));
                if (byId.articleId() != KyArticleId(id) || byType != byId || !copy.matches(copy)
                    || byType.selectedVariants().isValid())
                    ++wrong;
            }
        });
    }
    std::thread clearer([&] {
        while (!creatorsDone.load())
            QMetaObject::invokeMethod(factory(), "clearCaches", Qt::DirectConnection);
    });
    for (std::thread &creator : creators)
        creator.join();
    creatorsDone = true;
    clearer.join();

    EXPECT_EQ(wrong.load(), 0);
    for (int id : ids) {
        const KyArticle a = KyArticle::createFromArticleId(KyArticleId(id));
        EXPECT_TRUE(KyArticle::createFromProductType(a.productType()).sharesRecordWith(a)) << id;
    }
}

} // namespace
