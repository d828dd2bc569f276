#include "KyVersionConfig.h"

#include <QCoreApplication>
#include <QSysInfo>

KyVersionConfig::KyVersionConfig() = default;

QString KyVersionConfig::versionString() const
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("0.0.0") : version;
}

QString KyVersionConfig::extendedClientVersion() const
{
    return versionString() + QLatin1Char('-') + QSysInfo::productType() + QLatin1Char('-')
        + QSysInfo::buildCpuArchitecture();
}
