#include "KyFoto.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoRelationshipNature.h"
#include "KyFotoStatusRegistry.h"

#include <QFileInfo>

#include <atomic>
#include <random>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Several threads add, query and remove links among a few photos and set,
// wait for and copy their statuses, all at once. Bounded by a fixed number
// of steps per thread; the waits by a short limit.
TEST(KyFotoRegistriesStress, LinksAndStatusesFromManyThreads)
{
    constexpr int kThreads = 6;
    constexpr int kSteps = 400;
    constexpr int kPhotos = 10;
    std::vector<KyFoto> fotos;
    for (int i = 0; i < kPhotos; ++i)
        fotos.emplace_back(QFileInfo(QStringLiteral("/stress/registries/%1.jpg").arg(i)));
    auto *relationships = KyFotoParentChildRelationshipRegistry::instance();
    auto *statuses = KyFotoStatusRegistry::instance();
    const int previousLimit = statuses->waitTimeout();
    statuses->setWaitTimeout(30);
    const auto containerK = reinterpret_cast<const KyFotoSafeContainer *>(0x10);
    const auto containerL = reinterpret_cast<const KyFotoSafeContainer *>(0x20);
    const KyFotoSafeContainer *const containers[] = {nullptr, containerK, containerL};
    const KyFotoRelationshipNatureEnum natures[] = {RELATIONSHIP_ONE_TO_ONE_COPY, RELATIONSHIP_MODIFIED_COPY,
                                                    RELATIONSHIP_IS_FRAME_OF};
    const KyFotoRelationshipNature any(RELATIONSHIP_ANY);

    std::atomic<int> stillWaiting{0};
    std::atomic<int> oversizedWalks{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            std::mt19937 random(1000u + unsigned(t));
            const auto pick = [&](int n) { return int(random() % unsigned(n)); };
            for (int step = 0; step < kSteps; ++step) {
                const KyFoto &a = fotos[size_t(pick(kPhotos))];
                const KyFoto &b = fotos[size_t(pick(kPhotos))];
                const KyFotoRelationshipNature nature(natures[pick(3)]);
                const KyFotoSafeContainer *container = containers[pick(3)];
                switch (pick(12)) {
                case 0:
                case 1:
                case 2:
                    relationships->addRelationship(a, b, nature, container);
                    break;
                case 3:
                    relationships->removeRelationship(KyFotoParentChildRelationship(a, b, any, container));
                    break;
                case 4:
                    relationships->changeRelationship(a, nature, KyFotoRelationshipNature(natures[pick(3)]));
                    break;
                case 5: {
                    // Every walk visits each photo once at most.
                    if (relationships->allDescendants(a, container, any).size() > kPhotos
                        || relationships->family(a, nullptr, any).size() > kPhotos
                        || relationships->bloodLine(a, container).size() > kPhotos)
                        ++oversizedWalks;
                    relationships->sourceVideo(a);
                    relationships->areRelated(a, b, nature);
                    relationships->directRelationship(a, b);
                    break;
                }
                case 6:
                    statuses->setManifestationStatus(a, MANIFESTATION_WAITING);
                    break;
                case 7:
                    statuses->setManifestationStatus(a, pick(2) ? MANIFESTATION_DONE : MANIFESTATION_FAILED);
                    break;
                case 8:
                    if (statuses->waitForManifestation(a) == MANIFESTATION_WAITING)
                        ++stillWaiting;
                    break;
                case 9:
                    statuses->setPreferUseABK(a, KyDecision(pick(2) ? KyDecisionYes : KyDecisionNo));
                    statuses->preferUseABK(b);
                    break;
                case 10:
                    statuses->copyStatus(a, b);
                    statuses->setFotoHealth(b, pick(2) ? FOTO_HEALTH_BROKEN : FOTO_HEALTH_HEALTHY);
                    break;
                default:
                    statuses->invalidate(a);
                    statuses->isFotoUnhealthy(b);
                    break;
                }
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    statuses->setWaitTimeout(previousLimit);

    EXPECT_EQ(stillWaiting.load(), 0);
    EXPECT_EQ(oversizedWalks.load(), 0);
    // No chain of parents came back to where it started, whatever the order
    // of the additions was.
    for (const KyFoto &start : fotos) {
        int steps = 0;
        for (KyFoto up = relationships->parent(start, any); up.isValid() && steps <= kPhotos;
             up = relationships->parent(up, any)) {
            ASSERT_NE(up, start);
            ++steps;
        }
        EXPECT_LE(steps, kPhotos - 1);
    }
    for (const KyFoto &foto : fotos) {
        relationships->removeRelationship(
            KyFotoParentChildRelationship(relationships->parent(foto, any), foto, any, nullptr));
        statuses->invalidate(foto);
    }
}

} // namespace
