#include "KyFoto.h"
#include "KyFotoChangeDispatcher.h"
#include "KyFotoChangeListener.h"
#include "KyFotoEvent.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoRelationshipNature.h"
#include "KyTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>
#include <atomic>
#include <thread>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Photos of their own per test, so that registrations left by one test
// never reach another through the process-wide dispatcher.
KyFoto eventFoto(const QString &test, int n)
{
    return KyFoto(QFileInfo(QStringLiteral("/events/%1/photo%2.jpg").arg(test).arg(n)));
}

KyFotoChangeDispatcher *dispatcher()
{
    return KyFotoChangeDispatcher::instance();
}

TEST(KyFotoChangeDispatcher, StoresEachPairOnceAndCountsRegistrations)
{
    const KyFoto a = eventFoto(QStringLiteral("pairs"), 1);
    const KyFoto b = eventFoto(QStringLiteral("pairs"), 2);
    KyFotoChangeListener listener;
    listener.add(a);
    listener.add(a);
    EXPECT_EQ(dispatcher()->countListeners(a), 1);
    EXPECT_EQ(dispatcher()->registrationCount(&listener), 1);

    listener.remove(b);
    EXPECT_EQ(dispatcher()->registrationCount(&listener), 1);
    EXPECT_TRUE(dispatcher()->isAnybodyWaitingFor(a));

    listener.remove(a);
    EXPECT_EQ(dispatcher()->registrationCount(&listener), 0);
    EXPECT_FALSE(dispatcher()->isAnybodyWaitingFor(a));

    listener.add({a, KyFoto(), b, KyFoto(QFileInfo(QString()))});
    EXPECT_EQ(dispatcher()->registrationCount(&listener), 2);
    EXPECT_FALSE(dispatcher()->isAnybodyWaitingFor(KyFoto()));
    listener.remove(QList<KyFoto>{a, b});
    EXPECT_EQ(dispatcher()->registrationCount(&listener), 0);
}

TEST(KyFotoChangeDispatcher, SetReplacesEverythingAndDestructionUnregisters)
{
    QList<KyFoto> ten;
    for (int i = 0; i < 10; ++i)
        ten.append(eventFoto(QStringLiteral("set"), i));
    const KyFoto kept = eventFoto(QStringLiteral("set"), 99);
    {
        KyFotoChangeListener listener;
        listener.add(ten);
        EXPECT_EQ(dispatcher()->registrationCount(&listener), 10);
        listener.set(kept);
        EXPECT_EQ(dispatcher()->registrationCount(&listener), 1);
        for (const KyFoto &foto : ten)
            EXPECT_FALSE(dispatcher()->isAnybodyWaitingFor(foto));
        EXPECT_EQ(dispatcher()->countListeners(kept), 1);

        listener.set(ten.mid(0, 3));
        EXPECT_EQ(dispatcher()->registrationCount(&listener), 3);
        EXPECT_FALSE(dispatcher()->isAnybodyWaitingFor(kept));
        listener.set(KyFoto());
        EXPECT_EQ(dispatcher()->registrationCount(&listener), 0);
        listener.add(kept);
    }
    EXPECT_EQ(dispatcher()->countListeners(kept), 0);

    KyFotoChangeListener first;
    KyFotoChangeListener second;
    EXPECT_NE(first.id(), second.id());
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(first == first);
}

TEST(KyFotoChangeDispatcher, DeliversEachKindToEveryListenerNewestFirst)
{
    const KyFoto foto = eventFoto(QStringLiteral("deliver"), 1);
    const KyFoto silent = eventFoto(QStringLiteral("deliver"), 2);
    KyFotoChangeListener older(foto);
    KyFotoChangeListener newer(foto);
    QStringList heard;
    for (KyFotoChangeListener *listener : {&older, &newer}) {
        const QString name = listener == &older ? QStringLiteral("older") : QStringLiteral("newer");
        QObject::connect(listener, &KyFotoChangeListener::noticeNewAvailableBitmap,
                         [&heard, name](const KyFoto &f, const QSize &s) {
                             heard << QStringLiteral("%1 bitmap %2 %3x%4")
                                          .arg(name, f.filenameHint())
                                          .arg(s.width())
                                          .arg(s.height());
                         });
        QObject::connect(listener, &KyFotoChangeListener::metaDataAvailable, [&heard, name](const KyFoto &f) {
            heard << QStringLiteral("%1 metadata %2").arg(name, f.filenameHint());
        });
        QObject::connect(listener, &KyFotoChangeListener::usageChanged, [&heard, name](const KyFoto &f, bool used) {
            heard << QStringLiteral("%1 usage %2 %3").arg(name, f.filenameHint()).arg(used);
        });
    }

    dispatcher()->dispatchNewAvailableBitmap(foto, QSize(160, 120));
    dispatcher()->dispatchMetadataAvailable(foto);
    dispatcher()->dispatchFotoUsageChanged(foto, true);
    dispatcher()->dispatchMetadataAvailable(silent);
    EXPECT_EQ(heard, (QStringList{"newer bitmap photo1 160x120", "older bitmap photo1 160x120",
                                  "newer metadata photo1", "older metadata photo1", "newer usage photo1 1",
                                  "older usage photo1 1"}));

    heard.clear();
    KyTest::MessageCapture messages;
    older.handleKyFotoEvent(KyFotoEvent(42, foto));
    EXPECT_TRUE(heard.isEmpty());
    ASSERT_EQ(messages.warnings().size(), 1);
    EXPECT_TRUE(messages.warnings().first().contains(QStringLiteral("unbekanntes Event")));
}

TEST(KyFotoChangeDispatcher, UsageOfACopyReachesItsSource)
{
    const KyFoto original = eventFoto(QStringLiteral("usage"), 1);
    const KyFoto copy = eventFoto(QStringLiteral("usage"), 2);
    const KyFoto frameOfCopy = eventFoto(QStringLiteral("usage"), 3);
    auto *relationships = KyFotoParentChildRelationshipRegistry::instance();
    ASSERT_TRUE(relationships->addRelationship(original, copy, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY)));
    ASSERT_TRUE(relationships->addRelationship(copy, frameOfCopy, KyFotoRelationshipNature(RELATIONSHIP_IS_FRAME_OF)));
    // A link that would close a cycle is refused.
    EXPECT_FALSE(relationships->addRelationship(frameOfCopy, original, KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY)));

    KyFotoChangeListener ofOriginal(original);
    KyFotoChangeListener ofCopy(copy);
    QList<QPair<KyFoto, bool>> originalHeard;
    int copyHeard = 0;
    QObject::connect(&ofOriginal, &KyFotoChangeListener::usageChanged,
                     [&](const KyFoto &f, bool used) { originalHeard.append(qMakePair(f, used)); });
    QObject::connect(&ofCopy, &KyFotoChangeListener::usageChanged, [&](const KyFoto &, bool) { ++copyHeard; });

    dispatcher()->dispatchFotoUsageChanged(frameOfCopy, true);
    dispatcher()->dispatchFotoUsageChanged(copy, false);
    EXPECT_EQ(copyHeard, 0);
    ASSERT_EQ(originalHeard.size(), 2);
    EXPECT_EQ(originalHeard.at(0), qMakePair(original, true));
    EXPECT_EQ(originalHeard.at(1), qMakePair(original, false));
}

TEST(KyFotoChangeDispatcher, QueuedReceiversHearWorkerDeliveriesInTheirThread)
{
    qRegisterMetaType<KyFoto>("KyFoto");
    const KyFoto foto = eventFoto(QStringLiteral("queued"), 1);
    KyFotoChangeListener listener(foto);
    QObject receiver;
    QSize heardSize;
    QThread *heardIn = nullptr;
    QObject::connect(
        &listener, &KyFotoChangeListener::noticeNewAvailableBitmap, &receiver,
        [&](const KyFoto &f, const QSize &s) {
            if (f == foto)
                heardSize = s;
            heardIn = QThread::currentThread();
        },
        Qt::QueuedConnection);

    std::thread worker([foto] { KyFotoChangeDispatcher::instance()->dispatchNewAvailableBitmap(foto, QSize(500, 375)); });
    worker.join();
    EXPECT_TRUE(KyTest::waitUntil([&] { return heardSize.isValid(); }));
    EXPECT_EQ(heardSize, QSize(500, 375));
    EXPECT_EQ(heardIn, QCoreApplication::instance()->thread());
}

TEST(KyFotoChangeDispatcher, ListenerDestroyedBeforeItsTurnIsSkipped)
{
    const KyFoto foto = eventFoto(QStringLiteral("skip"), 1);
    auto *later = new KyFotoChangeListener(foto);
    KyFotoChangeListener first(foto);
    int laterHeard = 0;
    QObject::connect(later, &KyFotoChangeListener::metaDataAvailable, [&](const KyFoto &) { ++laterHeard; });
    // Delivered first (registered last), it destroys the other listener
    // that the running delivery has already copied.
    QObject::connect(&first, &KyFotoChangeListener::metaDataAvailable, [&](const KyFoto &) {
        delete later;
        later = nullptr;
    });
    dispatcher()->dispatchMetadataAvailable(foto);
    EXPECT_EQ(later, nullptr);
    EXPECT_EQ(laterHeard, 0);
    EXPECT_EQ(dispatcher()->countListeners(foto), 1);
}

TEST(KyFotoChangeDispatcher, DestructionWaitsForADeliveryInAnotherThread)
{
    const KyFoto foto = eventFoto(QStringLiteral("wait"), 1);
    auto *listener = new KyFotoChangeListener(foto);
    QSemaphore entered;
    QSemaphore proceed;
    std::atomic<bool> deleted{false};
    std::atomic<bool> deletedWhileDelivering{true};
    QObject::connect(
        listener, &KyFotoChangeListener::metaDataAvailable, listener,
        [&](const KyFoto &) {
            entered.release(2);
            proceed.acquire();
        },
        Qt::DirectConnection);

    std::thread sender([foto] { KyFotoChangeDispatcher::instance()->dispatchMetadataAvailable(foto); });
    std::thread releaser([&] {
        entered.acquire();
        QThread::msleep(150);
        deletedWhileDelivering = deleted.load();
        proceed.release();
    });
    entered.acquire();
    delete listener;
    deleted = true;
    sender.join();
    releaser.join();
    EXPECT_FALSE(deletedWhileDelivering.load());
    EXPECT_FALSE(dispatcher()->isAnybodyWaitingFor(foto));
}

// Listeners made, registered and destroyed on several threads while others
// keep delivering to the same photos; bounded by a time budget.
TEST(KyFotoChangeDispatcherStress, ListenersComeAndGoDuringDeliveries)
{
    QList<KyFoto> fotos;
    for (int i = 0; i < 4; ++i)
        fotos.append(eventFoto(QStringLiteral("stress"), i));
    std::atomic<bool> stop{false};
    std::atomic<long> heard{0};
    std::atomic<long> deliveries{0};
    std::atomic<long> lifetimes{0};

    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([&, t] {
            int n = t;
            while (!stop.load()) {
                const KyFoto &foto = fotos.at(n++ % fotos.size());
                if (n % 3 == 0)
                    KyFotoChangeDispatcher::instance()->dispatchNewAvailableBitmap(foto, QSize(n % 500, 1));
                else
                    KyFotoChangeDispatcher::instance()->dispatchMetadataAvailable(foto);
                ++deliveries;
            }
        });
    }
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([&, t] {
            int n = t;
            while (!stop.load()) {
                // Connected before registering: the registration is what
                // hands the listener to the delivering threads.
                auto *listener = new KyFotoChangeListener;
                QObject::connect(listener, &KyFotoChangeListener::metaDataAvailable,
                                 [&heard](const KyFoto &f) { heard += f.isValid() ? 1 : 0; });
                QObject::connect(listener, &KyFotoChangeListener::noticeNewAvailableBitmap,
                                 [&heard](const KyFoto &, const QSize &) { ++heard; });
                listener->add(fotos.at(n++ % fotos.size()));
                listener->add(fotos.at(n % fotos.size()));
                if (n % 2 == 0)
                    QThread::yieldCurrentThread();
                if (n % 5 == 0)
                    listener->set(fotos);
                delete listener;
                ++lifetimes;
            }
        });
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1500 && (lifetimes.load() < 20000 || deliveries.load() < 20000))
        QThread::msleep(20);
    stop = true;
    for (std::thread &thread : threads)
        thread.join();

    EXPECT_GT(lifetimes.load(), 0);
    EXPECT_GT(deliveries.load(), 0);
    EXPECT_GT(heard.load(), 0);
    for (const KyFoto &foto : fotos)
        EXPECT_EQ(dispatcher()->countListeners(foto), 0);
}

} // namespace
