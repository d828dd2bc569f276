#include "KyRequestFoto.h"

#include "KyBasisSettings.h"
#include "KyFoto.h"
#include "KyFotoDatabaseType.h"
#include "KyHTMLInfoMessageBox.h"
#include "KyImageLoadingReporter.h"
#include "KyLogger.h"
#include "KyMainWindowHandle.h"

#include <QCoreApplication>

namespace {

// The store pages of the platform's codec extensions.
const QString kyHeifExtensionLink = QStringLiteral("ms-windows-store://pdp/?ProductId=9PMMSR1CGPWG");
const QString kyHevcExtensionLink = QStringLiteral("ms-windows-store://pdp/?ProductId=9NMZLZ57R3T7");

QString kyPaddedLine(const QString &text)
{
    return text.leftJustified(104, QLatin1Char(' ')) + QLatin1Char('\n');
}

QString kyFotoUrlText(const KyFoto &foto)
{
    return foto.url().toString();
}

} // namespace

KyRequestFoto::KyRequestFoto()
{
    // The notice is shown where dialogs may open, whichever thread asked for
    // the instance first.
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
    connect(KyImageLoadingReporter::instance(), &KyImageLoadingReporter::heicErrorReported, this,
            &KyRequestFoto::informHeicNotAvailabe, Qt::QueuedConnection);
}

KyRequestFoto::~KyRequestFoto() = default;

bool KyRequestFoto::askLoginToDatabaseForModelLoaderRecovery(const KyFotoDatabaseType &type)
{
    const QString name = type.displayName();
    return yesNoQuestion(
        tr("Einloggen?"),
        tr("Um Fotos aus %1 wieder herstellen zu können, müssen Sie sich in die Datenbank einloggen. Wollen Sie das "
           "tun (alternativ werden die Fotos aus dem Fotobuch entfernt)?")
            .arg(name),
        tr("Sie haben das Verzeichnis mit den Fotos aus diesem Produkt gelöscht oder nicht mitkopiert. Einige Fotos "
           "liegen aber in %1. Um diese Fotos wieder herstellen zu können, ist ein Login in %1 erforderlich.")
            .arg(name),
        false, QString());
}

bool KyRequestFoto::askOverwriteExistingFotos(const QString &folder)
{
    return informationOC(tr("Verzeichnis existiert"),
                         tr("Das von Ihnen ausgewählte Verzeichnis existiert bereits. Heruntergeladene Fotos werden in "
                            "dieses Verzeichnis integriert und überschreiben evtl. vorhandene Fotos mit dem gleichen "
                            "Dateinamen."),
                         tr("Verzeichnis: %1").arg(folder), QString());
}

bool KyRequestFoto::askRestoreVideoStrip()
{
    return yesNoQuestion(tr("Filmstreifen wiederherstellen?"),
                         tr("Sie haben einen QR-Code ohne Filmstreifen bearbeitet und Änderung am Video vorgenommen."),
                         tr("Möchten Sie den Filmstreifen wiederherstellen?"), false, QString());
}

bool KyRequestFoto::deleteOnlineProject()
{
    return yesNoQuestion(tr("Projekt Löschen"), tr("Möchten Sie das Projekt wirklich löschen?"), QString(), false,
                         QString());
}

void KyRequestFoto::informHeicNotAvailabe()
{
    const QString detail =
        tr("Stellen Sie bitte sicher, dass die Erweiterung für HEIF und HEVC für Ihr System installiert sind.")
        + QLatin1Char('\n') + kyPaddedLine(tr("Microsoft stellt diese ggf. im Windows Store zur Verfügung."))
        + kyPaddedLine(tr("HEIF-Bilderweiterung: ") + kyHeifExtensionLink)
        + kyPaddedLine(tr("HEVC-Videoerweiterungen: ") + kyHevcExtensionLink);
    information(tr("HEIC/HEVC Foto konnte nicht gelesen werden"), tr("Ein HEIC/HEVC Foto konnte nicht gelesen werden."),
                detail, QString());
    KyLogger::instance()->legacyLog(QStringLiteral("InformHeicNotAvailabe ACTION:show"));
}

void KyRequestFoto::showNoFotosForUploadDialog()
{
    warning(tr("Achtung"), tr("In diesem Ordner befinden sich keine Fotos."), QString(), nullptr, QString());
}

void KyRequestFoto::showNoVideoUploadDialog()
{
    information(tr("Kein Upload möglich"),
                tr("Sie haben nur Videos ausgewählt. Das Hochladen von Videos ist bis auf weiteres noch nicht möglich."),
                QString(), QString());
}

void KyRequestFoto::showUnsuccessfulLoginHint()
{
    warning(tr("Information"), tr("Die Anmeldung war nicht erfolgreich."), QString(), nullptr, QString());
}

void KyRequestFoto::warnCopyMoveOperationFailed()
{
    warning(attentionString(), tr("Die Fotos konnten nicht in das Zielverzeichnis verschoben werden"), QString(),
            nullptr, QString());
}

void KyRequestFoto::warnFotoRemovedAndNoReadWriteAccess(const KyFoto &foto, int page, const QString &folder)
{
    Q_UNUSED(page)
    warning(attentionString(),
            tr("Es sind keine Zugriffsrechte auf das Verzeichnis '%1' zum Lesen und Schreiben von Dateien "
               "vorhanden.<br><br>Das Foto %2 konnte somit leider nicht geladen werden und wurde entfernt.")
                .arg(folder, kyFotoUrlText(foto)),
            QString(), nullptr, QString());
}

void KyRequestFoto::warnNoReadWriteAccessInTemporaryDirectory()
{
    warning(attentionString(),
            tr("Es sind keine Zugriffsrechte auf das Verzeichnis '%1' zum Lesen und Schreiben von Dateien "
               "vorhanden.<br><br>Bitte ändern Sie in den Optionen das Verzeichnis zur Speicherung von temporären "
               "Dateien.")
                .arg(KyBasisSettings::instance()->temporaryDirectory()),
            QString(), nullptr, QString());
}

bool KyRequestFoto::warnUnableToChangePassword()
{
    return warningRC(tr("Passwort ändern"), tr("Es ist ein Fehler beim Ändern Ihres Passwortes aufgetreten."),
                     QString());
}

void KyRequestFoto::warnUnableToCreateDownloadDir(const QString &folder)
{
    warning(tr("Verzeichnis kann nicht angelegt werden"),
            tr("Das von Ihnen ausgewählte Verzeichnis kann nicht erstellt werden."), tr("Verzeichnis: %1").arg(folder),
            nullptr, QString());
}

void KyRequestFoto::warnBrokenFotoRemoved(const KyFoto &foto)
{
    showRemoved(tr("Das Foto %1 konnte leider nicht geladen werden und wurde entfernt.").arg(kyFotoUrlText(foto)));
}

void KyRequestFoto::warnBrokenFotoRemoved(const KyFoto &foto, int page)
{
    showRemoved(tr("Das Foto %1 konnte leider nicht geladen werden und wurde von Seite %2 entfernt.")
                    .arg(kyFotoUrlText(foto), QString::number(page)));
}

bool KyRequestFoto::setSilent(bool silent)
{
    const bool previous = m_silent;
    m_silent = silent;
    return previous;
}

void KyRequestFoto::warnFotoRemoved(const KyFoto &theFoto, int thePage, const QString &theDirectory)
{
    if (m_silent)
        return;
    if (!theDirectory.isEmpty())
        warnFotoRemovedAndNoReadWriteAccess(theFoto, thePage, theDirectory);
    else
        warnBrokenFotoRemoved(theFoto, thePage);
}

KyHTMLInfoMessageBox *KyRequestFoto::fotosRemovedWarnBox()
{
    if (!m_removedBox) {
        m_removedBox = new KyHTMLInfoMessageBox(KyMainWindowHandle::instance()->mainWindow());
        m_removedBox->setObjectName(QStringLiteral("FotosRemovedWarningDialog"));
        m_removedBox->setModal(true);
    }
    return m_removedBox;
}

void KyRequestFoto::showRemoved(const QString &text)
{
    KyHTMLInfoMessageBox *box = fotosRemovedWarnBox();
    box->addText(text);
    box->show();
}
