#pragma once

#include "kycore_export.h"
#include "KyConfigItem.h"
#include "KySettings.h"
#include "KySingleton.h"

// Program-wide settings every library may ask.
// Environment: KY_MASTER_MODE=1 switches master mode on whatever the file says;
// KY_RUN_OPTIONS (numbers separated by commas) adds run options to the stored ones.
class KYCORE_EXPORT KyBasisSettings : public KySettings, public KySingleton<KyBasisSettings>
{
    Q_OBJECT
    friend class KySingleton<KyBasisSettings>;

public:
    // Master mode shows internal names and extra diagnostics to the people
    // who prepare products and content; off in customer installations.
    bool runsInMasterMode() const;
    QString temporaryDirectory() const;
    // Run options switch behaviour that a product line needs before it becomes
    // the default; each is a small number, stored as "RunOptions".
    bool hasRunOption(int option) const;

protected:
    KyBasisSettings();
    void setupInstance() override;

private:
    KyConfigItemT<bool> m_masterMode{QStringLiteral("RunsInMasterMode"), false};
    KyConfigItemT<QString> m_runOptions{QStringLiteral("RunOptions"), QString()};
};
