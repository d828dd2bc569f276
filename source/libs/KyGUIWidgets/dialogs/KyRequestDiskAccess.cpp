#include "KyRequestDiskAccess.h"

#include "KyDiskAccessSettings.h"

#include <QFileDialog>
#include <QFileInfo>

KyRequestDiskAccess::KyRequestDiskAccess() = default;

QString KyRequestDiskAccess::getOpenFileName(KyDiskAccessMode mode, const QString &filter, const QString &caption,
                                             const QString &folder)
{
    const bool remember = folder.isEmpty();
    const QString startFolder = remember ? lastDirectory(mode) : folder;
    const QString chosen = QFileDialog::getOpenFileName(nullptr, caption, startFolder, filter);
    if (remember && !chosen.isEmpty())
        setLastDirectory(mode, chosen);
    return chosen;
}

QString KyRequestDiskAccess::lastDirectory(KyDiskAccessMode mode) const
{
    return KyDiskAccessSettings::instance()->lastDirectory(mode);
}

void KyRequestDiskAccess::setLastDirectory(KyDiskAccessMode mode, const QString &path)
{
    const QFileInfo info(path);
    KyDiskAccessSettings::instance()->setLastDirectory(mode, info.isDir() ? path : info.absolutePath());
}
