#pragma once

#include "kycore_export.h"
#include "KyConfigItem.h"
#include "KySettings.h"
#include "KySingleton.h"

// Program-wide settings every library may ask.
// Environment: KY_MASTER_MODE=1 switches master mode on whatever the file says.
class KYCORE_EXPORT KyBasisSettings : public KySettings, public KySingleton<KyBasisSettings>
{
    Q_OBJECT
    friend class KySingleton<KyBasisSettings>;

public:
    // Master mode shows internal names and extra diagnostics to the people
    // who prepare products and content; off in customer installations.
    bool runsInMasterMode() const;
    QString temporaryDirectory() const;

protected:
    KyBasisSettings();
    void setupInstance() override;

private:
    KyConfigItemT<bool> m_masterMode{QStringLiteral("RunsInMasterMode"), false};
};
