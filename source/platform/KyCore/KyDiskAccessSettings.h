#pragma once

#include "KyDiskAccessMode.h"
#include "KySettings.h"
#include "KySingleton.h"
#include "kycore_export.h"

#include <QString>

// The folders last used by the file dialogs, one per disk-access mode.
class KYCORE_EXPORT KyDiskAccessSettings : public KySettings, public KySingleton<KyDiskAccessSettings>
{
    Q_OBJECT
    friend class KySingleton<KyDiskAccessSettings>;

public:
    // Empty when nothing was remembered for the mode yet.
    QString lastDirectory(KyDiskAccessMode mode) const;
    // Stored at once: the next dialog of the mode, maybe in another run of
    // the program, opens there.
    void setLastDirectory(KyDiskAccessMode mode, const QString &directory);

protected:
    KyDiskAccessSettings();

private:
    static QString key(KyDiskAccessMode mode);
};
