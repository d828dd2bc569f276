#include "KyFoto.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoRelationshipNature.h"
#include "KyFotoStatus.h"
#include "KyFotoStatusRegistry.h"
#include "KyTestSupport.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <future>

#include <gtest/gtest.h>

namespace {

KyFoto statusFoto(const QString &name)
{
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    return KyFoto(QFileInfo(QStringLiteral("/status/%1/%2/%3.jpg")
                                .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()), name)));
}

KyFotoStatusRegistry *statuses()
{
    return KyFotoStatusRegistry::instance();
}

// Puts the registry's waiting limit back after a test that changed it.
class WaitLimit
{
public:
    explicit WaitLimit(int msecs)
        : m_previous(statuses()->waitTimeout())
    {
        statuses()->setWaitTimeout(msecs);
    }
    ~WaitLimit() { statuses()->setWaitTimeout(m_previous); }
    WaitLimit(const WaitLimit &) = delete;
    WaitLimit &operator=(const WaitLimit &) = delete;

private:
    const int m_previous;
};

TEST(KyFotoStatus, DefaultsAndBrokenBitmapData)
{
    KyFotoStatus status;
    EXPECT_TRUE(status.isManifestated());
    EXPECT_TRUE(status.isHealthy());
    EXPECT_TRUE(status.preferUseABK().isUndecided());
    EXPECT_TRUE(KyFotoStatus(MANIFESTATION_WAITING).isWaitingForManifestation());
    EXPECT_TRUE(KyFotoStatus(MANIFESTATION_WAITING).isHealthy());
    status.setBitmapDataBroken(true);
    EXPECT_EQ(status.fotoHealth(), FOTO_HEALTH_BROKEN);
    status.setBitmapDataBroken(false);
    EXPECT_TRUE(status.isHealthy());
}

TEST(KyFotoStatusRegistry, UnknownPhotosAreManifestedAndHealthyInvalidOnesNeverRecorded)
{
    const KyFoto fresh = statusFoto(QStringLiteral("fresh"));
    EXPECT_EQ(statuses()->manifestationStatus(fresh), MANIFESTATION_DONE);
    EXPECT_TRUE(statuses()->isManifestated(fresh));
    EXPECT_FALSE(statuses()->isWaitingForManifestation(fresh));
    EXPECT_FALSE(statuses()->isFotoUnhealthy(fresh));
    EXPECT_TRUE(statuses()->preferUseABK(fresh).isUndecided());

    const KyFoto invalid;
    statuses()->setManifestationStatus(invalid, MANIFESTATION_WAITING);
    statuses()->setFotoHealth(invalid, FOTO_HEALTH_HEALTHY);
    statuses()->setPreferUseABK(invalid, KyDecision(KyDecisionYes));
    EXPECT_EQ(statuses()->manifestationStatus(invalid), MANIFESTATION_NONE);
    EXPECT_FALSE(statuses()->isManifestated(invalid));
    EXPECT_FALSE(statuses()->isWaitingForManifestation(invalid));
    EXPECT_TRUE(statuses()->isFotoUnhealthy(invalid));
    EXPECT_TRUE(statuses()->preferUseABK(invalid).isUndecided());

    // Broken until forgotten.
    statuses()->setFotoHealth(fresh, FOTO_HEALTH_BROKEN);
    statuses()->setManifestationStatus(fresh, MANIFESTATION_FAILED);
    EXPECT_TRUE(statuses()->isFotoUnhealthy(fresh));
    statuses()->invalidate(fresh);
    EXPECT_FALSE(statuses()->isFotoUnhealthy(fresh));
    EXPECT_TRUE(statuses()->isManifestated(fresh));
}

TEST(KyFotoStatusRegistry, OneToOneCopiesShareTheirSourcesDecisionModifiedCopiesDoNot)
{
    const KyFoto original = statusFoto(QStringLiteral("original"));
    const KyFoto copy = statusFoto(QStringLiteral("copy"));
    const KyFoto copyOfCopy = statusFoto(QStringLiteral("copyOfCopy"));
    const KyFoto edited = statusFoto(QStringLiteral("edited"));
    auto *relationships = KyFotoParentChildRelationshipRegistry::instance();
    ASSERT_TRUE(relationships->addRelationship(original, copy, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY)));
    ASSERT_TRUE(relationships->addRelationship(copy, copyOfCopy, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY)));
    ASSERT_TRUE(relationships->addRelationship(copy, edited, KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY)));

    statuses()->setPreferUseABK(copyOfCopy, KyDecision(KyDecisionYes));
    EXPECT_TRUE(statuses()->preferUseABK(original).isYes());
    EXPECT_TRUE(statuses()->preferUseABK(copy).isYes());
    EXPECT_TRUE(statuses()->preferUseABK(edited).isUndecided());
    statuses()->setPreferUseABK(KyFotoList{original, edited}, KyDecision(KyDecisionNo));
    EXPECT_TRUE(statuses()->preferUseABK(copyOfCopy).isNo());
    EXPECT_TRUE(statuses()->preferUseABK(edited).isNo());
}

TEST(KyFotoStatusRegistry, CopiedStatusesGoTheirOwnWaysAfterwards)
{
    const KyFoto from = statusFoto(QStringLiteral("from"));
    const KyFoto to = statusFoto(QStringLiteral("to"));
    statuses()->setFotoHealth(from, FOTO_HEALTH_MISSING);
    statuses()->setPreferUseABK(from, KyDecision(KyDecisionYes));
    statuses()->setManifestationStatus(to, MANIFESTATION_FAILED);
    statuses()->copyStatus(from, to);
    EXPECT_EQ(statuses()->fotoHealth(to), FOTO_HEALTH_MISSING);
    EXPECT_TRUE(statuses()->preferUseABK(to).isYes());
    EXPECT_TRUE(statuses()->isManifestated(to));

    statuses()->setFotoHealth(to, FOTO_HEALTH_HEALTHY);
    statuses()->setPreferUseABK(from, KyDecision(KyDecisionNo));
    EXPECT_EQ(statuses()->fotoHealth(from), FOTO_HEALTH_MISSING);
    EXPECT_TRUE(statuses()->preferUseABK(to).isYes());
}

struct WaitRow
{
    const char *name;
    bool valid;
    KyFotoManifestationStatus initial;
    // -1: nobody finishes the photo.
    int producerDelayMs;
    KyFotoManifestationStatus producerSets;
    int limitMs;
    KyFotoManifestationStatus expected;
    bool timeoutLogged;
};

class WaitForManifestation : public ::testing::TestWithParam<WaitRow>
{
};

TEST_P(WaitForManifestation, EndsWithAFinalStatus)
{
    const WaitRow row = GetParam();
    const KyFoto foto = row.valid ? statusFoto(QStringLiteral("waited")) : KyFoto();
    statuses()->setManifestationStatus(foto, row.initial);
    const WaitLimit limit(row.limitMs);
    KyTest::MessageCapture log;

    std::future<void> producer;
    if (row.producerDelayMs >= 0) {
        producer = std::async(std::launch::async, [&] {
            QThread::msleep(ulong(row.producerDelayMs));
            statuses()->setManifestationStatus(foto, row.producerSets);
        });
    }
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(statuses()->waitForManifestation(foto), row.expected);
    const qint64 took = clock.elapsed();
    if (producer.valid())
        producer.wait();

    // A producer is noticed within one look after it finished, long before
    // the limit; without a producer the wait lasts until the limit.
    if (row.producerDelayMs >= 0)
        EXPECT_LT(took, row.producerDelayMs + 2000);
    if (row.initial != MANIFESTATION_WAITING)
        EXPECT_LT(took, 1000);
    if (row.timeoutLogged)
        EXPECT_GE(took, row.limitMs);
    EXPECT_EQ(statuses()->manifestationStatus(foto), row.expected);
    bool logged = false;
    for (const QString &warning : log.warnings())
        logged = logged || warning.contains(QLatin1String("timed out"));
    EXPECT_EQ(logged, row.timeoutLogged);
}

INSTANTIATE_TEST_SUITE_P(
    Registry, WaitForManifestation,
    ::testing::Values(
        WaitRow{"AlreadyManifested", true, MANIFESTATION_DONE, -1, MANIFESTATION_DONE, 60000, MANIFESTATION_DONE, false},
        WaitRow{"AlreadyFailed", true, MANIFESTATION_FAILED, -1, MANIFESTATION_DONE, 60000, MANIFESTATION_FAILED, false},
        WaitRow{"InvalidPhoto", false, MANIFESTATION_WAITING, -1, MANIFESTATION_DONE, 60000, MANIFESTATION_NONE, false},
        WaitRow{"ProducerSucceeds", true, MANIFESTATION_WAITING, 150, MANIFESTATION_DONE, 60000, MANIFESTATION_DONE, false},
        WaitRow{"ProducerFails", true, MANIFESTATION_WAITING, 150, MANIFESTATION_FAILED, 60000, MANIFESTATION_FAILED, false},
        WaitRow{"ProducerNeverEnds", true, MANIFESTATION_WAITING, -1, MANIFESTATION_DONE, 300, MANIFESTATION_FAILED, true}),
    [](const ::testing::TestParamInfo<WaitRow> &info) { return std::string(info.param.name); });

// With a global pool of one thread, the job that produces the photo can only
// run while the waiting job has handed its slot back.
TEST(KyFotoStatusRegistry, AWaitingPoolThreadLetsTheProducerRun)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->waitForDone();
    const int previousMaximum = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    const WaitLimit limit(10000);
    const KyFoto foto = statusFoto(QStringLiteral("pooled"));
    statuses()->setManifestationStatus(foto, MANIFESTATION_WAITING);

    std::promise<KyFotoManifestationStatus> waited;
    std::atomic<bool> waiting{false};
    pool->start([&] {
        waiting = true;
        waited.set_value(statuses()->waitForManifestation(foto));
    });
    ASSERT_TRUE(KyTest::waitUntil([&] { return waiting.load(); }));
    pool->start([&] { statuses()->setManifestationStatus(foto, MANIFESTATION_DONE); });
    std::future<KyFotoManifestationStatus> result = waited.get_future();
    const bool ended = result.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    EXPECT_TRUE(ended);
    if (ended)
        EXPECT_EQ(result.get(), MANIFESTATION_DONE);
    pool->waitForDone();
    pool->setMaxThreadCount(previousMaximum);
}

} // namespace
