#pragma once

#include "KyConfigItem.h"
#include "KyDistanceUnit.h"
#include "KySettings.h"
#include "KySingleton.h"
#include "kyguiwidgets_export.h"

#include <QMutex>

// The user's choices of how the program presents itself, kept in the
// settings file "appearance".
class KYGUIWIDGETS_EXPORT KyAppearanceConfig : public KySettings, public KySingleton<KyAppearanceConfig>
{
    friend class KySingleton<KyAppearanceConfig>;

public:
    ~KyAppearanceConfig() override;

    // The unit layout sizes are shown in: millimetres unless the user chose
    // centimetres or inches. A stored value that is none of these gives
    // millimetres.
    KyDistanceUnit distanceUnitSystem() const;
    // Saved at once; other units are refused and change nothing.
    bool setDistanceUnitSystem(const KyDistanceUnit &unit);

protected:
    KyAppearanceConfig();

    static bool isShownUnit(const KyDistanceUnit &unit);

private:
    mutable QMutex m_mutex;
    KyConfigItemT<int> m_distanceUnitSystem;
};
