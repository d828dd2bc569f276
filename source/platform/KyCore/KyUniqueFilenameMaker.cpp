#include "KyUniqueFilenameMaker.h"

KyUniqueFilenameMaker::KyUniqueFilenameMaker() = default;

QFileInfo KyUniqueFilenameMaker::makeUniqueFileNameInSafeContainer(const QFileInfo &candidate,
                                                                   const QList<QDir> &folders) const
{
    const QDir home = candidate.dir();
    const auto isTaken = [&](const QString &name) {
        if (home.exists(name))
            return true;
        for (const QDir &folder : folders) {
            if (folder.exists(name))
                return true;
        }
        return false;
    };

    const QString name = candidate.fileName();
    if (!isTaken(name))
        return QFileInfo(home, name);
    const QString base = candidate.completeBaseName();
    const QString suffix = candidate.suffix();
    for (int number = 2;; ++number) {
        QString numbered = base + QLatin1Char('_') + QString::number(number);
        if (!suffix.isEmpty())
            numbered += QLatin1Char('.') + suffix;
        if (!isTaken(numbered))
            return QFileInfo(home, numbered);
    }
}
