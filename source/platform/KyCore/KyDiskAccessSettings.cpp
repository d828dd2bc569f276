#include "KyDiskAccessSettings.h"

KyDiskAccessSettings::KyDiskAccessSettings()
    : KySettings(QStringLiteral("diskaccess"))
{
}

QString KyDiskAccessSettings::lastDirectory(KyDiskAccessMode mode) const
{
    return readEntry(key(mode)).toString();
}

void KyDiskAccessSettings::setLastDirectory(KyDiskAccessMode mode, const QString &directory)
{
    writeEntry(key(mode), directory);
}

QString KyDiskAccessSettings::key(KyDiskAccessMode mode)
{
    return QStringLiteral("lastDirectory/%1").arg(int(mode));
}
