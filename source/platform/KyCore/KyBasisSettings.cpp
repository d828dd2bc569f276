#include "KyBasisSettings.h"

#include "KyDirectoryConfig.h"

KyBasisSettings::KyBasisSettings()
    : KySettings(QStringLiteral("basis"))
{
    registerItem(m_masterMode);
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
