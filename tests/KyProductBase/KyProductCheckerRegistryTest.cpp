#include "KyArticleVariants.h"
#include "KyProductChecker.h"
#include "KyProductCheckerRegistry.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

// A checker of one kind that writes its name into a shared log whenever it
// is asked, and accepts what its predicates accept.
class RecordingChecker : public KyProductChecker
{
public:
    RecordingChecker(QString name, KyProductCheckerType kind, QStringList *log)
        : m_name(std::move(name)), m_kind(kind), m_log(log)
    {
    }

    std::function<bool(const KyProductType &)> accepts = [](const KyProductType &) { return true; };
    std::function<bool(const KyArticleVariants &)> acceptsBox = [](const KyArticleVariants &) { return true; };

    bool isValid(const KyProductType &productType) const override
    {
        record(m_name);
        return accepts(productType);
    }
    KyProductCheckerType type() const override { return m_kind; }
    bool isValidBoxStyle(const KyProductType &, const KyArticleVariants &boxStyle) const override
    {
        record(m_name + QStringLiteral(":box"));
        return acceptsBox(boxStyle);
    }

private:
    void record(const QString &entry) const
    {
        QMutexLocker locker(&m_logMutex);
        *m_log << entry;
    }

    QString m_name;
    KyProductCheckerType m_kind;
    QStringList *m_log;
    mutable QMutex m_logMutex;
};

const auto refuse = [](const KyProductType &) { return false; };

// The registry lives for the whole process; every test leaves it as it
// found it.
class KyProductCheckerRegistryTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (const auto &checker : m_checkers)
            registry()->unregisterChecker(checker.get());
    }

    static KyProductCheckerRegistry *registry() { return KyProductCheckerRegistry::instance(); }

    RecordingChecker *add(const QString &name, KyProductCheckerType kind)
    {
        m_checkers.push_back(std::make_unique<RecordingChecker>(name, kind, &log));
        registry()->registerChecker(m_checkers.back().get());
        return m_checkers.back().get();
    }

    QStringList takeLog()
    {
        const QStringList entries = log;
        log.clear();
        return entries;
    }

    QStringList log;

private:
    std::vector<std::unique_ptr<RecordingChecker>> m_checkers;
};

const KyProductType poster(QStringLiteral("POSTER30"));

} // namespace

TEST_F(KyProductCheckerRegistryTest, WithoutCheckersOrWithAnEmptyMaskEverythingIsOffered)
{
    EXPECT_TRUE(registry()->isValid(poster, KyProductCheckerTypes(QFlag(7))));
    EXPECT_TRUE(registry()->isValidBoxStyle(poster, KyArticleVariants(), DownloadPortalChecker));

    add(QStringLiteral("types"), ProductTypeChecker)->accepts = refuse;
    EXPECT_TRUE(registry()->isValid(poster, KyProductCheckerTypes()));
    EXPECT_TRUE(takeLog().isEmpty());
    EXPECT_FALSE(registry()->isValid(poster, ProductTypeChecker));
}

TEST_F(KyProductCheckerRegistryTest, AsksOnlyCheckersOfTheMaskUntilTheFirstRefusal)
{
    add(QStringLiteral("types"), ProductTypeChecker);
    add(QStringLiteral("portal"), DownloadPortalChecker)->accepts = refuse;
    add(QStringLiteral("variants"), ArticleVariantChecker)->accepts = refuse;
    add(QStringLiteral("start"), StartScreenChecker);

    struct Case {
        const char *name;
        KyProductCheckerTypes mask;
        bool offered;
        QStringList asked;
    };
    const Case cases[] = {
        {"usual mask", KyProductCheckerTypes(QFlag(7)), true, {"types", "start"}},
        {"refusal ends the loop", ProductTypeChecker | DownloadPortalChecker | ArticleVariantChecker, false,
         {"types", "portal"}},
        {"portal skipped", ProductTypeChecker | ArticleVariantChecker, false, {"types", "variants"}},
        {"only the unused bit", KyProductCheckerTypes(QFlag(1)), true, {}},
        {"every bit", KyProductCheckerTypes(QFlag(-1)), false, {"types", "portal"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        registry()->clearCaches();
        EXPECT_EQ(registry()->isValid(poster, c.mask), c.offered);
        EXPECT_EQ(takeLog(), c.asked);
    }
}

TEST_F(KyProductCheckerRegistryTest, AnswersAreCachedPerProductTypeAndMask)
{
    RecordingChecker *types = add(QStringLiteral("types"), ProductTypeChecker);
    types->accepts = [](const KyProductType &type) { return type.toString().startsWith(QLatin1Char('P')); };
    const KyProductType card(QStringLiteral("CARD1"));

    EXPECT_TRUE(registry()->isValid(poster, ProductTypeChecker));
    EXPECT_FALSE(registry()->isValid(card, ProductTypeChecker));
    EXPECT_EQ(takeLog().size(), 2);

    EXPECT_TRUE(registry()->isValid(poster, ProductTypeChecker));
    EXPECT_FALSE(registry()->isValid(card, ProductTypeChecker));
    EXPECT_TRUE(takeLog().isEmpty()) << "a repeated question is answered from the cache";

    EXPECT_TRUE(registry()->isValid(poster, ProductTypeChecker | StartScreenChecker));
    EXPECT_EQ(takeLog().size(), 1) << "another mask is another question";

    // The cache holds the old answer until it is cleared.
    types->accepts = refuse;
    EXPECT_TRUE(registry()->isValid(poster, ProductTypeChecker));
    registry()->clearCaches();
    EXPECT_FALSE(registry()->isValid(poster, ProductTypeChecker));
    EXPECT_EQ(takeLog().size(), 1);

    // Registering a checker clears the cache too.
    types->accepts = [](const KyProductType &) { return true; };
    add(QStringLiteral("start"), StartScreenChecker);
    EXPECT_TRUE(registry()->isValid(poster, ProductTypeChecker));
    EXPECT_EQ(takeLog(), QStringList({"types"}));
}

TEST_F(KyProductCheckerRegistryTest, ACheckerRegisteredTwiceIsAskedTwiceAndRemovedAtOnce)
{
    RecordingChecker *portal = add(QStringLiteral("portal"), DownloadPortalChecker);
    registry()->registerChecker(portal);

    EXPECT_TRUE(registry()->isValid(poster, DownloadPortalChecker));
    EXPECT_EQ(takeLog(), QStringList({"portal", "portal"}));

    portal->accepts = refuse;
    registry()->unregisterChecker(portal);
    EXPECT_TRUE(registry()->isValid(poster, DownloadPortalChecker)) << "both entries are gone";
    EXPECT_TRUE(takeLog().isEmpty());
}

TEST_F(KyProductCheckerRegistryTest, BoxStylesAreAskedAnewEveryTime)
{
    const KyArticleVariants red(KyArticleVariants::pictureBoxKeyName(), QStringLiteral("red"));
    const KyArticleVariants blue(KyArticleVariants::pictureBoxKeyName(), QStringLiteral("blue"));
    add(QStringLiteral("types"), ProductTypeChecker);
    add(QStringLiteral("portal"), DownloadPortalChecker)->acceptsBox = [red](const KyArticleVariants &style) {
        return style == red;
    };

    EXPECT_TRUE(registry()->isValidBoxStyle(poster, red, DownloadPortalChecker));
    EXPECT_TRUE(registry()->isValidBoxStyle(poster, red, DownloadPortalChecker));
    EXPECT_FALSE(registry()->isValidBoxStyle(poster, blue, KyProductCheckerTypes(QFlag(0xff))));
    EXPECT_EQ(takeLog(), QStringList({"portal:box", "portal:box", "types:box", "portal:box"}));
}

TEST_F(KyProductCheckerRegistryTest, ACheckerMayAskTheRegistryFromItsOwnCheck)
{
    add(QStringLiteral("types"), ProductTypeChecker)->accepts = [](const KyProductType &type) {
        return type.toString() != QLatin1String("WITHDRAWN");
    };
    // The variant checker offers a product only when its product type is offered.
    add(QStringLiteral("variants"), ArticleVariantChecker)->accepts = [](const KyProductType &type) {
        return KyProductCheckerRegistry::instance()->isValid(type, ProductTypeChecker);
    };

    EXPECT_TRUE(registry()->isValid(poster, ArticleVariantChecker));
    EXPECT_FALSE(registry()->isValid(KyProductType(QStringLiteral("WITHDRAWN")), ArticleVariantChecker));
    EXPECT_EQ(takeLog(), QStringList({"variants", "types", "variants", "types"}));
}

TEST_F(KyProductCheckerRegistryTest, ConcurrentQueriesGetConsistentAnswers)
{
    std::atomic<int> asked{0};
    add(QStringLiteral("types"), ProductTypeChecker)->accepts = [&asked](const KyProductType &type) {
        ++asked;
        return type.toString().endsWith(QLatin1Char('0'));
    };

    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&wrong] {
            for (int i = 0; i < 100; ++i) {
                const KyProductType type(QStringLiteral("T%1").arg(i));
                const bool offered = KyProductCheckerRegistry::instance()->isValid(type, ProductTypeChecker);
                if (offered != (i % 10 == 0))
                    ++wrong;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(asked.load(), 100) << "each product type is checked once, then served from the cache";
}
