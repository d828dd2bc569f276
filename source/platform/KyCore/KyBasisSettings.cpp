#include "KyBasisSettings.h"

#include "KyDirectoryConfig.h"

KyBasisSettings::KyBasisSettings()
    : KySettings(QStringLiteral("basis"))
{
    registerItem(m_masterMode);
    registerItem(m_runOptions);
}

void KyBasisSettings::setupInstance()
{
    load();
}

bool KyBasisSettings::runsInMasterMode() const
{
    return qEnvironmentVariableIntValue("KY_MASTER_MODE") != 0 || m_masterMode.value();
}

QString KyBasisSettings::temporaryDirectory() const
{
    return KyDirectoryConfig::instance()->temporaryDirectory();
}

bool KyBasisSettings::hasRunOption(int option) const
{
    const QString environment = qEnvironmentVariable("KY_RUN_OPTIONS");
    for (const QString &list : {environment, m_runOptions.value()}) {
        for (const QStringRef &item : list.splitRef(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            if (item.trimmed().toInt(&ok) == option && ok)
                return true;
        }
    }
    return false;
}
