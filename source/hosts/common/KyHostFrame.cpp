#include "KyHostFrame.h"

#include "KyBackgroundJobManager.h"
#include "KyCommandLineParser.h"
#include "KyDirectoryConfig.h"
#include "KyInitializer.h"
#include "KyLogger.h"

#include <QApplication>
#include <QTimer>

namespace {

// Queried after parsing, so they need no handler. Far above the numbers the
// libraries use for their own options.
enum HostOption { VerboseOption = 1000, QuitAfterOption = 1001 };

} // namespace

int KyHostFrame::run(int &argc, char **argv, const QString &applicationName, KyInitializerOption setupOptions)
{
    // The default platform aborts without a display; build machines and
    // service sessions have none.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication application(argc, argv);
    QApplication::setApplicationName(applicationName);
    QApplication::setApplicationVersion(QStringLiteral(KY_HOST_VERSION));

    KyCommandLineParser parser;
    parser.addOption(VerboseOption, nullptr, {QStringLiteral("verbose")},
                     QStringLiteral("Writes debug and info messages to the log as well."), QString(), QString());
    parser.addOption(QuitAfterOption, nullptr, {QStringLiteral("quit-after")},
                     QStringLiteral("Leaves the program <ms> milliseconds after its start."), QStringLiteral("ms"),
                     QString());
    KyInitializer::instance()->addCommandLineOptionHandlers(&parser);
    if (!parser.process(QApplication::arguments()))
        return 1;
    if (parser.exitRequested())
        return 0;

    int quitAfter = -1;
    if (parser.isSet(QuitAfterOption)) {
        bool ok = false;
        quitAfter = parser.values(QuitAfterOption).constLast().toInt(&ok);
        if (!ok || quitAfter < 0) {
            qWarning("--quit-after needs a number of milliseconds, not \"%s\"",
                     qPrintable(parser.values(QuitAfterOption).constLast()));
            return 1;
        }
    }

    KyLogger *logger = KyLogger::instance();
    logger->setLogFile(KyDirectoryConfig::instance()->configDirectory() + QLatin1Char('/') + applicationName
                       + QStringLiteral(".log"));
    logger->installMessageHandler(parser.isSet(VerboseOption));
    logger->log(QStringLiteral("%1 %2 started, setup options %3")
                    .arg(applicationName, QApplication::applicationVersion())
                    .arg(uint(setupOptions)));

    KyInitializer::instance()->setup(setupOptions);
    if (quitAfter >= 0)
        QTimer::singleShot(quitAfter, &application, &QCoreApplication::quit);
    const int exitCode = QApplication::exec();

    // Jobs still running may use what the libraries release in teardown, so
    // they stop first; the log closes last to keep teardown's messages.
    KyBackgroundJobManager::shutdownInstance();
    KyInitializer::instance()->teardown();
    logger->log(QStringLiteral("%1 stopped with exit code %2").arg(applicationName).arg(exitCode));
    logger->close();
    return exitCode;
}
