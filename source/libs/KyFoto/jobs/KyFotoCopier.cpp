#include "KyFotoCopier.h"

#include "KyErrorHistory.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoSafeContainer.h"
#include "KyFotoStatusRegistry.h"
#include "KyPlatformIndependent.h"
#include "KyProgressDialogController.h"

#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <QtDebug>

KyFotoCopier::KyFotoCopier(const QList<KyFoto> &fotos, KyFotoSafeContainer *container, KyErrorHistory *errorHistory)
    : m_container(container)
    , m_progress(new KyProgressDialogController)
    , m_errorHistory(errorHistory)
{
    QSet<KyFoto> seen;
    for (const KyFoto &foto : fotos) {
        if (!seen.contains(foto)) {
            seen.insert(foto);
            m_fotos.append(foto);
        }
    }
}

KyFotoCopier::~KyFotoCopier()
{
    delete m_progress;
}

bool KyFotoCopier::copyImages()
{
    m_progress->openProgress(tr("Fotos vorbereiten..."), m_fotos.size(), 0, nullptr);
    const QList<KyFoto> copies = initiateCopy();
    const bool result = waitForCopies(copies) && verifyCopiesExist(copies);
    m_progress->closeProgress();
    return result;
}

QList<KyFoto> KyFotoCopier::initiateCopy()
{
    if (!m_container)
        return m_fotos;
    return m_container->safeChildren(m_fotos, KyFotoSafeContainerLocation(SAFE_CONTAINER_LOCATION_PERSISTENT));
}

bool KyFotoCopier::waitForCopies(const QList<KyFoto> &copies)
{
    auto *status = KyFotoStatusRegistry::instance();
    const int total = copies.size();
    QList<KyFoto> pending = copies;
    int done = 0;
    int failed = 0;
    // An invalid photo is not waited for.
    done += pending.removeAll(KyFoto());
    const bool inGuiThread = QCoreApplication::instance()
        && QThread::currentThread() == QCoreApplication::instance()->thread();
    while (done + failed < total) {
        const QList<KyFoto> snapshot = pending;
        for (const KyFoto &copy : snapshot) {
            const int manifestation = status->manifestationStatus(copy);
            if (manifestation == MANIFESTATION_DONE) {
                done += pending.removeAll(copy);
            } else if (manifestation == MANIFESTATION_FAILED) {
                failed += pending.removeAll(copy);
                if (m_errorHistory) {
                    const KyFoto parent = KyFotoParentChildRelationshipRegistry::instance()->parent(
                        copy, KyFotoRelationshipNature(RELATIONSHIP_ANY));
                    m_errorHistory->appendCouldNotCopyFile(parent.localFileInfo(), copy.localFileInfo());
                }
            }
        }
        if (done + failed >= total)
            break;
        // A cancel always ends the wait: nothing else would, when a copy
        // never finishes, and the caller would hang behind the dialog.
        if (!setProgress(done)) {
            if (m_errorHistory)
                m_errorHistory->append(KyErrorType::CancelledByUser, QString());
            return false;
        }
        // The dialog paints and takes its cancel click only while events
        // are processed.
        if (inGuiThread)
            QCoreApplication::processEvents();
        KyPlatformIndependent::instance()->pause(200);
    }
    setProgress(done);
    return done == total;
}

bool KyFotoCopier::verifyCopiesExist(const QList<KyFoto> &copies)
{
    bool allThere = true;
    for (const KyFoto &copy : copies) {
        if (!copy.isValid())
            continue;
        const QFileInfo file(copy.localFilePath());
        const bool good = m_container
            && m_container->livesInMyDirectories(copy, KyFotoSafeContainerLocation(SAFE_CONTAINER_LOCATION_PERSISTENT))
            && file.exists();
        if (good)
            continue;
        allThere = false;
        qWarning().noquote() << "File was not found in persistent directory: " << copy;
        if (m_errorHistory) {
            const KyFoto origin = KyFotoParentChildRelationshipRegistry::instance()->source(
                copy, KyFotoRelationshipNature(RELATIONSHIP_ANY));
            m_errorHistory->appendCouldNotCopyFile(origin.localFileInfo(), file);
        }
    }
    return allThere;
}

bool KyFotoCopier::setProgress(int value)
{
    if (m_progress->wasCancelled())
        return false;
    m_progress->setProgress(value);
    return true;
}
