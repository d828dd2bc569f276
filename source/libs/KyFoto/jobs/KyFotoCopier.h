#pragma once

#include "KyFoto.h"
#include "kyfoto_export.h"

#include <QCoreApplication>
#include <QList>

class KyErrorHistory;
class KyFotoSafeContainer;
class KyProgressDialogController;

// Makes sure that every photo of a project has its copy in the project's
// persistent folder before the project is saved there, behind a progress
// dialog that the user may cancel. Made for one save: constructed, asked
// once, destroyed.
class KYFOTO_EXPORT KyFotoCopier
{
    Q_DECLARE_TR_FUNCTIONS(KyFotoCopier)

public:
    // Each photo counts once. The container and the history are not owned;
    // the history may be null.
    KyFotoCopier(const QList<KyFoto> &fotos, KyFotoSafeContainer *container, KyErrorHistory *errorHistory);
    KyFotoCopier(const KyFotoCopier &) = delete;
    KyFotoCopier &operator=(const KyFotoCopier &) = delete;
    virtual ~KyFotoCopier();

    // Blocks until every copy is made or failed, or the user cancelled.
    // True when every copy was made and is in the persistent folder. Each
    // failure becomes an entry in the error history; a cancel records one.
    bool copyImages();

protected:
    QList<KyFoto> initiateCopy();
    bool waitForCopies(const QList<KyFoto> &copies);
    bool verifyCopiesExist(const QList<KyFoto> &copies);
    // False when the user cancelled; otherwise shows the value.
    bool setProgress(int value);
    KyProgressDialogController *progressController() const { return m_progress; }

private:
    QList<KyFoto> m_fotos;
    KyFotoSafeContainer *m_container;
    KyProgressDialogController *m_progress;
    KyErrorHistory *m_errorHistory;
};
