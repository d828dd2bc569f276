#include "KyCommandLineOptionHandlerBrannock.h"

#include "KyFotoSettings.h"

#include <QDir>
#include <QFileInfo>

KyCommandLineOptionHandlerBrannock::KyCommandLineOptionHandlerBrannock() = default;

KyCommandLineOptionHandlerBrannock::~KyCommandLineOptionHandlerBrannock() = default;

void KyCommandLineOptionHandlerBrannock::optionUsed(const QString &value)
{
    QString path = value;
    path.remove(QLatin1Char('\''));
    const QFileInfo folder(path);
    if (path.isEmpty() || !folder.isDir())
        return;
    KyFotoSettings *settings = KyFotoSettings::instance();
    settings->setbrannockExportRequestedPath(folder.absoluteFilePath());
    settings->setBrannockExportPath(QFileInfo(folder.absoluteFilePath()).absolutePath());
    settings->saveSettings();
}
