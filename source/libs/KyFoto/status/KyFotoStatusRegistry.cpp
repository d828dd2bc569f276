#include "KyFotoStatusRegistry.h"

#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyPlatformIndependent.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QReadLocker>
#include <QWriteLocker>
#include <QThread>
#include <QThreadPool>

namespace {

constexpr int kStatusPollMs = 100;

// Qt 5 cannot tell which pool a pooled thread serves; handing a slot of the
// global pool back for a thread of another pool only lets the global pool
// run one thread more until the wait ends.
bool isPooledThread()
{
    const QThread *current = QThread::currentThread();
    return current && current->inherits("QThreadPoolThread");
}

} // namespace

KyFotoStatusRegistry::KyFotoStatusRegistry() = default;

KyFotoStatusRegistry::~KyFotoStatusRegistry() = default;

// Reading does not record: asking about every photo once must not grow the
// table, and an absent status reads as a fresh one.
KyFotoStatus KyFotoStatusRegistry::status(const KyFoto &foto) const
{
    QReadLocker locker(&m_lock);
    return m_statuses.value(foto);
}

KyFotoManifestationStatus KyFotoStatusRegistry::manifestationStatus(const KyFoto &foto) const
{
    if (!foto.isValid())
        return MANIFESTATION_NONE;
    return status(foto).manifestationStatus();
}

void KyFotoStatusRegistry::setManifestationStatus(const KyFoto &foto, KyFotoManifestationStatus status)
{
    if (!foto.isValid())
        return;
    QWriteLocker locker(&m_lock);
    m_statuses[foto].setManifestationStatus(status);
}

bool KyFotoStatusRegistry::isManifestated(const KyFoto &foto) const
{
    return manifestationStatus(foto) == MANIFESTATION_DONE;
}

bool KyFotoStatusRegistry::isWaitingForManifestation(const KyFoto &foto) const
{
    return manifestationStatus(foto) == MANIFESTATION_WAITING;
}

KyFotoManifestationStatus KyFotoStatusRegistry::waitForManifestation(const KyFoto &foto) const
{
    KyFotoManifestationStatus current = manifestationStatus(foto);
    if (current != MANIFESTATION_WAITING)
        return current;

    const bool releasedSlot = isPooledThread();
    if (releasedSlot)
        QThreadPool::globalInstance()->releaseThread();
    const int limit = waitTimeout();
    QElapsedTimer clock;
    clock.start();
    while (current == MANIFESTATION_WAITING && clock.elapsed() < limit) {
        KyPlatformIndependent::instance()->pause(int(std::min<qint64>(kStatusPollMs, limit - clock.elapsed())));
        current = manifestationStatus(foto);
    }
    if (current == MANIFESTATION_WAITING) {
        QWriteLocker locker(&m_lock);
        // The producer may have finished between the last look and the lock.
        auto &statuses = const_cast<QHash<KyFoto, KyFotoStatus> &>(m_statuses);
        const auto found = statuses.find(foto);
        if (found != statuses.end() && found->isWaitingForManifestation()) {
            found->setManifestationStatus(MANIFESTATION_FAILED);
            qWarning().noquote() << QStringLiteral("waiting for %1 timed out after %2 ms; marked as failed")
                                        .arg(foto.url().toString())
                                        .arg(limit);
        }
        current = found != statuses.end() ? found->manifestationStatus() : MANIFESTATION_DONE;
    }
    if (releasedSlot)
        QThreadPool::globalInstance()->reserveThread();
    return current;
}

KyFotoHealth KyFotoStatusRegistry::fotoHealth(const KyFoto &foto) const
{
    return status(foto).fotoHealth();
}

void KyFotoStatusRegistry::setFotoHealth(const KyFoto &foto, KyFotoHealth health)
{
    if (!foto.isValid())
        return;
    QWriteLocker locker(&m_lock);
    m_statuses[foto].setHealth(health);
}

bool KyFotoStatusRegistry::isFotoUnhealthy(const KyFoto &foto) const
{
    return !foto.isValid() || !status(foto).isHealthy();
}

KyFoto KyFotoStatusRegistry::decisionHolder(const KyFoto &foto)
{
    return KyFotoParentChildRelationshipRegistry::instance()->source(
        foto, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY));
}

KyDecision KyFotoStatusRegistry::preferUseABK(const KyFoto &foto) const
{
    return status(decisionHolder(foto)).preferUseABK();
}

void KyFotoStatusRegistry::setPreferUseABK(const KyFoto &foto, const KyDecision &decision)
{
    const KyFoto holder = decisionHolder(foto);
    if (!holder.isValid())
        return;
    QWriteLocker locker(&m_lock);
    m_statuses[holder].setPreferUseABK(decision);
}

void KyFotoStatusRegistry::setPreferUseABK(const KyFotoList &fotos, const KyDecision &decision)
{
    for (const KyFoto &foto : fotos)
        setPreferUseABK(foto, decision);
}

void KyFotoStatusRegistry::copyStatus(const KyFoto &from, const KyFoto &to)
{
    if (!to.isValid())
        return;
    QWriteLocker locker(&m_lock);
    m_statuses.insert(to, m_statuses.value(from));
}

void KyFotoStatusRegistry::invalidate(const KyFoto &foto)
{
    QWriteLocker locker(&m_lock);
    m_statuses.remove(foto);
}
