#include "KyRevision.h"

#include <atomic>

KyRevision KyRevision::next()
{
    // Scenes of background renderings draw marks too, so the counter must
    // not tear; 64 bits do not wrap within a program's life.
    static std::atomic<quint64> counter{0};
    return KyRevision(counter.fetch_add(1, std::memory_order_relaxed) + 1);
}
