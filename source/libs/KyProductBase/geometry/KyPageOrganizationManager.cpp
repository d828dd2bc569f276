#include "KyPageOrganizationManager.h"

#include <QMutexLocker>

namespace {
// What a lookup gives while no calculator is set: not cached, so setting a
// calculator later is seen at once.
const KyPageCountOrganization &invalidOrganization()
{
    static const KyPageCountOrganization invalid;
    return invalid;
}
} // namespace

KyPageOrganizationManager::KyPageOrganizationManager() = default;

KyPageOrganizationManager::~KyPageOrganizationManager() = default;

void KyPageOrganizationManager::setCalculator(KyPageOrganizationCalculator *calculator)
{
    QMutexLocker locker(&m_mutex);
    m_calculator.reset(calculator);
    clearCache();
}

void KyPageOrganizationManager::clearCache()
{
    QMutexLocker locker(&m_mutex);
    m_cache.clear();
}

KyPageCountOrganization KyPageOrganizationManager::pageCountOrganzation(const KyProductType &productType)
{
    QMutexLocker locker(&m_mutex);
    return organization(productType);
}

const KyPageCountOrganization &KyPageOrganizationManager::organization(const KyProductType &productType)
{
    QMutexLocker locker(&m_mutex);
    const auto cached = m_cache.constFind(productType);
    if (cached != m_cache.cend())
        return cached.value();
    if (!m_calculator)
        return invalidOrganization();
    return *m_cache.insert(productType, m_calculator->calculate(productType));
}

std::unique_ptr<KyPageCountOrganization>
KyPageOrganizationManager::createPageOrganization(const KyProductType &productType) const
{
    if (!m_calculator)
        return std::make_unique<KyPageCountOrganization>();
    return std::make_unique<KyPageCountOrganization>(m_calculator->calculate(productType));
}
