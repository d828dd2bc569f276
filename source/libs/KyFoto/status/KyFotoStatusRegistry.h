#pragma once

#include "KyDecision.h"
#include "KyFoto.h"
#include "KyFotoHealth.h"
#include "KyFotoList.h"
#include "KyFotoManifestationStatus.h"
#include "KyFotoStatus.h"
#include "KySingleton.h"
#include "kyfoto_export.h"

#include <QHash>
#include <QReadWriteLock>

#include <atomic>

// One KyFotoStatus per photo, for the life of the program. Any thread may
// ask and record: every field is read and written under the registry's
// lock, and answers are copies.
class KYFOTO_EXPORT KyFotoStatusRegistry : public KySingleton<KyFotoStatusRegistry>
{
    friend class KySingleton<KyFotoStatusRegistry>;

public:
    virtual ~KyFotoStatusRegistry();

    // A valid photo never recorded reads as manifested; the invalid photo
    // reads as MANIFESTATION_NONE and is never recorded.
    KyFotoManifestationStatus manifestationStatus(const KyFoto &foto) const;
    void setManifestationStatus(const KyFoto &foto, KyFotoManifestationStatus status);
    bool isManifestated(const KyFoto &foto) const;
    bool isWaitingForManifestation(const KyFoto &foto) const;

    // Blocks while the photo waits for manifestation and returns the status
    // it ended with. A producer that has not finished within waitTimeout()
    // is given up on: the photo is marked failed, so no later waiter hangs
    // on it either, and the timeout is logged. A thread of Qt's thread pools
    // hands its pool slot back for the time of the wait, so that the job it
    // waits for can run.
    KyFotoManifestationStatus waitForManifestation(const KyFoto &foto) const;
    int waitTimeout() const { return m_waitTimeoutMs.load(); }
    // Milliseconds; for tests.
    void setWaitTimeout(int msecs) { m_waitTimeoutMs.store(msecs); }

    // A photo never recorded is healthy.
    KyFotoHealth fotoHealth(const KyFoto &foto) const;
    void setFotoHealth(const KyFoto &foto, KyFotoHealth health);
    // True for the invalid photo.
    bool isFotoUnhealthy(const KyFoto &foto) const;

    // The decision belongs to the photo's one-to-one source, so that a safe
    // copy and the photo it was copied from share one decision.
    KyDecision preferUseABK(const KyFoto &foto) const;
    void setPreferUseABK(const KyFoto &foto, const KyDecision &decision);
    void setPreferUseABK(const KyFotoList &fotos, const KyDecision &decision);

    // The second photo gets a copy of the first one's status.
    void copyStatus(const KyFoto &from, const KyFoto &to);
    // Forgets the photo's status; its next query starts from the default.
    void invalidate(const KyFoto &foto);

    static constexpr int defaultWaitTimeout = 10 * 60 * 1000;

protected:
    KyFotoStatusRegistry();

    // A copy of the photo's status, the default for one never recorded.
    KyFotoStatus status(const KyFoto &foto) const;

private:
    static KyFoto decisionHolder(const KyFoto &foto);

    // Every metadata read asks for the status of its photo: readers share.
    mutable QReadWriteLock m_lock;
    QHash<KyFoto, KyFotoStatus> m_statuses;
    std::atomic<int> m_waitTimeoutMs{defaultWaitTimeout};
};
