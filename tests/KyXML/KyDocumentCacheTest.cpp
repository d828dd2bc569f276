#include "KyDocumentCache.h"
#include "KyDocumentCacheItem.h"

#include "KyTestSupport.h"

#include <QDomDocument>
#include <QHash>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// An item whose document is "<root name='...'/>" and which counts how often
// it was produced. The counter is shared so that copies can be told apart
// from the original by their own counters.
class TestItem : public KyDocumentCacheItem
{
public:
    explicit TestItem(const QString &name, std::function<void(QDomDocument &)> whileProducing = {})
        : m_name(name)
        , m_whileProducing(std::move(whileProducing))
    {
    }
    TestItem(const TestItem &other)
        : KyDocumentCacheItem(other)
        , m_name(other.m_name)
    {
    }
    TestItem &operator=(const TestItem &other)
    {
        KyDocumentCacheItem::operator=(other);
        m_name = other.m_name;
        return *this;
    }
    ~TestItem() = default;

    QDomDocument document() const override
    {
        m_produced->fetch_add(1);
        QDomDocument result;
        QDomElement root = result.createElement(QStringLiteral("root"));
        root.setAttribute(QStringLiteral("name"), m_name);
        result.appendChild(root);
        if (m_whileProducing)
            m_whileProducing(result);
        return result;
    }
    QString uniqueName() const override { return m_name; }

    int produced() const { return m_produced->load(); }

protected:
    quint32 calcHashValue() const override { return qHash(m_name) | 1u; }

private:
    QString m_name;
    std::function<void(QDomDocument &)> m_whileProducing;
    std::shared_ptr<std::atomic<int>> m_produced = std::make_shared<std::atomic<int>>(0);
};

QString nameIn(const QDomDocument &document)
{
    return document.documentElement().attribute(QStringLiteral("name"));
}

// Runs the work on its own thread and tells whether it finished in time. A
// thread that hangs in a deadlock is left behind, so the test fails instead
// of hanging.
bool finishesWithin(std::function<void()> work, std::chrono::milliseconds timeout = 10s)
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread thread([work = std::move(work), done] {
        work();
        done->set_value();
    });
    if (finished.wait_for(timeout) == std::future_status::ready) {
        thread.join();
        return true;
    }
    thread.detach();
    return false;
}

class KyDocumentCacheTest : public testing::Test
{
protected:
    void SetUp() override { cache->clearCache(); }
    void TearDown() override { cache->clearCache(); }

    KyDocumentCache *cache = KyDocumentCache::instance();
};

TEST_F(KyDocumentCacheTest, HitProducesOnceAndHandsOutIndependentCopies)
{
    TestItem item(QStringLiteral("one"));
    QDomDocument first = cache->document(&item);
    QDomDocument second = cache->document(&item);
    EXPECT_EQ(item.produced(), 1);
    EXPECT_EQ(cache->currentCacheSize(), 1);
    EXPECT_FALSE(cache->isEmpty());

    first.documentElement().setAttribute(QStringLiteral("name"), QStringLiteral("changed"));
    first.documentElement().appendChild(first.createElement(QStringLiteral("added")));
    EXPECT_EQ(nameIn(second), QStringLiteral("one"));
    EXPECT_FALSE(second.documentElement().hasChildNodes());

    const QDomDocument third = cache->document(&item);
    EXPECT_EQ(nameIn(third), QStringLiteral("one"));
    EXPECT_FALSE(third.documentElement().hasChildNodes());
    EXPECT_EQ(item.produced(), 1);
}

TEST_F(KyDocumentCacheTest, EvictsTheLeastRecentlyUsedAndProducesItAgainOnReturn)
{
    ASSERT_EQ(cache->maximumCacheSize(), 100);
    std::vector<std::unique_ptr<TestItem>> items;
    for (int i = 0; i <= 100; ++i)
        items.push_back(std::make_unique<TestItem>(QString::number(i)));

    for (int i = 0; i < 100; ++i)
        cache->document(items[i].get());
    EXPECT_EQ(cache->currentCacheSize(), 100);

    // Touching item 0 leaves item 1 as the least recently used.
    cache->document(items[0].get());
    cache->document(items[100].get());
    EXPECT_EQ(cache->currentCacheSize(), 100);

    cache->document(items[0].get());
    EXPECT_EQ(items[0]->produced(), 1);
    EXPECT_EQ(items[2]->produced(), 1);
    EXPECT_EQ(nameIn(cache->document(items[1].get())), QStringLiteral("1"));
    EXPECT_EQ(items[1]->produced(), 2);
    // Bringing item 1 back pushed out item 2, now the oldest.
    cache->document(items[2].get());
    EXPECT_EQ(items[2]->produced(), 2);
    EXPECT_EQ(cache->currentCacheSize(), 100);
}

TEST_F(KyDocumentCacheTest, ClearEmptiesAndTheNextRequestProducesAgain)
{
    TestItem item(QStringLiteral("cleared"));
    cache->document(&item);
    cache->clearCache();
    EXPECT_TRUE(cache->isEmpty());
    EXPECT_EQ(cache->currentCacheSize(), 0);
    EXPECT_EQ(nameIn(cache->document(&item)), QStringLiteral("cleared"));
    EXPECT_EQ(item.produced(), 2);
}

TEST_F(KyDocumentCacheTest, EqualItemsAreCachedSeparately)
{
    TestItem first(QStringLiteral("same"));
    TestItem second(QStringLiteral("same"));
    ASSERT_TRUE(first == second);
    cache->document(&first);
    cache->document(&second);
    EXPECT_EQ(first.produced(), 1);
    EXPECT_EQ(second.produced(), 1);
    EXPECT_EQ(cache->currentCacheSize(), 2);
}

TEST_F(KyDocumentCacheTest, NullItemGivesEmptyDocumentAndWarning)
{
    KyTest::MessageCapture messages;
    EXPECT_TRUE(cache->document(nullptr).isNull());
    EXPECT_EQ(messages.warnings(), QStringList{QStringLiteral("has theSVG==nullptr")});
    EXPECT_TRUE(cache->isEmpty());
}

TEST_F(KyDocumentCacheTest, NullDocumentIsCachedLikeAnyOther)
{
    struct NullItem : TestItem
    {
        NullItem()
            : TestItem(QStringLiteral("null"))
        {
        }
        QDomDocument document() const override
        {
            TestItem::document();
            return QDomDocument();
        }
    } item;
    EXPECT_TRUE(cache->document(&item).documentElement().isNull());
    EXPECT_TRUE(cache->document(&item).documentElement().isNull());
    EXPECT_EQ(item.produced(), 1);
    EXPECT_EQ(cache->currentCacheSize(), 1);
}

TEST_F(KyDocumentCacheTest, ItemBuiltWhereADestroyedOneLivedGetsItsOwnDocument)
{
    alignas(TestItem) unsigned char storage[sizeof(TestItem)];

    TestItem *old = new (storage) TestItem(QStringLiteral("old"));
    EXPECT_EQ(nameIn(cache->document(old)), QStringLiteral("old"));
    old->~TestItem();
    // The destroyed item took its entry with it.
    EXPECT_TRUE(cache->isEmpty());

    TestItem *replacement = new (storage) TestItem(QStringLiteral("new"));
    ASSERT_EQ(static_cast<void *>(replacement), static_cast<void *>(old));
    EXPECT_EQ(nameIn(cache->document(replacement)), QStringLiteral("new"));
    EXPECT_EQ(replacement->produced(), 1);
    replacement->~TestItem();
    EXPECT_TRUE(cache->isEmpty());
}

TEST_F(KyDocumentCacheTest, CopiedOrAssignedItemNeverGetsAStaleDocument)
{
    TestItem original(QStringLiteral("original"));
    TestItem other(QStringLiteral("other"));
    cache->document(&original);
    cache->document(&other);

    const TestItem copy(original);
    EXPECT_EQ(nameIn(cache->document(&copy)), QStringLiteral("original"));
    EXPECT_EQ(copy.produced(), 1);

    // Assignment changes what the item stands for: its old entry goes.
    original = other;
    EXPECT_EQ(nameIn(cache->document(&original)), QStringLiteral("other"));
    EXPECT_EQ(cache->currentCacheSize(), 3);
}

TEST_F(KyDocumentCacheTest, ItemMayAskForOtherItemsWhileProducingItsDocument)
{
    TestItem inner(QStringLiteral("inner"));
    TestItem outer(QStringLiteral("outer"), [&](QDomDocument &document) {
        const QDomDocument innerDocument = KyDocumentCache::instance()->document(&inner);
        document.documentElement().appendChild(document.importNode(innerDocument.documentElement(), true));
    });

    QDomDocument result;
    ASSERT_TRUE(finishesWithin([&] { result = cache->document(&outer); })) << "asking the cache from inside an item deadlocked";
    EXPECT_EQ(nameIn(result), QStringLiteral("outer"));
    EXPECT_EQ(result.documentElement().firstChildElement().attribute(QStringLiteral("name")), QStringLiteral("inner"));
    EXPECT_EQ(cache->currentCacheSize(), 2);

    cache->document(&inner);
    cache->document(&outer);
    EXPECT_EQ(inner.produced(), 1);
    EXPECT_EQ(outer.produced(), 1);
}

TEST_F(KyDocumentCacheTest, SlowProductionDoesNotBlockOtherReaders)
{
    TestItem cached(QStringLiteral("cached"));
    cache->document(&cached);

    std::promise<void> started;
    std::promise<void> otherReaderServed;
    std::shared_future<void> served = otherReaderServed.get_future().share();
    std::atomic<bool> servedWhileProducing{false};
    TestItem slow(QStringLiteral("slow"), [&](QDomDocument &) {
        started.set_value();
        servedWhileProducing = served.wait_for(10s) == std::future_status::ready;
    });

    std::thread producer([&] { cache->document(&slow); });
    started.get_future().wait();
    const bool readerFinished = finishesWithin([&] {
        EXPECT_EQ(nameIn(cache->document(&cached)), QStringLiteral("cached"));
        otherReaderServed.set_value();
    }, 15s);
    producer.join();
    EXPECT_TRUE(readerFinished);
    EXPECT_TRUE(servedWhileProducing) << "a hit waited for another item's production";
}

TEST_F(KyDocumentCacheTest, ConcurrentMissesOfOneItemProduceItOnce)
{
    TestItem slow(QStringLiteral("contended"), [](QDomDocument &) { std::this_thread::sleep_for(50ms); });
    const int threadCount = 8;
    std::vector<QString> names(threadCount);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&, i] {
            ++ready;
            while (ready.load() < threadCount)
                std::this_thread::yield();
            names[i] = nameIn(cache->document(&slow));
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(slow.produced(), 1);
    for (const QString &name : names)
        EXPECT_EQ(name, QStringLiteral("contended"));
}

TEST_F(KyDocumentCacheTest, ItemAskingForItselfGetsAnEmptyDocumentInsteadOfHanging)
{
    KyTest::MessageCapture messages;
    TestItem *selfPointer = nullptr;
    QDomDocument nested;
    TestItem recursive(QStringLiteral("recursive"), [&](QDomDocument &) { nested = KyDocumentCache::instance()->document(selfPointer); });
    selfPointer = &recursive;

    QDomDocument result;
    ASSERT_TRUE(finishesWithin([&] { result = cache->document(&recursive); }));
    EXPECT_TRUE(nested.isNull());
    EXPECT_EQ(nameIn(result), QStringLiteral("recursive"));
    EXPECT_EQ(messages.warnings().size(), 1);
}


// Items in a ring, each needing the next one's document, each asked for by a
// thread of its own at the same moment. Whatever the interleaving, the ring
// is broken at exactly one place, with one warning, and every thread goes on.
struct RingCase
{
    const char *name;
    int items;
    // Every production waits until all have started, so that each thread
    // holds its own item before it asks for the next: the ring then closes
    // across threads every time. Otherwise the threads race freely.
    bool allStartFirst;
};

void PrintTo(const RingCase &row, std::ostream *out)
{
    *out << row.name;
}

const RingCase kRingCases[] = {
    {"twoItemsStartedTogether", 2, true},
    {"twoItemsRacing", 2, false},
    {"threeItemsStartedTogether", 3, true},
    {"fiveItemsRacing", 5, false},
};

class KyDocumentCacheRing : public KyDocumentCacheTest, public testing::WithParamInterface<RingCase>
{
};

TEST_P(KyDocumentCacheRing, ThreadsNeedingEachOthersDocumentsAllFinish)
{
    const RingCase row = GetParam();
    const int rounds = 200;
    // Shared with the work, which a deadlock leaves behind after the test.
    struct Progress
    {
        std::atomic<int> round{0};
        std::string failure;
    };
    const auto progress = std::make_shared<Progress>();

    const bool finished = finishesWithin([row, progress, cache = cache] {
        std::string &failure = progress->failure;
        for (; progress->round < rounds && failure.empty(); ++progress->round) {
            cache->clearCache();
            std::atomic<int> started{0};
            std::vector<std::unique_ptr<TestItem>> ring;
            for (int i = 0; i < row.items; ++i) {
                ring.push_back(std::make_unique<TestItem>(QString::number(i), [&, i](QDomDocument &document) {
                    ++started;
                    if (row.allStartFirst) {
                        // Bounded: a thread that never starts must not hang
                        // the others here rather than in the cache.
                        const auto deadline = std::chrono::steady_clock::now() + 2s;
                        while (started.load() < row.items && std::chrono::steady_clock::now() < deadline)
                            std::this_thread::yield();
                    }
                    const QDomDocument next =
                        KyDocumentCache::instance()->document(ring[(i + 1) % ring.size()].get());
                    if (!next.isNull())
                        document.documentElement().appendChild(document.importNode(next.documentElement(), true));
                }));
            }

            KyTest::MessageCapture messages;
            std::vector<QDomDocument> results(row.items);
            std::atomic<int> ready{0};
            std::vector<std::thread> threads;
            for (int i = 0; i < row.items; ++i) {
                threads.emplace_back([&, i] {
                    ++ready;
                    while (ready.load() < row.items)
                        std::this_thread::yield();
                    results[i] = cache->document(ring[i].get());
                });
            }
            for (std::thread &thread : threads)
                thread.join();

            // Each item is produced once, its document holding the next
            // item's, except at the one place where the ring was broken.
            int broken = 0;
            for (int i = 0; i < row.items; ++i) {
                const QDomElement next = results[i].documentElement().firstChildElement();
                if (nameIn(results[i]) != QString::number(i) || ring[i]->produced() != 1)
                    failure = "item " + std::to_string(i) + " was produced wrongly";
                else if (next.isNull())
                    ++broken;
                else if (next.attribute(QStringLiteral("name")) != QString::number((i + 1) % row.items))
                    failure = "item " + std::to_string(i) + " holds the wrong document";
            }
            if (broken != 1)
                failure = "the ring was broken at " + std::to_string(broken) + " places";
            else if (messages.warnings().size() != 1)
                failure = std::to_string(messages.warnings().size()) + " warnings";
        }
    }, 60s);

    ASSERT_TRUE(finished) << "deadlock in round " << progress->round;
    EXPECT_EQ(progress->failure, "") << "in round " << progress->round - 1;
    EXPECT_EQ(progress->round, rounds);
}

INSTANTIATE_TEST_SUITE_P(Rings, KyDocumentCacheRing, testing::ValuesIn(kRingCases),
                         [](const testing::TestParamInfo<RingCase> &info) { return info.param.name; });

} // namespace
