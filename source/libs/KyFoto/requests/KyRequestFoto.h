#pragma once

#include "KyRequest.h"
#include "KySingleton.h"
#include "kyfoto_export.h"

#include <QPointer>

class KyFoto;
class KyFotoDatabaseType;
class KyHTMLInfoMessageBox;

// The photo library's questions and warnings to the user, in one place.
class KYFOTO_EXPORT KyRequestFoto : public KyRequest, public KySingleton<KyRequestFoto>
{
    Q_OBJECT
    friend class KySingleton<KyRequestFoto>;

public:
    ~KyRequestFoto() override;

    // Whether to log in to restore the project's photos from the database.
    bool askLoginToDatabaseForModelLoaderRecovery(const KyFotoDatabaseType &type);
    bool askOverwriteExistingFotos(const QString &folder);
    bool askRestoreVideoStrip();
    bool deleteOnlineProject();
    void informHeicNotAvailabe();
    void showNoFotosForUploadDialog();
    void showNoVideoUploadDialog();
    void showUnsuccessfulLoginHint();
    void warnCopyMoveOperationFailed();
    void warnFotoRemovedAndNoReadWriteAccess(const KyFoto &foto, int page, const QString &folder);
    void warnNoReadWriteAccessInTemporaryDirectory();
    // True when the user wants to try again.
    bool warnUnableToChangePassword();
    void warnUnableToCreateDownloadDir(const QString &folder);

    // Removed photos gather in one box, which shows after each addition.
    void warnBrokenFotoRemoved(const KyFoto &foto);
    void warnBrokenFotoRemoved(const KyFoto &foto, int page);

    // Silences the slot below only; the previous setting is returned.
    bool setSilent(bool silent);

public slots:
    // A folder names one that could not be read or written; without one the
    // photo itself was broken.
    void warnFotoRemoved(const KyFoto &theFoto, int thePage, const QString &theDirectory);

protected:
    KyRequestFoto();

    KyHTMLInfoMessageBox *fotosRemovedWarnBox();

private:
    void showRemoved(const QString &text);

    bool m_silent = false;
    QPointer<KyHTMLInfoMessageBox> m_removedBox;
};
