#pragma once

#include "KyDiskAccessMode.h"
#include "KySingleton.h"
#include "kyguiwidgets_export.h"

#include <QString>

// Asks the user for files and folders, each purpose (disk-access mode)
// starting in the folder it used last.
class KYGUIWIDGETS_EXPORT KyRequestDiskAccess : public KySingleton<KyRequestDiskAccess>
{
    friend class KySingleton<KyRequestDiskAccess>;

public:
    // Qt's modal open dialog. With an empty folder it starts in the folder
    // remembered for the mode and remembers the chosen file's folder; a
    // given folder is used as it is and nothing is remembered. Empty when
    // the user cancels.
    QString getOpenFileName(KyDiskAccessMode mode, const QString &filter, const QString &caption,
                            const QString &folder);

protected:
    KyRequestDiskAccess();

    QString lastDirectory(KyDiskAccessMode mode) const;
    // A path naming a file remembers the file's folder.
    void setLastDirectory(KyDiskAccessMode mode, const QString &path);
};
