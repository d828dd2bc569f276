#pragma once

#include "KyConfigItem.h"
#include "KySettings.h"
#include "KySingleton.h"
#include "kycore_export.h"

// The user's program-wide choices, as opposed to the installation's
// (KyBasisSettings).
class KYCORE_EXPORT KyGeneralSettings : public KySettings, public KySingleton<KyGeneralSettings>
{
    Q_OBJECT
    friend class KySingleton<KyGeneralSettings>;

public:
    // Tool tips of design content also name the content's catalogue number,
    // which support asks customers for.
    bool useExtendedTooltips() const;
    void setUseExtendedTooltips(bool on);

protected:
    KyGeneralSettings();
    void setupInstance() override;

private:
    KyConfigItemT<bool> m_useExtendedTooltips{QStringLiteral("UseExtendedTooltips"), false};
};
