#pragma once

#include "KySingleton.h"
#include "kyimageloader_export.h"

#include <QObject>
#include <QReadWriteLock>

// Collects failures to decode HEIC photos, which mean that the platform's
// HEIF support is missing: each one goes to the usage log, but the user is
// told only once until reset().
class KYIMAGELOADER_EXPORT KyImageLoadingReporter : public QObject, public KySingleton<KyImageLoadingReporter>
{
    Q_OBJECT
    friend class KySingleton<KyImageLoadingReporter>;

public:
    ~KyImageLoadingReporter() override;

    // From any thread; the signal is emitted in the failing thread, so
    // receivers connect with a queued connection.
    void reportHeicError();
    void reset();

signals:
    void heicErrorReported();

protected:
    KyImageLoadingReporter();

private:
    bool m_reported = false;
    QReadWriteLock m_lock{QReadWriteLock::Recursive};
};
