#include "KyAppearanceConfig.h"

#include <QMutexLocker>

KyAppearanceConfig::KyAppearanceConfig()
    : KySettings(QStringLiteral("appearance"))
    , m_distanceUnitSystem(QStringLiteral("DistanceUnitSystem"), int(KyDistanceUnitMillimetre))
{
    registerItem(m_distanceUnitSystem);
    load();
}

KyAppearanceConfig::~KyAppearanceConfig() = default;

bool KyAppearanceConfig::isShownUnit(const KyDistanceUnit &unit)
{
    return unit == KyDistanceUnitMillimetre || unit == KyDistanceUnitCentimetre || unit == KyDistanceUnitInch;
}

KyDistanceUnit KyAppearanceConfig::distanceUnitSystem() const
{
    QMutexLocker locker(&m_mutex);
    const KyDistanceUnit unit(KyDistanceUnitEnum(m_distanceUnitSystem.value()));
    return isShownUnit(unit) ? unit : KyDistanceUnit(KyDistanceUnitMillimetre);
}

bool KyAppearanceConfig::setDistanceUnitSystem(const KyDistanceUnit &unit)
{
    if (!isShownUnit(unit))
        return false;
    QMutexLocker locker(&m_mutex);
    m_distanceUnitSystem.setValue(int(unit.value()));
    return save(m_distanceUnitSystem);
}
