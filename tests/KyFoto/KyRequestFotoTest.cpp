#include "KyBasisSettings.h"
#include "KyFoto.h"
#include "KyFotoDatabaseType.h"
#include "KyHTMLInfoMessageBox.h"
#include "KyImageLoadingReporter.h"
#include "KyLogger.h"
#include "KyRequestFoto.h"
#include "KyTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

KyFoto requestFoto(const QString &name)
{
    return KyFoto(QFileInfo(QStringLiteral("/photos/requests/") + name));
}

// The one box of removed photos, found among the top-level widgets: it is
// made on first use and kept.
QList<KyHTMLInfoMessageBox *> removedBoxes()
{
    QList<KyHTMLInfoMessageBox *> boxes;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (widget->objectName() == QLatin1String("FotosRemovedWarningDialog")) {
            if (auto *box = qobject_cast<KyHTMLInfoMessageBox *>(widget))
                boxes << box;
        }
    }
    return boxes;
}

QStringList removedTexts()
{
    const QList<KyHTMLInfoMessageBox *> boxes = removedBoxes();
    return boxes.isEmpty() ? QStringList() : boxes.first()->texts();
}

struct QuestionCase
{
    const char *name;
    std::function<bool()> ask;
    // The answer of the default button (the escape button without one).
    bool answer;
    // What was put to the user: title, text and detail as logged.
    QString logged;
};

class KyRequestFotoQuestionTest : public ::testing::TestWithParam<QuestionCase>
{
};

TEST_P(KyRequestFotoQuestionTest, UnansweredQuestionsTakeTheirDefault)
{
    KyTest::MessageCapture messages;
    EXPECT_EQ(GetParam().ask(), GetParam().answer);
    EXPECT_TRUE(messages.all().contains(GetParam().logged)) << messages.all().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Questions, KyRequestFotoQuestionTest,
    ::testing::Values(
        QuestionCase{"LoginNamesTheDatabaseEverywhere",
                     [] {
                         return KyRequestFoto::instance()->askLoginToDatabaseForModelLoaderRecovery(
                             KyFotoDatabaseType(FOTO_DATABASE_INSTAGRAM));
                     },
                     false,
                     QStringLiteral("Einloggen?: Um Fotos aus %1 wieder herstellen zu können, müssen Sie sich in die "
                                    "Datenbank einloggen. Wollen Sie das tun (alternativ werden die Fotos aus dem "
                                    "Fotobuch entfernt)?\nSie haben das Verzeichnis mit den Fotos aus diesem Produkt "
                                    "gelöscht oder nicht mitkopiert. Einige Fotos liegen aber in %1. Um diese Fotos "
                                    "wieder herstellen zu können, ist ein Login in %1 erforderlich.")
                         .arg(KyFotoDatabaseType(FOTO_DATABASE_INSTAGRAM).displayName())},
        QuestionCase{"OverwriteGoesAhead",
                     [] { return KyRequestFoto::instance()->askOverwriteExistingFotos("/downloads/Urlaub"); }, true,
                     QStringLiteral("Verzeichnis existiert: Das von Ihnen ausgewählte Verzeichnis existiert bereits. "
                                    "Heruntergeladene Fotos werden in dieses Verzeichnis integriert und überschreiben "
                                    "evtl. vorhandene Fotos mit dem gleichen Dateinamen.\nVerzeichnis: "
                                    "/downloads/Urlaub")},
        QuestionCase{"StripIsNotRestored", [] { return KyRequestFoto::instance()->askRestoreVideoStrip(); }, false,
                     QStringLiteral("Filmstreifen wiederherstellen?: Sie haben einen QR-Code ohne Filmstreifen "
                                    "bearbeitet und Änderung am Video vorgenommen.\nMöchten Sie den Filmstreifen "
                                    "wiederherstellen?")},
        QuestionCase{"ProjectIsKept", [] { return KyRequestFoto::instance()->deleteOnlineProject(); }, false,
                     QStringLiteral("Projekt Löschen: Möchten Sie das Projekt wirklich löschen?")},
        QuestionCase{"PasswordIsNotRetried", [] { return KyRequestFoto::instance()->warnUnableToChangePassword(); },
                     false,
                     QStringLiteral("Passwort ändern: Es ist ein Fehler beim Ändern Ihres Passwortes aufgetreten.")}),
    [](const ::testing::TestParamInfo<QuestionCase> &info) { return info.param.name; });

TEST(KyRequestFotoTest, TheDatabaseHasANameToShow)
{
    EXPECT_FALSE(KyFotoDatabaseType(FOTO_DATABASE_INSTAGRAM).displayName().isEmpty());
}

TEST(KyRequestFotoTest, WarningsNameTheirFolderAndPhoto)
{
    KyTest::MessageCapture messages;
    KyRequestFoto *requests = KyRequestFoto::instance();
    requests->warnUnableToCreateDownloadDir("/downloads/neu");
    requests->warnNoReadWriteAccessInTemporaryDirectory();
    requests->warnCopyMoveOperationFailed();
    const QStringList warnings = messages.warnings();
    EXPECT_TRUE(warnings.contains("Verzeichnis kann nicht angelegt werden: Das von Ihnen ausgewählte Verzeichnis "
                                  "kann nicht erstellt werden.\nVerzeichnis: /downloads/neu"));
    const QString temporary = KyBasisSettings::instance()->temporaryDirectory();
    EXPECT_TRUE(warnings.contains(QStringLiteral("Achtung: Es sind keine Zugriffsrechte auf das Verzeichnis '%1' zum "
                                                 "Lesen und Schreiben von Dateien vorhanden.<br><br>Bitte ändern Sie "
                                                 "in den Optionen das Verzeichnis zur Speicherung von temporären "
                                                 "Dateien.")
                                      .arg(temporary)))
        << warnings.join(" | ").toStdString();
    EXPECT_TRUE(warnings.contains("Achtung: Die Fotos konnten nicht in das Zielverzeichnis verschoben werden"));
}

TEST(KyRequestFotoTest, RemovedPhotosGatherInOneBoxUnlessTheSlotIsSilenced)
{
    KyRequestFoto *requests = KyRequestFoto::instance();
    const QStringList before = removedTexts();
    const KyFoto first = requestFoto("first.jpg");
    const KyFoto second = requestFoto("second.jpg");
    const KyFoto third = requestFoto("third.jpg");

    EXPECT_FALSE(requests->setSilent(true));
    requests->warnFotoRemoved(first, 3, QString());
    EXPECT_EQ(removedTexts(), before);
    // Called directly, the box still fills.
    requests->warnBrokenFotoRemoved(first);
    EXPECT_TRUE(requests->setSilent(false));

    requests->warnFotoRemoved(second, 7, QString());
    requests->warnBrokenFotoRemoved(third, 12);

    const QStringList added = removedTexts().mid(before.size());
    EXPECT_EQ(added, (QStringList{
                         QStringLiteral("Das Foto %1 konnte leider nicht geladen werden und wurde entfernt.")
                             .arg(first.url().toString()),
                         QStringLiteral("Das Foto %1 konnte leider nicht geladen werden und wurde von Seite 7 "
                                        "entfernt.")
                             .arg(second.url().toString()),
                         QStringLiteral("Das Foto %1 konnte leider nicht geladen werden und wurde von Seite 12 "
                                        "entfernt.")
                             .arg(third.url().toString())}));
    const QList<KyHTMLInfoMessageBox *> boxes = removedBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first()->isVisible());
    EXPECT_TRUE(boxes.first()->isModal());
}

TEST(KyRequestFotoTest, AFolderWithoutAccessIsWarnedAboutApart)
{
    KyRequestFoto *requests = KyRequestFoto::instance();
    const QStringList before = removedTexts();
    const KyFoto foto = requestFoto("locked.jpg");
    KyTest::MessageCapture messages;
    requests->warnFotoRemoved(foto, 2, "/locked/folder");
    EXPECT_EQ(removedTexts(), before);
    EXPECT_EQ(messages.warnings(),
              QStringList(QStringLiteral("Achtung: Es sind keine Zugriffsrechte auf das Verzeichnis '/locked/folder' "
                                         "zum Lesen und Schreiben von Dateien vorhanden.<br><br>Das Foto %1 konnte "
                                         "somit leider nicht geladen werden und wurde entfernt.")
                              .arg(foto.url().toString())));
}

// The loader reports from whatever thread failed; the notice follows through
// the event loop, and its showing is a usage line of the log.
TEST(KyRequestFotoTest, AFailedHeicPhotoBringsTheNoticeOnce)
{
    KyRequestFoto::instance();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    KyLogger *logger = KyLogger::instance();
    const QString previousLog = logger->logFile();
    ASSERT_TRUE(logger->setLogFile(folder.filePath("usage.log")));

    KyTest::MessageCapture messages;
    KyImageLoadingReporter::instance()->reset();
    KyImageLoadingReporter::instance()->reportHeicError();
    const QString title = QStringLiteral("HEIC/HEVC Foto konnte nicht gelesen werden: ");
    const auto shown = [&messages, &title] {
        const QStringList all = messages.all();
        return std::count_if(all.cbegin(), all.cend(), [&title](const QString &line) { return line.startsWith(title); });
    };
    EXPECT_TRUE(KyTest::waitUntil([&shown] { return shown() > 0; }));
    QString notice;
    for (const QString &line : messages.all()) {
        if (line.startsWith(title))
            notice = line;
    }
    const QStringList lines = notice.split('\n');
    // Each padded line ends with its own line break.
    ASSERT_EQ(lines.size(), 6) << notice.toStdString();
    EXPECT_TRUE(lines[5].isEmpty());
    EXPECT_EQ(lines[0], title + "Ein HEIC/HEVC Foto konnte nicht gelesen werden.");
    EXPECT_EQ(lines[1], "Stellen Sie bitte sicher, dass die Erweiterung für HEIF und HEVC für Ihr System installiert "
                        "sind.");
    EXPECT_TRUE(lines[2].startsWith("Microsoft stellt diese ggf. im Windows Store zur Verfügung."));
    EXPECT_TRUE(lines[3].startsWith("HEIF-Bilderweiterung: ms-windows-store://"));
    EXPECT_TRUE(lines[4].startsWith("HEVC-Videoerweiterungen: ms-windows-store://"));
    for (int i = 2; i <= 4; ++i)
        EXPECT_EQ(lines[i].size(), 104) << i;

    logger->close();
    QFile log(folder.filePath("usage.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()).count("InformHeicNotAvailabe ACTION:show"), 1);
    if (!previousLog.isEmpty())
        logger->setLogFile(previousLog);
}

} // namespace
